"""Small things that are sewn, pinned or hung on. Each is made about the origin, facing +z."""

import numpy as np

from kit.curves import circle, in_plane, spline
from kit.finish import satin
from kit.mesh import merge
from kit.shapes import grid_surface, sphere, tube


def cushion(outline, height, rings=2):
    """A domed front over an anticlockwise outline that its middle can see all of."""
    outline = np.asarray(outline, float)
    middle = outline.mean(axis=0)
    angles = np.linspace(0, np.pi / 2, rings + 1)
    return grid_surface([in_plane(middle + (outline - middle) * np.cos(angle), height * np.sin(angle))
                         for angle in angles], closed=True)


def petal(length, width, count=10, pointed=0.0):
    """An anticlockwise outline from the origin up: round-ended, or like a leaf as `pointed` nears 1."""
    x, y = circle(1, count).T[::-1] * [[-1], [1]]
    return np.column_stack([x * width / 2 * (1 + (0.35 - 0.7 * pointed) * y), (y + 1) * length / 2])


def bead(radius, segments=8):
    return sphere(radius, segments, segments * 2 // 3)


def flower(radius, colour, heart_colour, petals=5, smoothness=10):
    leaf = cushion(petal(radius, radius * 3.9 / petals, smoothness), radius * 0.14).rotated(x=16)
    paleness = 0.65 * np.clip(1 - leaf.positions[:, 1] / radius, 0, 1)
    leaf = satin(leaf, colour).painted("#FFFFFF", paleness)
    heart = satin(cushion(circle(radius * 0.24, smoothness), radius * 0.2).moved(z=radius * 0.14), heart_colour)
    return merge([leaf.rotated(z=360 * index / petals) for index in range(petals)] + [heart])


def bow(width, tails=1.0):
    """A ribbon bow; `tails` is the length of its ends relative to a loop."""
    half = width / 2
    outline = spline([(0, -0.08), (0.55, -0.36), (0.96, -0.34), (1.0, 0.08), (0.90, 0.48), (0.5, 0.40), (0, 0.08)], 14,
                     closed=True)
    loop = cushion(outline * half, half * 0.26, rings=3)
    x, y, _ = loop.positions.T / half
    crease = np.exp(-(((y - 0.06 * x) / 0.12) ** 2)) * np.clip(1.3 - 1.6 * x, 0, 1)
    loop = loop.deformed(lambda points: points - np.outer(crease, (0, 0, half * 0.16))).occluded(1 - 0.6 * crease)
    parts = [loop]
    if tails:
        path = spline([(0.02, 0, 0), (0.25, -0.5 * tails, 0.06), (0.5, -1.0 * tails, 0.02)], 4) * half
        parts.append(tube(path, half * np.array([0.08, 0.14, 0.18, 0.2]), sides=4, flatten=0.3))
    knot = sphere(np.array([0.17, 0.2, 0.2]) * half, 8, 5).moved(z=half * 0.12)
    return merge([merge(parts).with_mirror_image(), knot])


def cut_stone(outline, height):
    """A faceted gem: a flat table inside a ring of kite facets."""
    outline = np.asarray(outline, float)
    middle = outline.mean(axis=0)
    table = middle + ((outline + np.roll(outline, -1, axis=0)) / 2 - middle) * 0.58
    rings = [in_plane(outline), in_plane(table, height), in_plane(np.tile(middle, (len(outline), 1)), height * 1.15)]
    return grid_surface(rings, closed=True).faceted()


def teardrop(length, count=10):
    """An anticlockwise outline that hangs from its point at the origin."""
    t = np.linspace(0, 2 * np.pi, count, endpoint=False)
    return np.column_stack([-0.42 * np.sin(t) * np.sin(t / 2), (np.cos(t) - 1) / 2]) * length


def horn(points, radius, count=10, sides=8, fullness=1.0):
    """A tube through `points` that narrows to a tip."""
    return tube(spline(points, count), radius * (1.02 - np.linspace(0, 1, count) ** (1.5 * fullness)), sides)


def string_of_beads(path, radius, segments=7):
    return merge(bead(size, segments).moved(*point) for point, size in zip(path, np.broadcast_to(radius, len(path))))
