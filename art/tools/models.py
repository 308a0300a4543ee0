"""The six tools.

Each has its working tip at the origin, points along +y and lies in the xy plane. A held tool turns +y towards the
face's centre and +x upwards, which shows the camera its +z side on one half of the face and its -z side on the
other: so both sides are the good side.
"""

import numpy as np

from kit import curves, shapes
from kit.finish import STEEL, glossy, matte, metal, satin
from kit.mesh import merge
from kit.occlusion import bake_occlusion
from kit.palette import BLUSH, CREAM, HOT_PINK, MINT, PLUM, ROSE, TEAL, WHITE
from kit.vectors import smoothstep

MILLIMETRE = 0.001
INK = "#35203F"


def _turned(profile, samples=None, segments=16):
    """A turned part from (radius, distance behind the tip) pairs, listed from the tip."""
    points = curves.spline(profile, samples) if samples else np.array(profile, float)
    return shapes.lathe(points[::-1] * (1, -1), segments)


def _band(radius, start, end):
    return _turned([(radius - 2, start), (radius, start + 1), (radius, end - 1), (radius - 2, end)])


def _on_both_sides(mesh):
    return merge([mesh, mesh.scaled(1, 1, -1)])


def _heart_badge(width, behind, height):
    return _on_both_sides(shapes.pillow(curves.heart(width, 20), 4, rings=2).moved(0, -behind, height - 0.5))


def _assembled(parts):
    tool = merge(parts).scaled(MILLIMETRE).with_material("tool")
    return bake_occlusion([tool], reach=0.012, strength=0.6)[0]


def trimmer():
    body = _turned([(0, 48), (14, 49), (17, 56), (15.5, 80), (18, 125), (18, 165), (12, 190), (0, 197)], 18)
    tooth = shapes.tube([(0, -14, 0), (0, -1, 0)], (2.3, 1.5), sides=6)
    teeth = [tooth.moved(x) for x in np.linspace(-16.5, 16.5, 7)]
    blade = shapes.rounded_box((42, 16, 7), 2.5, steps=0).moved(y=-18)
    head = _turned([(0, 20), (22, 20), (25, 22), (25, 28), (20, 40), (17, 54)], segments=20).scaled(1, 1, 0.75)
    head = head.deformed(lambda points: points * (1 - np.outer(smoothstep(-54, -20, points[:, 1]), (0, 0, 0.55))))
    panel = shapes.pillow(curves.circle((9.5, 36), 20), 4.5).moved(0, -130, 11.5)
    button = shapes.sphere((6.5, 9, 4), 10, 6).moved(0, -118, 15)
    return _assembled(
        [
            glossy(body.scaled(1, 1, 0.75), TEAL),
            metal(merge([blade, *teeth]), STEEL),
            glossy(head, WHITE),
            glossy(_on_both_sides(panel), WHITE),
            glossy(_on_both_sides(button), HOT_PINK),
            metal(_band(18.6, 51, 57).scaled(1, 1, 0.77)),
        ]
    )


def eye_shadow_brush():
    def into_tufts(points):
        ripple = 1 + 0.05 * np.cos(12 * np.arctan2(points[:, 0], points[:, 2]))
        return points * np.column_stack([ripple, np.ones_like(ripple), ripple * 0.75])

    bristles = _turned([(0, -4), (10, 0), (16.5, 13), (16, 29), (9.5, 52)], 11, segments=24).deformed(into_tufts)
    behind = -bristles.positions[:, 1]
    bristles = matte(bristles, CREAM).painted("#F59BD0", smoothstep(46, 24, behind))
    ferrule = _turned([(8, 46), (10.5, 47), (10.5, 56), (10, 72), (9, 74), (10.5, 76), (9, 78), (10.5, 81), (9, 84)])
    handle = _turned([(9, 82), (12, 105), (11, 140), (7, 185), (4.5, 200), (0, 204)], 12)
    return _assembled(
        [
            bristles.painted("#9B4FD8", smoothstep(27, 2, behind)),
            metal(ferrule),
            glossy(handle, "#A678EA"),
            metal(_heart_badge(12, 112, 11)),
        ]
    )


