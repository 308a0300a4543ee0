"""Point lists for profiles, paths and outlines."""

import numpy as np


def spline(points, count, closed=False):
    """`count` samples of the Catmull-Rom curve through `points`, which may have any number of columns."""
    points = np.asarray(points, float)
    if closed:
        padded = np.concatenate([points[-1:], points, points[:2]])
    else:
        padded = np.concatenate([[2 * points[0] - points[1]], points, [2 * points[-1] - points[-2]]])
    spans = len(padded) - 3
    along = np.linspace(0, spans, count, endpoint=not closed)
    span = np.minimum(along.astype(int), spans - 1)
    t = (along - span).reshape(-1, *[1] * (points.ndim - 1))
    a, b, c, d = (padded[span + step] for step in range(4))
    return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))


def arc(radius, start, end, count, centre=(0, 0)):
    """Points from angle `start` to `end` in degrees, both included. `radius` may be a pair."""
    angles = np.radians(np.linspace(start, end, count))
    return np.stack([np.cos(angles), np.sin(angles)], axis=1) * radius + np.asarray(centre)


def circle(radius, count=24, centre=(0, 0)):
    """An anticlockwise circle or ellipse, its first point not repeated."""
    return arc(radius, 0, 360, count + 1, centre)[:-1]


def rounded_rectangle(width, height, radius, steps=4):
    """An anticlockwise outline about the origin."""
    x, y = width / 2 - radius, height / 2 - radius
    corners = [(x, y), (-x, y), (-x, -y), (x, -y)]
    return np.concatenate([arc(radius, 90 * i, 90 * i + 90, steps, corner) for i, corner in enumerate(corners)])


def heart(width, count=24):
    """An anticlockwise heart about the origin."""
    t = -np.linspace(0, 2 * np.pi, count, endpoint=False)
    x = 16 * np.sign(np.sin(t)) * np.abs(np.sin(t)) ** 2.2
    y = 13 * np.cos(t) - 4.4 * np.cos(2 * t) - 1.8 * np.cos(3 * t) - 0.6 * np.cos(4 * t) + 2
    return np.stack([x, y], axis=1) * width / 32


def star(outer, inner, points=5):
    """An anticlockwise star with one point straight up."""
    angles = np.pi / 2 + np.arange(2 * points) * np.pi / points
    return np.stack([np.cos(angles), np.sin(angles)], axis=1) * np.tile([outer, inner], points)[:, None]


def in_plane(outline, z=0.0):
    """Points of the xy plane as points in space."""
    return np.column_stack([outline, np.full(len(outline), z)])


def distances_along(path):
    """How far along the path each of its points lies."""
    return np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(path, axis=0), axis=1))])


def evenly_spaced(rows, count):
    """`count` rows at equal steps along a path, which is in the first three columns; the rest are carried along."""
    along = distances_along(rows[:, :3])
    return np.column_stack([np.interp(np.linspace(0, along[-1], count), along, column) for column in rows.T])
