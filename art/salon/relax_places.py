"""The relax place: a seat under the window, with a low table and a plant in front of it."""

import numpy as np

from kit import curves, shapes
from kit.finish import glossy, matte, metal, satin
from kit.mesh import merge
from kit.palette import BLUSH, CREAM, GOLD, HOT_PINK, LILAC, MINT, ROSE, TEAL, WHITE
from salon import plants
from salon import toiletries as things
from salon.joinery import (BUTTER, CORAL, IVORY, OAK, PINE, SKY, bead, bent_rod, block, crate, cushion, disc, four_legs,
                           heart_cushion, hoop, padded_block, rod)
from salon.layout import on_left_wall


def _placed(seat, table):
    return merge([on_left_wall(merge(seat), 0.8), merge(table).moved(-0.88, 0, -0.93)])


def _leaning(pillow, x, lean=0):
    return pillow.rotated(x=-18, z=lean).moved(x, 0.68, 0.36)


def garden_bench():
    """A slatted bench with a patched pad, and a crate for a table."""
    slats = [block((1.2, 0.1, 0.03), (0, y, 0.17)).rotated(z=tilt) for y, tilt in ((0.68, 0), (0.84, 1.5))]
    posts = merge([block((0.06, 0.94, 0.06), (0.52, 0.47, 0.13)), block((0.06, 0.38, 0.06), (0.52, 0.19, 0.58))])
    patch = block((0.17, 0.11, 0.16), (0.1, 0.475, 0.565), 0.035)
    seat = [
        matte(merge([*slats, block((1.22, 0.05, 0.52), (0, 0.39, 0.38))]), PINE),
        matte(posts.with_mirror_image(), OAK),
        matte(padded_block((1.1, 0.11, 0.48), (0, 0.468, 0.395), 0.05, spacing=0.2), "#8FD3CB"),
        matte(patch, BUTTER),
        _leaning(cushion(0.34, CORAL), 0.32, -8),
        _leaning(cushion(0.32, BUTTER, CORAL), -0.24, 10),
    ]
    table = [
        crate(0.42, 0.36, 0.34, CREAM).rotated(y=20),
        plants.cactus().scaled(1.15).moved(-0.06, 0.36, -0.04),
        things.teacup(WHITE).moved(0.11, 0.36, 0.05),
        things.books(ROSE, SKY, BUTTER).rotated(y=20).moved(0, 0.03, 0.05),
    ]
    return _placed(seat, table)


def loveseat():
    """A plump two-seater and a three-legged table."""
    upholstery = "#FFAE94"
    half = merge(
        [
            padded_block((0.5, 0.16, 0.52), (0.25, 0.45, 0.46), 0.07),
            padded_block((0.53, 0.56, 0.2), (0.255, 0.72, 0.19), 0.095),
        ]
    )
    arm = padded_block((0.17, 0.5, 0.62), (0.58, 0.42, 0.41), 0.083)
    seat = [
        matte(half.with_mirror_image(), upholstery),
        matte(merge([arm.with_mirror_image(), padded_block((1.1, 0.2, 0.58), (0, 0.28, 0.4), 0.05)]), CORAL),
        matte(four_legs(shapes.lathe([(0.018, 0), (0.034, 0.2)], 7), 0.54, 0.62, 0.18), OAK),
        _leaning(cushion(0.33, CREAM, CORAL), 0.3, -10).moved(z=0.03),
        _leaning(cushion(0.33, TEAL), -0.3, 10).moved(z=0.03),
    ]
    leg = rod((0.22, 0.01, 0), (0.12, 0.4, 0), 0.019)
    table = [
        satin(disc(0.3, 0.04).moved(y=0.43), IVORY),
        matte(merge(leg.rotated(y=turn) for turn in (30, 150, 270)), OAK),
        plants.potted_plant(0.42, BUTTER).moved(-0.08, 0.43, -0.05),
        things.teacup(ROSE).moved(0.14, 0.43, 0.1),
    ]
    return _placed(seat, table)


