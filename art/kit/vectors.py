"""Vector arithmetic over arrays of points."""

import numpy as np


def unit(vectors):
    """The vectors scaled to length 1 along the last axis; zero vectors stay zero."""
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-20)


def smoothstep(start, end, value):
    """Rises smoothly from 0 at `start` to 1 at `end`, which may lie on either side."""
    t = np.clip((np.asarray(value, float) - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def quaternion(x=0.0, y=0.0, z=0.0):
    """The (x, y, z, w) of right-handed turns in degrees, applied about z, then x, then y."""
    half = np.radians([x, y, z]) / 2
    (sx, sy, sz), (cx, cy, cz) = np.sin(half), np.cos(half)
    return np.array([cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
                     cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz])


def rotation_matrix(rotation):
    """The 3x3 matrix of a unit quaternion (x, y, z, w)."""
    x, y, z, w = rotation
    cross = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]])
    return np.eye(3) + 2 * w * cross + 2 * cross @ cross


def affine(translation=(0, 0, 0), rotation=(0, 0, 0, 1), scale=1.0):
    """The 4x4 matrix that scales, then turns, then moves."""
    matrix = np.eye(4)
    matrix[:3, :3] = rotation_matrix(rotation) * np.asarray(scale, float)
    matrix[:3, 3] = translation
    return matrix
