"""The lashes: a card along each lid that swings down as the eye shuts, and the picture on the cards."""

import numpy as np

from client.face import painting
from client.face.eyelids import lid_edges
from client.face.poses import Lids
from client.face.surface import on_face
from kit.mesh import merge
from kit.shapes import grid_surface
from kit.vectors import smoothstep

# The cards' texture is a front view of the open eye at +x: left, bottom and side.
_VIEW = (0.10, -0.48, 0.84)
_ALONG = np.sin(np.linspace(-np.pi / 2, np.pi / 2, 23))
_REACH = 0.21
_BAND = 0.11  # The share of the reach that the solid band takes.

# Where each upper lash grows along the lid, and its length.
_UPPER_LASHES = ((-0.20, 0.046), (0.02, 0.062), (0.23, 0.080), (0.42, 0.098), (0.59, 0.116), (0.74, 0.132),
                 (0.86, 0.142), (0.95, 0.136))
_LOWER_LASHES = ((0.30, 0.026), (0.47, 0.034), (0.62, 0.042), (0.76, 0.046), (0.88, 0.044))


def _heading(degrees):
    return np.column_stack([np.cos(np.radians(degrees)), np.sin(np.radians(degrees))])


_RAISED = _heading(np.interp(_ALONG, (-1, -0.3, 0.3, 0.8, 1), (135, 98, 72, 36, 2)))
_LOWERED = _heading(np.interp(_ALONG, (-1, -0.3, 0.3, 0.8, 1), (-125, -96, -76, -42, -10))) * 0.92


def _card(lids, heading, shares):
    roots = on_face(lid_edges(lids, _ALONG)[0], 0.016)
    forwards = np.full(len(roots), 0.06)
    return np.array([roots + share * np.column_stack([heading * _REACH, forwards]) for share in shares])


def _upper_card(lids):
    return _card(lids, _RAISED + (_LOWERED - _RAISED) * lids.shut, (-0.08, 0.0, 0.2, 0.55, 1.0))


def _root_card(lids):
    """The dark band again, which stays upright: half way through a blink the upper card is seen edge on."""
    return _card(lids, _RAISED * (1 - 0.6 * lids.shut), (-0.08, _BAND))


def _lower_card(lids):
    """Folds away under the upper lashes when the eye shuts."""
    edge = lid_edges(lids, _ALONG)[1]
    heading = _heading(np.interp(_ALONG, (-1, 0, 1), (-120, -88, -35))) * (1 - 0.9 * lids.shut)
    return np.array([on_face(edge + heading * reach, 0.006) for reach in (0.075, -0.008)])


def lashes(pose):
    cards = []
    for side in (-1, 1):
        for card, drop in ((_lower_card, 0.10), (_root_card, 0.0), (_upper_card, 0.0)):
            mesh = grid_surface(card(pose.lids(side)))
            # The lower lashes are drawn further down in the picture, clear of the upper card at the corners.
            mesh.uvs = painting.view_coordinates(_VIEW, card(Lids()).reshape(-1, 3)[:, :2] - (0, drop))
            mesh.normals = np.tile([0.0, 0.0, 1.0], (len(mesh.positions), 1))
            cards.append(mesh.scaled(side, 1, 1))
    return merge(cards)


def _lash(root, start_degrees, curl_degrees, length, width):
    along = np.linspace(0, 1, 14)
    path = root + np.cumsum(_heading(start_degrees + curl_degrees * along), axis=0) * length / len(along)
    return painting.tapered(np.vstack([root, path]), width * (1 - np.linspace(0, 1, 15)) ** 1.0, "#FFFFFF")


def lash_picture():
    """White on clear; the material gives the colour."""
    t = painting.ALONG
    upper, lower = lid_edges(Lids(), t)
    band = 0.003 + 0.0165 * smoothstep(-1.1, 0.65, t)
    strokes = [painting.tapered(upper + np.outer(band, (0.1, 0.35)), band * smoothstep(1.12, 0.9, t), "#FFFFFF")]
    for index, (place, length) in enumerate(_UPPER_LASHES):
        for shift, share, width in ((0.0, 1.0, 0.0125), (-0.075, 0.72, 0.0075)):
            root = lid_edges(Lids(), np.array([place + shift]))[0][0] + (0, 0.006)
            start = np.interp(place + shift, (-0.4, 0.3, 0.8, 1), (50, 20, -2, -16))
            strokes.append(_lash(root, start, 64 - index, length * share, width))

    lower_strokes = [painting.tapered(lower, 0.0012 + 0.004 * smoothstep(-0.5, 0.9, t), "#FFFFFF", opacity=0.8)]
    for place, length in _LOWER_LASHES:
        root = lid_edges(Lids(), np.array([place]))[1][0]
        lower_strokes.append(_lash(root, np.interp(place, (0.3, 0.9), (-48, -16)), -26, length, 0.0042))
    return painting.picture(*strokes, painting.group(*lower_strokes, transform="translate(0 -0.10)", opacity=0.7),
                            view=_VIEW)
