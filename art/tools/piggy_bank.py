"""The piggy bank of the new-day popup: about 1 long, centred on the origin, looking along +z."""

import numpy as np

from kit import curves, shapes
from kit.finish import glossy, glowing, matte
from kit.mesh import merge
from kit.occlusion import bake_occlusion
from kit.palette import HOT_PINK, PLUM, ROSE, WHITE
from kit.vectors import smoothstep
from salon.coin import coin

CHINA = "#FFA9C4"


def _body():
    body = glossy(shapes.sphere((0.40, 0.36, 0.44), 36, 24), CHINA)
    from_cheek = np.linalg.norm(np.abs(body.positions) - (0.27, 0.03, 0.32), axis=1)
    return body.painted("#FF6F9F", smoothstep(0.14, 0.02, from_cheek) * (body.positions[:, 2] > 0))


def _right_half():
    ear_outline = curves.spline([(0, 0.14), (-0.085, 0.02), (-0.07, -0.08), (0.07, -0.08), (0.085, 0.02)], 20, True)
    ear = merge(
        [
            glossy(shapes.extrude(ear_outline, 0.06, 0.028), CHINA),
            glossy(shapes.pillow(ear_outline * 0.6, 0.012).moved(z=0.03), ROSE),
        ]
    )
    leg = shapes.lathe([(0, 0), (0.065, 0), (0.085, 0.025), (0.098, 0.12), (0.1, 0.22), (0.06, 0.32)])
    return merge(
        [
            ear.rotated(x=18, y=15, z=-30).moved(0.23, 0.31, 0.19),
            glossy(merge(leg.moved(0.18, -0.41, z) for z in (0.17, -0.17)), CHINA),
            glossy(shapes.sphere((0.042, 0.056, 0.025)).rotated(x=-18, y=22).moved(0.155, 0.115, 0.375), "#35203F"),
            glowing(shapes.sphere(0.015, 8, 6).moved(0.15, 0.142, 0.392), WHITE),
            matte(shapes.sphere((0.02, 0.032, 0.012), 10, 6).moved(0.048, -0.025, 0.514), "#B8386B"),
        ]
    )


def piggy_bank():
    snout = shapes.superellipsoid((0.135, 0.07, 0.1), (0.5, 1), 24, 10).rotated(x=90).moved(0, -0.025, 0.45)
    turns = np.linspace(0, 3.4 * np.pi, 24)
    curl = np.column_stack([0.045 * np.sin(turns), 0.13 - 0.045 * np.cos(turns), -0.41 - turns * 0.013])
    smile = curves.in_plane(curves.arc((0.08, 0.045), 205, 335, 9, (0, -0.125)), 0.39)
    slot = shapes.rounded_box((0.28, 0.03, 0.06), 0.014).moved(0, 0.345, -0.02)
    parts = [
        _body(),
        _right_half().with_mirror_image(),
        glossy(snout, ROSE),
        glossy(shapes.tube(curl, 0.02), ROSE),
        matte(shapes.tube(smile, 0.011), HOT_PINK),
        matte(slot, PLUM),
    ]
    pig = bake_occlusion([merge(parts)], reach=0.15, strength=0.6)[0]
    return merge([pig, coin(0.14).moved(0, 0.45, -0.02)])