def shell_sofa():
    """A fluted velvet sofa and a glass-topped table."""
    flutes = []
    for place in np.linspace(-1, 1, 9):
        length = 0.82 - 0.36 * place**2
        flute = shapes.superellipsoid((0.108, length / 2, 0.085), (0.6, 1), 10, 12).moved(y=length / 2)
        flutes.append(flute.rotated(z=-17 * place).moved(0.54 * place, 0.34, 0.18 + 0.24 * place**4))
    base = shapes.superellipsoid((0.65, 0.15, 0.33), (0.45, 0.55), 28, 10).moved(0, 0.35, 0.45)
    seat = [
        satin(merge([*flutes, base]), "#3FC3B8"),
        metal(four_legs(shapes.lathe([(0.014, 0), (0.03, 0.23)], 6), 0.5, 0.64, 0.25)),
        _leaning(heart_cushion(0.38, HOT_PINK), 0.25, -10).moved(z=0.04),
        _leaning(cushion(0.34, BLUSH, GOLD), -0.22, 10).moved(z=0.03),
    ]
    leg = rod((0.25, 0.01, 0), (0.25, 0.42, 0), 0.013, 5)
    table = [
        glossy(disc(0.3, 0.03).moved(y=0.45), "#DDF3F7"),
        metal(hoop(0.3, 0.016, 24, 4).moved(y=0.435)),
        metal(merge([hoop(0.25, 0.012, 14, 4).moved(y=0.1), *(leg.rotated(y=turn) for turn in (30, 150, 270))])),
        plants.bouquet(LILAC, (ROSE, WHITE, HOT_PINK, BLUSH, ROSE)).moved(-0.08, 0.45, -0.05),
        things.teacup(WHITE).moved(0.14, 0.45, 0.1),
    ]
    return _placed(seat, table)


def _tufted_back(width):
    """A camel back with buttoned dimples, and the line of its top edge."""
    across, up = np.meshgrid(np.linspace(-1, 1, 21), np.linspace(0, 1, 8))
    crest = 0.93 + 0.3 * np.cos(across * np.pi / 2) ** 2
    columns, rows = np.meshgrid(np.arange(21), np.arange(8))
    dimples = (rows % 2 == 0) & ((columns + rows) % 4 == 2) & (rows > 0) & (columns % 20 > 0)
    depth = 0.16 + 0.13 * (1 - up**6) * (1 - across**10) - 0.055 * dimples
    points = np.stack([across * width / 2, 0.45 + up * (crest - 0.45), depth], axis=-1)
    velvet = satin(shapes.grid_surface(points), HOT_PINK).painted("#A81F5E", dimples.ravel() * 0.8)
    buttons = [metal(shapes.pillow(curves.circle(0.017, 5), 0.02, 1).moved(*point)) for point in points[dimples]]
    return merge([velvet, *buttons]), points[-1]


def royal_settee():
    """Buttoned velvet in a gilded frame, and a marble table laid for tea."""
    back, edge = _tufted_back(1.24)
    bolster = shapes.superellipsoid((0.11, 0.28, 0.11), (0.35, 1), 10, 6).rotated(x=90).moved(0.62, 0.66, 0.43)
    arm = merge(
        [
            satin(merge([bolster, block((0.13, 0.32, 0.52), (0.59, 0.45, 0.42), 0.04)]), HOT_PINK),
            metal(shapes.pillow(curves.circle(0.075, 10), 0.03, 2).moved(0.62, 0.66, 0.7)),
        ]
    )
    leg = bent_rod([(0.04, 0.02, 0.02), (0, 0.1, 0), (0.02, 0.26, 0.01)], [0.025, 0.022, 0.05], 5)
    crown = merge(bead((0.035, 0.075, 0.03)).moved(y=0.06).rotated(z=turn) for turn in (-55, 0, 55)).moved(
        0, 1.24, 0.16
    )
    seat = [
        back,
        arm.with_mirror_image(),
        metal(
            merge(
                [
                    shapes.tube(edge, 0.033, 5),
                    crown,
                    four_legs(leg, 0.57, 0.66, 0.2),
                    block((1.32, 0.08, 0.6), (0, 0.28, 0.43), 0.03),
                ]
            )
        ),
        satin(padded_block((1.08, 0.2, 0.56), (0, 0.42, 0.47), 0.09, spacing=0.25), "#F5659F"),
        _leaning(cushion(0.3, CREAM, GOLD), 0.33, -12).moved(z=0.06),
        _leaning(heart_cushion(0.34, BUTTER), -0.3, 12).moved(z=0.06),
    ]
    table_leg = bent_rod([(0.25, 0.015, 0), (0.12, 0.1, 0), (0.09, 0.25, 0), (0.22, 0.42, 0)], 0.02, 7, 5)
    table = [
        glossy(disc(0.32, 0.04).moved(y=0.46), WHITE),
        metal(merge([hoop(0.32, 0.016, 24, 4).moved(y=0.44), *(table_leg.rotated(y=turn) for turn in (30, 150, 270))])),
        things.cake_stand().scaled(1.25).moved(-0.07, 0.46, -0.04),
        things.teacup(MINT).moved(0.17, 0.46, 0.1),
    ]
    return _placed(seat, table)


VARIANTS = (garden_bench, loveseat, shell_sofa, royal_settee)
