"""What stands on tables and shelves. Each has its foot at the origin."""

import numpy as np

from kit import curves, shapes
from kit.finish import glossy, matte, metal, satin
from kit.mesh import merge
from kit.palette import CREAM, HOT_PINK, LILAC, PEACH, PLUM, ROSE, WHITE
from salon.joinery import bead, block


def _turned(profile, segments=10):
    return shapes.lathe(profile, segments)


def bottle(colour, cap=WHITE):
    body = _turned([(0.036, 0), (0.043, 0.015), (0.043, 0.125), (0.016, 0.165)])
    label = _turned([(0.0445, 0.04), (0.0445, 0.095)])
    return merge(
        [glossy(body, colour), matte(label, CREAM), glossy(_turned([(0.021, 0.16), (0.021, 0.2), (0, 0.205)]), cap)]
    )


def jar(colour, lid=WHITE):
    return merge(
        [
            glossy(_turned([(0.045, 0), (0.056, 0.025), (0.052, 0.07)]), colour),
            glossy(_turned([(0.057, 0.066), (0.057, 0.094), (0, 0.1)]), lid),
        ]
    )


def perfume(colour):
    flask = _turned(curves.arc(0.065, -65, 80, 7, (0, 0.059)), 12).scaled(1, 1, 0.7)
    return merge([glossy(flask, colour), metal(_turned([(0.012, 0.12), (0.027, 0.155), (0.02, 0.175), (0, 0.182)], 6))])


def nail_polish(colour):
    return merge(
        [
            glossy(_turned([(0.026, 0), (0.033, 0.02), (0.024, 0.055), (0, 0.062)], 7), colour),
            glossy(_turned([(0.014, 0.055), (0.009, 0.125), (0, 0.127)], 5), PLUM),
        ]
    )


def lipstick(colour):
    return merge(
        [
            metal(_turned([(0.023, 0), (0.023, 0.07), (0, 0.072)], 7)),
            glossy(_turned([(0.016, 0.07), (0.016, 0.11), (0, 0.135)], 6), colour),
        ]
    )


def brush_pot(colour):
    pieces = [glossy(_turned([(0.04, 0), (0.05, 0.02), (0.052, 0.12), (0, 0.11)]), colour)]
    handle = satin(_turned([(0.007, 0.05), (0.009, 0.2)], 4), PLUM)
    head = _turned([(0.009, 0.195), (0.027, 0.245), (0.02, 0.27), (0, 0.278)], 6)
    for lean, tuft in ((-13, ROSE), (1, PEACH), (14, LILAC)):
        pieces.append(merge([handle, matte(head, tuft)]).scaled(1 - abs(lean) / 120).rotated(z=lean))
    return merge(pieces)


def towels(*colours):
    return merge(
        matte(block((0.24, 0.055, 0.19), (0, 0.027 + 0.054 * layer, 0), 0.024).rotated(y=7 * (-1) ** layer), colour)
        for layer, colour in enumerate(colours)
    )


def books(*colours):
    heights = (0.21, 0.18, 0.22, 0.17)
    return merge(
        matte(block((0.042, height, 0.15), (0.045 * (index - len(colours) / 2 + 0.5), height / 2, 0), 0.008), colour)
        for index, (colour, height) in enumerate(zip(colours, heights))
    )


def gift_box(colour, ribbon=HOT_PINK):
    box = _turned([(0.095, 0), (0.095, 0.12)], 12)
    lid = _turned([(0.102, 0.105), (0.102, 0.14), (0.092, 0.146), (0, 0.146)], 12)
    bow = bead((0.04, 0.022, 0.02)).moved(0.036).rotated(z=25).moved(y=0.152).with_mirror_image()
    return merge([satin(box, colour), satin(lid, WHITE), satin(bow, ribbon)])


def hair_dryer(colour):
    barrel = _turned([(0, -0.09), (0.048, -0.07), (0.055, -0.02), (0.034, 0.08), (0.038, 0.12), (0, 0.115)])
    grip = shapes.tube([(0.04, 0.15, 0), (0.055, 0.02, 0)], 0.022, 6)
    return merge([glossy(barrel.rotated(z=90).moved(y=0.17), colour), glossy(grip, WHITE)])


def teacup(colour):
    cup = _turned([(0.065, 0.008), (0.025, 0.012), (0.046, 0.04), (0.05, 0.075), (0.042, 0.07)])
    ear = shapes.tube(curves.in_plane(curves.arc(0.02, -100, 100, 5, (0.05, 0.045))), 0.006, 4, caps=False)
    tea = shapes.polygon(curves.circle(0.046, 8)).rotated(x=-90).moved(y=0.068)
    return merge([glossy(merge([cup, ear]), colour), matte(tea, "#B5714A")])


def cake_stand():
    stand = _turned([(0.05, 0), (0.012, 0.02), (0.012, 0.07), (0.13, 0.085), (0, 0.08)], 10)
    spots = curves.circle(0.065, 3)
    cakes = [
        satin(bead((0.045, 0.033, 0.045)).moved(x, 0.11, z), colour)
        for (x, z), colour in zip(spots, (ROSE, LILAC, "#A8E6D3"))
    ]
    return merge([metal(stand), *cakes, satin(bead(np.array((0.045, 0.033, 0.045))).moved(y=0.16), CREAM)])
