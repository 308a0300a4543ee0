"""The tables: a dressing table whose mirror frames the client's head, and a stand for tools beside the chair."""

import numpy as np

from kit import curves, shapes
from kit.finish import STEEL, glossy, glowing, matte, metal, satin
from kit.mesh import merge
from kit.palette import BLUSH, CREAM, HOT_PINK, LILAC, MINT, PEACH, PLUM, ROSE, TEAL, WHITE
from salon import plants
from salon import toiletries as things
from salon.joinery import (BUTTER, CORAL, IVORY, OAK, PINE, SKY, VIOLET, arch, bead, bent_rod, block, disc, drawer,
                           four_legs, hoop, looking_glass, padded_block, rim, rod, row)
from salon.layout import on_back_wall

TOP = 0.88


def _placed(dressing_table, stand):
    return merge([on_back_wall(merge(dressing_table)), merge(stand).moved(0.86, 0, -0.88)])


def _top(width):
    return padded_block((width, 0.05, 0.48), (0, TOP - 0.025, 0.28), 0.022, spacing=0.2)


def trestle():
    """Planks on trestles under a round mirror hung by a string, and a milking stool."""
    planks = [
        matte(block((1.36, 0.045, 0.15), (shift, TOP - 0.022, z)), PINE)
        for shift, z in ((0.02, 0.13), (-0.02, 0.285), (0.01, 0.44))
    ]
    legs = [
        block((0.055, 0.87, 0.045)).rotated(z=lean).moved(0.5 + lean / 115, 0.42, z)
        for lean in (-9, 9)
        for z in (0.14, 0.42)
    ]
    brace = block((0.28, 0.05, 0.03), (0.5, 0.3, 0.45))
    cloth = block((0.26, 0.24, 0.5), (0, TOP - 0.112, 0.285), 0.02)
    glass = curves.circle(0.44, 40)
    string = rod((0.3, 1.98, 0.02), (0, 2.3, 0.02), 0.009, 4).with_mirror_image()
    notes = [
        matte(block((0.13, 0.15, 0.008), radius=0.003), colour).rotated(z=lean).moved(x, y, 0.07)
        for colour, lean, x, y in ((BUTTER, 12, -0.4, 1.44), (MINT, -10, 0.42, 1.82))
    ]
    table = [
        *planks,
        matte(merge([*legs, brace]).with_mirror_image(), OAK),
        matte(cloth.moved(-0.2), BLUSH),
        *notes,
        merge([looking_glass(glass), matte(rim(glass, 0.035), OAK)]).moved(0, 1.66, 0.03),
        matte(string, CREAM),
        satin(bead(0.025).moved(0, 2.3, 0.03), CORAL),
        plants.bouquet(SKY, (WHITE, BUTTER, WHITE)).moved(-0.56, TOP, 0.25),
        row([things.jar(CORAL), things.bottle(MINT), things.brush_pot(BUTTER)], 0.26, 0.58, TOP, 0.28),
        things.jar(LILAC).moved(-0.36, TOP, 0.36),
    ]
    stool_leg = rod((0.19, 0.01, 0), (0.11, 0.52, 0), 0.024)
    stool = [
        matte(disc(0.22, 0.05, 24).moved(y=0.55), BUTTER),
        matte(hoop(0.155, 0.013, 16).moved(y=0.22), OAK),
        matte(merge(stool_leg.rotated(y=turn) for turn in (20, 140, 260)), OAK),
        things.towels(MINT, CREAM).moved(-0.03, 0.55, 0.04),
        things.bottle(CORAL).moved(0.12, 0.55, -0.1),
    ]
    return _placed(table, stool)


