"""Dashed outlines of the areas that the paint tools work on, as those lie while they are being painted."""

import numpy as np

from client.face import painting
from client.face.landmarks import EYE_OUTER_CORNER, METRES_PER_UNIT, SHUT_LID_ARCH, lid
from client.face.makeup import EYE_SHADOW_TOP
from client.face.mouth import mouth_rings
from client.face.poses import MORPHS
from client.face.surface import on_face
from kit import curves, palette
from kit.mesh import merge
from kit.model import Node
from kit.shapes import grid_surface
from kit.vectors import unit

_DASH_SPACING, _DASH_LENGTH = 0.066, 0.066


def dash_picture():
    dash = np.array([(-0.24, 0), (0.24, 0)])
    return painting.picture(painting.line(dash, palette.PLUM, 0.24, 0.35, blur=0.04),
                            painting.line(dash, palette.WHITE, 0.18), view=(-0.5, -0.5, 1.0))


def _dashes(outline):
    loop = np.vstack([outline, outline[:1]])
    distance = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(loop, axis=0), axis=1))])

    def at(places):
        return np.column_stack([np.interp(places, distance, axis, period=distance[-1]) for axis in loop.T])

    places = np.linspace(0, distance[-1], round(distance[-1] / _DASH_SPACING), endpoint=False)
    cards = []
    for centre, tangent in zip(at(places), unit(at(places + 0.015) - at(places - 0.015)) * _DASH_LENGTH / 2):
        across = np.array([-tangent[1], tangent[0]])
        cards.append(grid_surface([on_face([row - tangent, row + tangent], 0.05)
                                   for row in (centre - across, centre + across)]))
    return merge(cards).scaled(METRES_PER_UNIT).with_material("area_hint")


def area_hints():
    t = painting.ALONG
    eye = _dashes(painting.between(lid(t, SHUT_LID_ARCH + 0.01), EYE_SHADOW_TOP))
    wing_tip = EYE_OUTER_CORNER + (0.155, 0.15)
    above = curves.spline([(0.16, -0.165), (0.30, -0.125), (0.48, -0.100), (0.66, -0.005), wing_tip], 40)
    below = curves.spline([(0.16, -0.205), (0.30, -0.255), (0.50, -0.245), (0.72, -0.110), wing_tip], 40)
    lash_line = _dashes(painting.between(below, above))
    lips = _dashes(mouth_rings(MORPHS["MouthOpen"].mouth)[-3, :, :2] * (1.03, 1))
    return Node("Hints", children=[
        Node("LeftEye", [eye.scaled(-1, 1, 1)]), Node("RightEye", [eye]),
        Node("LeftEyeline", [lash_line.scaled(-1, 1, 1)]), Node("RightEyeline", [lash_line]), Node("Mouth", [lips])])
