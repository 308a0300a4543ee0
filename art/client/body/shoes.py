"""Footwear, cut from the figure's high-heeled feet."""

import numpy as np

from client.body.figure import figure
from client.body.fitting import following
from client.body.skeleton import SIDES
from client.body.tailoring import below, edges, garment
from kit.finish import glossy
from kit.mesh import merge
from kit.shapes import lathe


def on_both_feet(mesh):
    """A mesh made for the left foot, and its mirror image on the right."""
    return merge(following(side + "Foot", mesh.scaled(sign, 1, 1)) for side, sign in SIDES.items())


def _heels(radius):
    return on_both_feet(lathe([(radius, 0), (radius, 0.03), (0.024, 0.072)], 6).moved(0.056, 0, -0.022))


def pumps(colour, toe_ornament=None):
    _, y, z = figure().mesh.positions.T
    vamp = np.interp(z, (-0.05, 0.0, 0.045, 0.075), (0.112, 0.078, 0.048, 0.062))
    parts = [garment(vamp - y, ease=0.004), _heels(0.007)]
    parts = [glossy(part, colour) for part in parts]
    if toe_ornament:
        parts.append(on_both_feet(toe_ornament.rotated(x=-45).moved(0.057, 0.056, 0.080)))
    return parts


def boots(height, colour, cuff_colour, finish=glossy, cuff_radius=0.008):
    boot = garment(below(height), ease=0.009)
    rims = merge(edge.piping(cuff_radius, count=10) for edge in edges(boot))
    return [finish(boot, colour), finish(_heels(0.016), cuff_colour), finish(rims, cuff_colour)]