def _trolley(tray_colour, frame_colour, upper, lower):
    trays = [satin(padded_block((0.46, 0.05, 0.34), (0, y, 0), 0.022), tray_colour) for y in (0.25, 0.66)]
    side = bent_rod(
        [
            (0.23, 0.07, 0.14),
            (0.23, 0.4, 0.14),
            (0.23, 0.72, 0.14),
            (0.23, 0.81, 0),
            (0.23, 0.72, -0.14),
            (0.23, 0.4, -0.14),
            (0.23, 0.07, -0.14),
        ],
        0.015,
        13,
        5,
    )
    wheels = four_legs(bead((0.022, 0.04, 0.04)).moved(y=0.038), 0.23, 0.14, -0.14)
    trolley = merge(
        [
            *trays,
            metal(side.with_mirror_image(), frame_colour),
            matte(wheels, PLUM),
            row(upper, -0.14, 0.14, 0.685, 0),
            lower.moved(y=0.275),
        ]
    )
    return [trolley.rotated(y=-20)]


def painted_desk():
    """A mint desk under an arched mirror, and a trolley."""
    leg = shapes.lathe([(0.018, 0), (0.036, 0.66)], 8)
    glass = arch(0.92, 1.25, 20)
    table = [
        satin(_top(1.46), IVORY),
        satin(padded_block((1.38, 0.2, 0.43), (0, 0.735, 0.27), 0.03), "#7FD9C4"),
        matte(four_legs(leg, 0.61, 0.42, 0.12), PINE),
        *(drawer(0.4, 0.135, (x, 0.735, 0.487), IVORY) for x in (-0.44, 0, 0.44)),
        merge([looking_glass(glass), satin(rim(glass, 0.042), IVORY)]).moved(0, 1.05, 0.04),
        satin(rim(arch(1.02, 1.35, 20), 0.03), "#7FD9C4").moved(0, 1.0, 0.025),
        plants.bouquet(WHITE, (ROSE, BUTTER, CORAL, ROSE)).moved(-0.6, TOP, 0.27),
        row([things.nail_polish(HOT_PINK), things.jar(PEACH), things.bottle(LILAC)], -0.44, -0.2, TOP, 0.36),
        row([things.bottle(SKY), things.nail_polish(TEAL), things.brush_pot(ROSE)], 0.36, 0.62, TOP, 0.3),
    ]
    upper = [things.bottle(ROSE), things.jar(BUTTER), things.bottle(TEAL)]
    return _placed(table, _trolley(IVORY, STEEL, upper, things.towels(ROSE, BLUSH)))


def film_star_vanity():
    """Pink drawers under a mirror ringed with bulbs, and a gilded trolley."""
    chest = satin(padded_block((0.44, 0.68, 0.43), (0.53, 0.495, 0.27), 0.04), ROSE)
    drawers = [drawer(0.36, 0.18, (0.53, y, 0.487), IVORY) for y in (0.29, 0.5, 0.71)]
    feet = [metal(shapes.lathe([(0.014, 0), (0.03, 0.17)], 6)).moved(x, 0, 0.42) for x in (0.38, 0.68)]
    frame = curves.rounded_rectangle(1.3, 1.3, 0.24, 6)
    spots = [(0.565, y) for y in (-0.45, -0.17, 0.11, 0.39)] + [(0.41, 0.555), (0.14, 0.565)]
    bulbs = merge(
        glowing(shapes.pillow(curves.circle(0.052, 16), 0.06, 2), "#FFF6C9", 0.85).moved(x, y, 0.025) for x, y in spots
    )
    glass = curves.rounded_rectangle(0.97, 1.0, 0.12)
    mirror = merge(
        [
            satin(shapes.extrude(frame, 0.05, 0.02, steps=1), HOT_PINK),
            bulbs.with_mirror_image(),
            merge([looking_glass(glass), metal(rim(glass, 0.016, 4))]).moved(0, -0.03, 0.03),
        ]
    )
    table = [
        satin(_top(1.58), IVORY),
        merge([chest, *drawers, *feet]).with_mirror_image(),
        satin(block((0.66, 0.13, 0.38), (0, 0.77, 0.26)), ROSE),
        mirror.moved(0, 1.66, 0.05),
        row(
            [things.perfume(VIOLET), things.lipstick(HOT_PINK), things.lipstick(CORAL), things.jar(MINT)],
            -0.68,
            -0.32,
            TOP,
            0.38,
        ),
        row([things.nail_polish(TEAL), things.perfume(SKY), things.brush_pot(LILAC)], 0.4, 0.69, TOP, 0.38),
    ]
    upper = [things.bottle(TEAL), things.hair_dryer(HOT_PINK), things.nail_polish(VIOLET)]
    return _placed(table, _trolley(BLUSH, "#FFC94A", upper, things.towels(LILAC, WHITE, MINT)))


