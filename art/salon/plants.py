"""House plants and flowers, with their foot at the origin."""

import numpy as np

from kit import curves, shapes
from kit.finish import glossy, matte, metal, satin
from kit.mesh import merge
from kit.palette import GOLD, HOT_PINK, mix
from salon.joinery import bead, bent_rod

LEAF = "#3DB383"
YOUNG_LEAF = "#8EDB9B"
TERRACOTTA = "#EE9670"
GOLDEN_ANGLE = 137.5


def pot(radius, colour, finish=satin):
    """1.5 radii high."""
    profile = np.array([(0.66, 0), (0.93, 1.1), (1.04, 1.15), (1.04, 1.5), (0.86, 1.5)]) * radius
    soil = shapes.polygon(curves.circle(radius * 0.92, 10)).rotated(x=-90).moved(y=radius * 1.45)
    return merge([finish(shapes.lathe(profile, 10), colour), matte(soil, "#8A5A48")])


def _leaf(length, width, lean, stalk, shade):
    """Rises from the origin and arches towards +z. `stalk` is the share of it that is bare."""
    along = np.concatenate([[0], stalk + (1 - stalk) * np.array([0, 0.2, 0.5, 0.8, 1])])
    angles = np.radians(lean) * (0.25 + along[1:] ** 2)
    steps = np.diff(along)[:, None] * np.column_stack([np.zeros(5), np.cos(angles), np.sin(angles)])
    spine = np.concatenate([[(0, 0, 0)], np.cumsum(steps, axis=0)]) * length
    radii = np.array([0.06, 0.07, 0.8, 1, 0.66, 0.03]) * width / 2
    leaf = shapes.tube(spine, radii, sides=4, flatten=0.22, caps=False)
    return satin(leaf, LEAF).painted(YOUNG_LEAF, shade * np.linalg.norm(leaf.positions, axis=1) / length)


def foliage(length, width, count, lean=85, stalk=0.3):
    """A rosette whose outer leaves are shorter and hang lower."""
    ages = np.linspace(0, 1, count)
    return merge(
        _leaf(length * (1 - 0.3 * age), width, lean * (0.25 + 0.75 * age), stalk, 0.9 - 0.7 * age).rotated(
            y=index * GOLDEN_ANGLE + 170
        )
        for index, age in enumerate(ages)
    )


def potted_plant(height, colour, leaves=7, finish=satin):
    radius = height * 0.17
    crown = foliage(height * 0.85, height * 0.27, leaves).moved(y=radius * 1.4)
    return merge([pot(radius, colour, finish), crown])


def cactus():
    arms = [
        bent_rod([(0, 0.17, 0), (0.065, 0.18, 0), (0.075, 0.25, 0)], 0.022, 5),
        bent_rod([(0, 0.14, 0), (-0.06, 0.15, 0), (-0.07, 0.2, 0)], 0.02, 5),
    ]
    body = shapes.superellipsoid((0.042, 0.12, 0.042), (0.6, 1), 8, 6).moved(y=0.19)
    return merge(
        [pot(0.065, TERRACOTTA), matte(merge([body, *arms]), "#62C48F"), matte(bead(0.024).moved(y=0.32), HOT_PINK)]
    )


def trailing_plant(colour):
    """For a shelf's edge: its runners hang over towards +z."""
    pieces = [pot(0.075, colour), foliage(0.2, 0.08, 5, stalk=0.1).moved(y=0.1)]
    leaf = shapes.pillow(curves.heart(0.075, 8), 0.015, rings=1)
    for x, count in ((-0.06, 6), (0.06, 4)):
        runner = curves.spline([(x / 2, 0.13, 0.07), (x, 0.07, 0.16), (x * 1.2, -0.06, 0.19), (x, -0.26, 0.19)], 6)
        for index, point in enumerate(runner[:count]):
            side = (-1) ** index
            tinted = satin(leaf, mix(LEAF, YOUNG_LEAF, index / 7))
            pieces.append(tinted.rotated(x=-25, z=30 * side).moved(*point).moved(0.018 * side))
    return merge(pieces)


def _blossom(colour):
    angles = np.linspace(0, 2 * np.pi, 15, endpoint=False)
    petals = curves.circle(1, 15) * (0.046 + 0.012 * -np.cos(5 * angles))[:, None]
    eye = shapes.pillow(curves.circle(0.016, 5), 0.01, rings=1).moved(z=0.016)
    return merge([matte(shapes.pillow(petals, 0.02, rings=1), colour), matte(eye, GOLD)])


def bouquet(vase_colour, petal_colours, gilded=False):
    vase = shapes.lathe([(0.035, 0), (0.06, 0.05), (0.052, 0.11), (0.028, 0.16), (0.04, 0.19)], 8)
    pieces = [(metal if gilded else glossy)(vase, vase_colour), foliage(0.24, 0.07, 5, stalk=0.15).moved(y=0.15)]
    spots = [
        (0, 0.33, 0.07),
        (-0.08, 0.28, 0.08),
        (0.08, 0.29, 0.075),
        (-0.045, 0.385, 0.03),
        (0.055, 0.38, 0.03),
        (0, 0.245, 0.1),
    ]
    for (x, y, z), colour in zip(spots, petal_colours):
        pieces.append(_blossom(colour).rotated(x=-25, y=x * 300).moved(x, y, z))
    return merge(pieces)
