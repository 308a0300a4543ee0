"""Smooth functions of position, from which the head's form and its expressions are blended."""

import numpy as np


def bump(x, centre, radius):
    """A bell curve that is 1 at the centre and has fallen to a third at the radius."""
    return np.exp(-(((x - centre) / radius) ** 2))


def spot(x, y, centre, radii):
    """A bell over the plane."""
    return bump(x, centre[0], radii[0]) * bump(y, centre[1], radii[1])


def smooth_min(a, b, blend):
    """The union of two distance fields, with a fillet as wide as `blend`."""
    overlap = np.maximum(blend - np.abs(a - b), 0) / blend
    return np.minimum(a, b) - overlap**3 * blend / 6


def ellipsoid_distance(points, centre, radii):
    scaled = (points - centre) / radii
    reach = np.linalg.norm(scaled, axis=-1)
    return reach * (reach - 1) / np.maximum(np.linalg.norm(scaled / radii, axis=-1), 1e-9)


def surface_along(field, origins, directions, reach=1.7):
    """Where rays that start inside a field (negative) leave it."""
    inside = np.zeros(len(directions))
    outside = inside + reach
    for _ in range(26):
        middle = (inside + outside) / 2
        is_inside = field(origins + directions * middle[:, None]) < 0
        inside = np.where(is_inside, middle, inside)
        outside = np.where(is_inside, outside, middle)
    return origins + directions * inside[:, None]
