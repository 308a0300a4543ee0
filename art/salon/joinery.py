"""Small pieces that furniture is put together from. Fronts face +z."""

import numpy as np

from kit import curves, shapes
from kit.finish import glowing, matte, metal
from kit.mesh import merge
from kit.palette import WHITE
from kit.vectors import smoothstep

PINE = "#E9B887"
OAK = "#CF9362"
IVORY = "#FFF9F4"
SKY = "#9ED8F5"
BUTTER = "#FFE39A"
CORAL = "#FF9683"
VIOLET = "#9A6FDB"


def block(size, at=(0, 0, 0), radius=0.012):
    """A bevelled board or box, cheap in triangles, centred on `at`."""
    return shapes.rounded_box(size, radius, steps=0).moved(*at)


def padded_block(size, at, radius, spacing=None):
    return shapes.rounded_box(size, radius, spacing=spacing).moved(*at)


def rod(start, end, radius, sides=6):
    return shapes.tube(np.linspace(start, end, 3), radius, sides)


def bent_rod(points, radius, count=10, sides=6):
    radii = radius if np.isscalar(radius) else curves.spline(radius, count)
    return shapes.tube(curves.spline(points, count), radii, sides)


def rim(outline, radius, sides=6):
    """A round moulding along a closed xy outline."""
    return shapes.tube(curves.in_plane(outline), radius, sides, closed=True)


def hoop(radius, thickness, count=16, sides=5):
    """A level ring about the y axis."""
    return rim(curves.circle(radius, count), thickness, sides).rotated(x=90)


def bead(radius):
    return shapes.sphere(radius, 7, 4)


def disc(radius, thickness, segments=24):
    """A level slab with a rounded edge, its top at y = 0."""
    edge = thickness / 2
    return shapes.lathe(
        [
            (0, -thickness),
            (radius - edge, -thickness),
            (radius, -edge),
            (radius - edge, 0),
            (radius - 3 * edge, 0),
            (0, 0),
        ],
        segments,
    )


def arch(width, height, steps=16):
    """An outline with a half-round top, its foot centred on the origin."""
    radius = width / 2
    foot = [(-radius, 0.03), (-radius + 0.03, 0), (radius - 0.03, 0), (radius, 0.03)]
    return np.concatenate([foot, curves.arc(radius, 0, 180, steps + 1, (0, height - radius))])


def four_legs(leg, half_width, front, back):
    return merge(leg.moved(half_width, 0, z) for z in (front, back)).with_mirror_image()


def drawer(width, height, at, colour):
    return merge(
        [matte(block((width, height, 0.024), at, 0.011), colour), metal(bead(0.019).moved(*at).moved(z=0.025))]
    )


def looking_glass(outline):
    """A painted reflection inside a convex outline: a pale gradient crossed by two streaks."""
    centre, size = outline.mean(axis=0), np.ptp(outline, axis=0)
    glass = glowing(shapes.polygon(outline), "#F3E4FA")
    pieces = [glass.painted("#A9DDF3", smoothstep(-0.6, 0.5, (outline[:, 1] - centre[1]) / size[1]))]
    slant = (outline - centre) @ (-0.75, 0.66) / size.min()
    for start, end in ((0.12, 0.25), (0.29, 0.32)):
        streak = _between(np.column_stack([outline, slant]), start, end)
        pieces.append(glowing(shapes.polygon(streak).moved(z=0.002), "#E4F3FD"))
    return merge(pieces)


def _between(points, start, end):
    """The part of an outline whose third column lies between two values."""
    for limit, way in ((start, 1), (end, -1)):
        kept = []
        for here, following in zip(points, np.roll(points, -1, axis=0)):
            depth, next_depth = way * (here[2] - limit), way * (following[2] - limit)
            if depth >= 0:
                kept.append(here)
            if depth * next_depth < 0:
                kept.append(here + (following - here) * depth / (depth - next_depth))
        points = np.array(kept)
    return points[:, :2]


def cushion(size, colour, applique=WHITE):
    """A plump square cushion with a heart sewn on, upright and centred on the origin."""

    def pinched(points):
        x, y = np.abs(points[:, :2].T) / (size / 2)
        points[:, :2] *= (1 + 0.14 * (x * y) ** 2)[:, None]
        return points

    body = shapes.superellipsoid((size / 2, size * 0.2, size / 2), (1.2, 0.45), 16, 6).rotated(x=90).deformed(pinched)
    motif = shapes.pillow(curves.heart(size * 0.36, 20), 0.012, rings=1).moved(z=size * 0.205)
    return merge([matte(body, colour), matte(motif, applique)])


def heart_cushion(size, colour):
    half = shapes.pillow(curves.heart(size, 32), size * 0.22)
    return matte(merge([half, half.scaled(1, 1, -1)]).deformed(lambda points: points), colour)


def row(items, start, end, y, z):
    """The items evenly spread along x."""
    return merge(item.moved(x, y, z) for item, x in zip(items, np.linspace(start, end, len(items))))


def panel(width, height, at):
    """The back of a shelf, with enough vertices to take the shade of what stands before it."""
    return shapes.plane(width, height, max(2, round(width / 0.12)), max(2, round(height / 0.12))).moved(*at)


def crate(width, height, depth, colour):
    """A slatted box open to the front, its foot centred on the origin."""
    boards = [block((width, 0.03, depth), (0, y, 0)) for y in (0.015, height - 0.015)]
    slats = [block((0.025, height * 0.4, depth), (width / 2 - 0.012, height * y, 0)) for y in (0.26, 0.74)]
    back = panel(width - 0.02, height - 0.02, (0, height / 2, 0.02 - depth / 2))
    return matte(merge([*boards, merge(slats).with_mirror_image(), back]), colour)
