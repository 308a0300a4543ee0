"""Brow presets, one node for each hair: groomed tufts that make the shape, and wiry strays to be trimmed."""

from dataclasses import dataclass

import numpy as np

from client.face import painting
from client.face.fields import bump
from client.face.landmarks import METRES_PER_UNIT
from client.face.placing import node_on_face
from kit import curves
from kit.model import Channel, Clip, Node
from kit.shapes import plane

_TUFTS_PER_BROW = 31
_TUFT_LENGTH, _STRAY_LENGTH = 0.135, 0.150

# One texture holds the tuft in its upper half and the stray in its lower; both grow along +x.
_VIEW = (-0.5, -0.5, 1.0)
_TUFT_ROW, _STRAY_ROW = 0.25, -0.25


@dataclass(frozen=True)
class Preset:
    name: str
    spine: tuple  # From the nose to the tail: x, y and half the thickness.
    strays: tuple  # For the brow at +x: x, y and the direction of growth in degrees.


# A stray lies at least 0.12 from the middle of every tuft, which leaves the trimmer room between them.
PRESETS = [
    Preset("Arched", ((0.200, 0.322, 0.026), (0.36, 0.362, 0.027), (0.53, 0.362, 0.020), (0.69, 0.280, 0.001)),
           ((0.050, 0.27, 100), (0.075, 0.42, 70), (0.20, 0.485, 75), (0.31, 0.520, 40), (0.42, 0.520, 80),
            (0.53, 0.530, 35), (0.63, 0.490, 55))),
    Preset("Soft", ((0.200, 0.325, 0.024), (0.35, 0.368, 0.028), (0.52, 0.352, 0.021), (0.68, 0.262, 0.002)),
           ((0.045, 0.33, 75), (0.15, 0.470, 105), (0.26, 0.510, 50), (0.38, 0.525, 85), (0.50, 0.520, 45),
            (0.62, 0.480, 70), (0.055, 0.19, 60))),
    Preset("Bold", ((0.200, 0.328, 0.034), (0.36, 0.350, 0.036), (0.53, 0.342, 0.027), (0.695, 0.280, 0.003)),
           ((0.040, 0.24, 80), (0.050, 0.39, 110), (0.17, 0.480, 60), (0.28, 0.505, 95), (0.39, 0.520, 45),
            (0.50, 0.525, 75), (0.61, 0.500, 30), (0.08, 0.53, 85))),
    Preset("Lifted", ((0.205, 0.335, 0.020), (0.37, 0.374, 0.021), (0.535, 0.370, 0.016), (0.69, 0.285, 0.001)),
           ((0.055, 0.30, 65), (0.13, 0.465, 95), (0.25, 0.505, 55), (0.36, 0.525, 90), (0.47, 0.530, 50),
            (0.60, 0.535, 65))),
]


def hair_picture():
    """Grey on clear; the materials give the colour."""
    random = np.random.default_rng(3)
    along = np.linspace(0, 1, 24)
    swell = np.sin(np.pi * along**0.6).clip(0)

    def strand(start, end, offset, width, grey, opacity, blur=0.0):
        x = start + (end - start) * along
        path = np.column_stack([x, _TUFT_ROW + offset * (1 - 0.55 * along) + 0.035 - 0.30 * x * x])
        return painting.tapered(path, width * swell, "#" + f"{grey:02X}" * 3, opacity, blur)

    down = strand(-0.42, 0.42, 0.0, 0.10, 215, 0.42, blur=0.04)
    strands = [strand(random.uniform(-0.47, -0.32), random.uniform(0.28, 0.48), offset, 0.022,
                      int(random.uniform(165, 255)), 0.80) for offset in (-0.11, 0.11, -0.055, 0.055, 0.0)]
    wire = curves.spline([(-0.46, -0.10), (-0.22, 0.015), (0.04, 0.06), (0.28, 0.025), (0.47, -0.08)], 24)
    stray = painting.tapered(wire + (0, _STRAY_ROW), 0.046 * np.sin(np.pi * along**0.35).clip(0), "#FFFFFF")
    return painting.picture(down, *strands, stray, view=_VIEW)


def _cards(row, length, material):
    """The card for each side of the face, so that hairs bend the same way on both."""
    card = plane(1.0, 0.5)
    card.uvs = painting.view_coordinates(_VIEW, card.positions[:, :2] + (0, row))
    card = card.scaled(length * METRES_PER_UNIT).with_material(material)
    return {1: card, -1: card.scaled(1, -1, 1)}


def _tufts(preset):
    """Position, direction and size of each: upright by the nose, then combed together towards the tail."""
    spine = curves.spline(preset.spine, 200)
    slopes = np.degrees(np.arctan2(*np.gradient(spine[:, :2], axis=0).T[::-1]))
    for index in range(_TUFTS_PER_BROW):
        along = (index / (_TUFTS_PER_BROW - 1)) ** 1.2
        x, y, thickness = spine[int(along * 190)]
        across = (-1.0, 0.0, 1.0)[index % 3]
        upright = np.exp(-along * 11)
        degrees = slopes[int(along * 190)] + 26 * upright + (1 - 5 * across) * (1 - along)
        size = (0.66 + 12 * thickness) * (1 - 0.30 * upright)
        yield (x, y + across * thickness * (0.68 - 0.25 * upright)), degrees, size


def _worried_rise(x):
    return 0.085 * bump(max(x, 0.17), 0.17, 0.19)


def _hairs(placements, cards, worry):
    """The hairs of both brows. Those that move when she is worried add their channels to that clip."""
    for side, label in ((-1, "Left"), (1, "Right")):
        def placed(x, y, degrees, side=side, **node):
            return node_on_face(xy=(side * x, y), lift=0.010, degrees=90 + side * (degrees - 90), **node)

        for index, ((x, y), degrees, size) in enumerate(placements()):
            hair = placed(x, y, degrees, name=f"{label}{index:02}", size=size, meshes=[cards[side]])
            slope = np.degrees((_worried_rise(x + 0.05) - _worried_rise(x)) / 0.05)
            worried = placed(x, y + _worried_rise(x), degrees + slope, name=hair.name)
            if _worried_rise(x) > 0.004:
                worry.channels.append(Channel(hair, "translation", [0.0], [worried.translation]))
            if slope < -8:
                worry.channels.append(Channel(hair, "rotation", [0.0], [worried.rotation]))
            yield hair


def brow_presets():
    """The presets' nodes, and the one-key clip that draws their inner ends up."""
    worry = Clip("Worry", [])
    tuft_cards = _cards(_TUFT_ROW, _TUFT_LENGTH, "brow_shape")
    stray_cards = _cards(_STRAY_ROW, _STRAY_LENGTH, "brow_stray")
    random = np.random.default_rng(7)

    def preset_node(preset):
        def strays():
            return [(np.add((x, y), random.uniform(-0.008, 0.008, 2)), degrees + random.uniform(-22, 22),
                     random.uniform(0.85, 1.05)) for x, y, degrees in preset.strays]

        return Node(preset.name, children=[
            Node("Cuttable", children=list(_hairs(strays, stray_cards, worry))),
            Node("Uncuttable", children=list(_hairs(lambda: _tufts(preset), tuft_cards, worry)))])

    return [preset_node(preset) for preset in PRESETS], worry
