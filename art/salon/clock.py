"""The wall clock. Its hands point at twelve and turn about their own z."""

from kit import curves, shapes
from kit.finish import glossy, glowing, matte, metal
from kit.mesh import merge
from kit.model import Node
from kit.palette import CREAM, HOT_PINK, PLUM, ROSE
from salon.joinery import bead, rim

RADIUS = 0.18


def _hand(length, width, colour):
    outline = [(0, length), (-width, length * 0.6), (-width / 2, -0.02), (width / 2, -0.02), (width, length * 0.6)]
    return matte(shapes.polygon(outline), colour)


def clock_body():
    petals = [
        shapes.pillow(curves.circle(0.058, 9), 0.025, rings=2).moved(x, y, 0.01)
        for x, y in curves.circle(RADIUS + 0.018, 12)
    ]
    marks = [
        matte(shapes.polygon(curves.circle(0.009 if hour % 3 else 0.016, 7)), ROSE if hour % 3 else PLUM).moved(
            x, y, 0.043
        )
        for hour, (x, y) in enumerate(curves.circle(RADIUS * 0.78, 12))
    ]
    dial = glowing(shapes.polygon(curves.circle(RADIUS, 20)), CREAM).moved(z=0.04)
    return merge(
        [
            glossy(merge(petals), ROSE),
            dial,
            *marks,
            metal(rim(curves.circle(RADIUS, 20), 0.015, 5).moved(z=0.042)),
            metal(bead(0.016).moved(z=0.056)),
        ]
    )


def clock_hands():
    return [
        Node("Hours", [_hand(0.095, 0.016, PLUM)], translation=(0, 0, 0.048)),
        Node("Minutes", [_hand(0.14, 0.012, HOT_PINK)], translation=(0, 0, 0.053)),
    ]