def _scroll(size):
    """A gilded curl that starts at the origin and winds away to the right."""
    turns = np.linspace(0, 1, 12)
    angles = np.radians(200 - 480 * turns)
    spiral = np.column_stack([np.cos(angles), np.sin(angles)]) * (size * (1 - 0.8 * turns))[:, None]
    return shapes.tube(curves.in_plane(spiral - spiral[0]), size * (0.24 - 0.08 * turns), 4)


def gilded_vanity():
    """Ivory and gold on curved legs under a crowned triple mirror, and a marble stand."""
    leg = bent_rod([(0.04, 0.02, 0), (0, 0.14, 0), (0.05, 0.42, 0), (0.03, 0.62, 0)], [0.026, 0.018, 0.04, 0.055], 7)
    oval, wing_glass = curves.circle((0.47, 0.62), 36), arch(0.3, 0.86, 8)
    jewel = glossy(shapes.pillow(curves.heart(0.17, 14), 0.05, 2), HOT_PINK).moved(0, 0.73, 0.04)
    crest = merge(
        [
            _scroll(0.1).moved(0.03, 0.66),
            _scroll(0.075).rotated(z=-42).moved(0.25, 0.57),
            _scroll(0.085).scaled(1, -1, 1).rotated(z=20).moved(0.1, -0.64),
        ]
    )
    wing = merge([looking_glass(wing_glass), metal(rim(wing_glass, 0.024, 5)), metal(bead(0.04).moved(y=0.91))])
    table = [
        glossy(_top(1.66), WHITE),
        satin(padded_block((1.54, 0.26, 0.43), (0, 0.7, 0.27), 0.06), IVORY),
        metal(block((1.6, 0.03, 0.46), (0, 0.818, 0.28))),
        metal(block((1.52, 0.03, 0.44), (0, 0.575, 0.275))),
        metal(four_legs(leg, 0.66, 0.42, 0.13)),
        *(drawer(0.42, 0.15, (x, 0.7, 0.487), LILAC) for x in (-0.47, 0, 0.47)),
        merge([looking_glass(oval), metal(rim(oval, 0.042)), metal(crest.with_mirror_image()), jewel]).moved(
            0, 1.62, 0.06
        ),
        wing.moved(0.15).rotated(y=-18).moved(0.52, 1.03, 0.05).with_mirror_image(),
        row([things.perfume(HOT_PINK), things.lipstick(CORAL), things.perfume(TEAL)], -0.72, -0.42, TOP, 0.4),
        row([things.perfume(VIOLET), things.lipstick(HOT_PINK), things.brush_pot(PLUM)], 0.42, 0.72, TOP, 0.4),
    ]
    column = shapes.lathe(
        [(0.19, 0), (0.17, 0.03), (0.04, 0.09), (0.028, 0.25), (0.065, 0.36), (0.025, 0.46), (0.04, 0.6), (0.14, 0.65)],
        12,
    )
    stand = [
        metal(column),
        glossy(disc(0.27, 0.04).moved(y=0.68), WHITE),
        metal(hoop(0.27, 0.016, 24, 4).moved(y=0.665)),
        plants.bouquet("#FFC94A", (HOT_PINK, WHITE, ROSE, BLUSH, HOT_PINK, ROSE), gilded=True).moved(0.07, 0.68, -0.08),
        things.perfume(ROSE).moved(-0.13, 0.68, 0.07),
        things.jar(LILAC).moved(0.08, 0.68, 0.14),
    ]
    return _placed(table, stand)


VARIANTS = (trestle, painted_desk, film_star_vanity, gilded_vanity)