def eyeliner():
    nib = _turned([(0, 0), (1.6, 5), (3.8, 16), (4.6, 30)], 6, segments=10)
    cone = _turned([(4, 28), (6, 29), (7, 38), (10.5, 52), (10.5, 56)])
    barrel = _turned([(10.5, 55), (11.5, 60), (11.5, 100), (11.5, 140)])
    cap = _turned([(12.5, 140), (12.5, 146), (12, 186), (10, 195), (6, 199), (0, 200)])
    return _assembled(
        [
            satin(nib, "#1E1226"),
            metal(cone),
            glossy(barrel, INK),
            glossy(cap, HOT_PINK),
            metal(_band(13.3, 135, 143)),
            metal(_band(12.4, 64, 68)),
            metal(_heart_badge(13, 102, 11)),
        ]
    )


def lipstick():
    def slanted(points):
        points[:, 1] += (points[:, 0] - 9) * 0.85 * smoothstep(-62, -14, points[:, 1])
        return points

    bullet = _turned([(0, 0), (8, 0), (12.5, 1.2), (15.2, 5), (16, 14), (16, 36), (16, 66)], segments=20)
    sleeve = _turned([(15, 60), (18.5, 60.5), (19.2, 63), (19.2, 98)], segments=20)
    case = _turned([(19, 100), (23, 101), (23.5, 106), (23.5, 135), (23.5, 162), (21, 168), (0, 169)], segments=20)
    return _assembled(
        [
            glossy(bullet.deformed(slanted), "#E81E55").moved(-6),
            *(
                part.moved(-6)
                for part in (
                    metal(sleeve),
                    glossy(case, PLUM),
                    metal(_band(25, 95, 104)),
                    metal(_band(24.6, 157, 163)),
                    glossy(_heart_badge(22, 130, 22.5), ROSE),
                )
            ),
        ]
    )


def pimple_eraser():
    loop = shapes.tube(curves.in_plane(curves.circle((13, 15), 20)), 3.2, closed=True)
    stem = _turned([(3, 14), (3, 40), (4.5, 54), (8.5, 64), (8.5, 68)], segments=12)
    grip = _turned([(8, 66), (12.5, 76), (10.5, 100), (13.5, 140), (11, 174), (6.5, 186)], 14)
    rings = [glossy(_band(12.3, start, start + 4), WHITE) for start in (86, 94, 102)]
    return _assembled(
        [
            metal(merge([loop, stem, shapes.sphere(7.5).moved(y=-188)]), STEEL),
            glossy(grip, ROSE),
            *rings,
            glossy(_heart_badge(14, 142, 12.6), WHITE),
        ]
    )


def pimple_cleaner():
    petals = curves.circle(1, 40) * (30 + 1.8 * np.cos(np.linspace(0, 20 * np.pi, 40, endpoint=False)))[:, None]
    pad = shapes.sphere((24, 24, 14), 16, 8)
    nub = shapes.sphere(3.2, 6, 3)
    spots = [(0, 0), *curves.circle(8.5, 5), *curves.circle(16.5, 9)]
    nubs = merge(nub.moved(x, y, 14 * np.sqrt(1 - (x * x + y * y) / 24**2)) for x, y in spots)
    handle = _turned([(9, 24), (7.5, 46), (12, 90), (14.5, 135), (10, 166), (0, 174)], 13, segments=14)
    return _assembled(
        [
            satin(shapes.extrude(petals, 12, 3, steps=1), TEAL),
            matte(pad, WHITE),
            satin(_on_both_sides(nubs), BLUSH),
            glossy(handle.scaled(1, 1, 0.75), MINT),
            metal(_band(9.5, 40, 47)),
            glossy(_heart_badge(15, 120, 9.6), HOT_PINK),
        ]
    )


TOOLS = {
    "trimmer": trimmer,
    "eye_shadow": eye_shadow_brush,
    "eyeliner": eyeliner,
    "lipstick": lipstick,
    "pimple_eraser": pimple_eraser,
    "pimple_cleaner": pimple_cleaner,
}
