"""The head as one implicit surface, negative inside, in the units and axes of `landmarks`."""

import numpy as np

from client.face.fields import bump, ellipsoid_distance, smooth_min, spot, surface_along
from client.face.landmarks import MOUTH_Y, NOSE_Y
from kit.vectors import smoothstep, unit


def skull(points):
    """An egg that narrows and leans forward towards the chin. Hair and hats are fitted to it."""
    x, y, z = points.T
    jaw = np.clip(-(y + 0.12), 0, 2) ** 2
    across = np.abs(x) / (0.93 * (1 - 0.17 * jaw))
    up = np.abs(y - 0.04) / 1.14
    deep = np.abs(z - 0.30 * jaw) / (0.90 * (1 - 0.16 * jaw))
    return (across**2.2 + up**2.2 + deep**2.5) ** (1 / 2.3) - 1


def _relief(x, y):
    """How far the face stands in front of the skull."""
    socket = -0.085 * spot(x, y, (0.36, -0.04), (0.29, 0.23))
    eyeball = 0.080 * spot(x, y, (0.43, -0.07), (0.21, 0.18))
    cheek = 0.070 * spot(x, y, (0.50, -0.47), (0.27, 0.22))
    muzzle = 0.045 * spot(x, y, (0, MOUTH_Y + 0.02), (0.28, 0.18))
    chin = 0.060 * spot(x, y, (0, -0.96), (0.20, 0.12))
    bridge = 0.042 * spot(x, y, (0, -0.29), (0.09, 0.19))
    return socket + eyeball + cheek + muzzle + chin + bridge


def head(points):
    x, y, z = points.T
    # Rounding the mirror off keeps a ridge from forming down the middle of the face.
    side = np.sqrt(x * x + 1e-4)
    # Full cheeks over a small chin make the egg a heart.
    fullness = 1 + 0.022 * bump(y, -0.58, 0.30) - 0.05 * smoothstep(-0.70, -1.15, y)
    height = y - 0.045 * smoothstep(-0.70, -1.25, y)
    face = 0.9 * skull(np.column_stack([side / fullness, height, z - _relief(side, y) * smoothstep(0, 0.5, z)]))

    tip = ellipsoid_distance(points, (0, NOSE_Y + 0.008, 0.948), (0.078, 0.072, 0.098))
    mirrored = np.column_stack([side, y, z])
    wings = ellipsoid_distance(mirrored, (0.072, NOSE_Y - 0.018, 0.915), (0.052, 0.044, 0.06))
    fillet = 0.06 + 0.15 * smoothstep(NOSE_Y - 0.04, NOSE_Y + 0.14, y)
    return smooth_min(face, smooth_min(tip, wings, 0.07), fillet)


def on_face(xy, lift=0.0):
    """The points of the face that lie at `xy` in the front view, moved `lift` towards the viewer."""
    xy = np.atleast_2d(xy)
    origins = np.column_stack([xy, np.full(len(xy), 0.25)])
    points = surface_along(head, origins, np.tile([0.0, 0.0, 1.0], (len(xy), 1)))
    points[:, 2] += lift
    return points


def on_skull(directions):
    """The points of the skull in the given unit directions from the head's origin."""
    return surface_along(skull, np.zeros(3), directions)


def head_normals(points):
    step = 0.004 * np.eye(3)
    return unit(np.column_stack([head(points + offset) - head(points - offset) for offset in step]))
