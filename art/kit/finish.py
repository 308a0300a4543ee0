"""Surfaces for the `prop` shader, which draws cloth, lacquer, metal and lamps in one call.

The finish travels in the texture coordinates: u is the gloss, and v runs from glowing (0) over plain (0.5) to
metal (1).
"""

from dataclasses import replace

import numpy as np

from kit.palette import GOLD

STEEL = "#DDE3F0"


def _finished(mesh, colour, gloss, kind):
    uvs = np.tile([gloss, kind], (len(mesh.positions), 1))
    return replace(mesh.painted(colour), uvs=uvs, material="prop")


def matte(mesh, colour):
    return _finished(mesh, colour, 0.0, 0.5)


def satin(mesh, colour):
    return _finished(mesh, colour, 0.3, 0.5)


def glossy(mesh, colour):
    return _finished(mesh, colour, 1.0, 0.5)


def metal(mesh, colour=GOLD):
    return _finished(mesh, colour, 1.0, 1.0)


def glowing(mesh, colour, amount=1.0):
    """Showing its own colour whatever the light, wholly or in part."""
    return _finished(mesh, colour, 1.0 - amount, 0.5 - amount / 2)
