"""The treatment chair: a rose shell on a gold pedestal. It stands at the origin and faces +z."""

import numpy as np

from kit import curves, shapes
from kit.finish import metal, satin
from kit.mesh import merge
from kit.palette import BLUSH, ROSE
from salon.joinery import IVORY, bent_rod, padded_block

SEAT_TOP = 0.55
ARM_TOP = 0.76
BACK_TOP = 1.12
BACK_FRONT = -0.22


def _shell():
    """Padded flutes that fan out from the seat."""
    flutes = []
    for place in np.linspace(-1, 1, 7):
        length = BACK_TOP - 0.44 - 0.1 * place**2
        # The close-up shows the tops large, so that is where the vertices go.
        top = curves.arc((0.068, 0.085), 0, 90, 8, (0, length - 0.085))
        flute = shapes.lathe([(0, 0), (0.05, 0.02), (0.066, 0.14), (0.068, length - 0.25), *top], 14).scaled(1, 1, 0.8)
        flute = flute.deformed(lambda points: points * (1 + np.outer(points[:, 1] - 0.4, (0.55, 0, 0))))
        flutes.append(flute.rotated(z=-12 * place).moved(0.25 * place, 0.44, BACK_FRONT - 0.055 + 0.03 * place**4))
    return merge(flutes)


def chair():
    seat = shapes.rounded_box((0.66, 0.15, 0.54), 0.07, steps=2, spacing=0.18).moved(0, SEAT_TOP - 0.075, 0.01)
    tray = padded_block((0.7, 0.07, 0.56), (0, 0.39, -0.02), 0.034)
    arm = (
        shapes.superellipsoid((0.055, 0.22, 0.04), (0.5, 0.8), 14, 10).rotated(x=90).moved(0.365, ARM_TOP - 0.04, -0.02)
    )
    bracket = bent_rod([(0.31, 0.39, 0.1), (0.385, 0.44, 0.14), (0.385, 0.58, 0.17), (0.365, 0.7, 0.12)], 0.017, 8)
    pedestal = shapes.lathe(
        [
            (0.3, 0),
            (0.305, 0.02),
            (0.28, 0.04),
            (0.15, 0.07),
            (0.075, 0.12),
            (0.06, 0.2),
            (0.075, 0.215),
            (0.045, 0.23),
            (0.045, 0.32),
            (0.12, 0.37),
        ],
        28,
    ).moved(z=-0.05)
    return merge(
        [
            satin(_shell(), ROSE),
            satin(seat, ROSE),
            satin(tray, IVORY),
            satin(arm.with_mirror_image(), BLUSH),
            metal(bracket.with_mirror_image()),
            metal(pedestal),
        ]
    )
