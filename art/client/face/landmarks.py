"""The one table that places the features for the head's mesh and for its textures.

Lengths are head units, in glTF's axes (x to the viewer's right, y up, z towards the viewer) from
the middle of the skull. The head is about 1.9 units wide; METRES_PER_UNIT brings it to the game.
Features that come in pairs are given for +x. Curves take an array of parameters and answer (n, 2).
"""

import numpy as np

from client.face.fields import bump

METRES_PER_UNIT = 0.2

# What the body, the hair and the jewels are fitted to.
NECK_JOINT = (0.0, -0.72, -0.08)
EAR_CENTRE = (0.955, -0.24, 0.10)
EARLOBE = (0.975, -0.41, 0.17)

# The square of the front view that the face's textures cover: left, bottom and side.
TEXTURE_LEFT, TEXTURE_BOTTOM, TEXTURE_SIDE = -1.0, -1.2, 2.0

EYE_INNER_CORNER = np.array([0.180, -0.185])
EYE_OUTER_CORNER = np.array([0.690, -0.080])
UPPER_LID_ARCH, LOWER_LID_ARCH, SHUT_LID_ARCH = 0.212, -0.128, -0.098
IRIS_CENTRE, IRIS_RADIUS = np.array([0.415, -0.082]), 0.172

NOSE_Y = -0.415
CHEEK = np.array([0.54, -0.45])

MOUTH_Y, MOUTH_HALF_WIDTH = -0.685, 0.240
UPPER_LIP_HEIGHT, LOWER_LIP_HEIGHT = 0.088, 0.122
MOUTH_CORNER_LIFT = 0.034


def lid(t, arch, widen=0.0):
    """An eyelid's edge from the inner corner (t = -1) to the outer one (t = 1)."""
    span = np.clip(1 - t * t, 0, 1)
    rise = span**0.58 * (1 - 0.13 * t) if arch > 0 else span**0.72 * (1 + 0.20 * t)
    chord = EYE_INNER_CORNER + np.outer((t + 1) / 2, EYE_OUTER_CORNER - EYE_INNER_CORNER)
    return chord + np.column_stack([widen * t, arch * rise])


def crease(t):
    """The fold above the upper lid."""
    return lid(t, UPPER_LID_ARCH + 0.085, widen=0.030)


def _mouth_line(t):
    return MOUTH_Y + MOUTH_CORNER_LIFT * np.abs(t) ** 2.6


def lip_seam(t):
    """Where the shut lips meet, from corner (t = -1) to corner (t = 1)."""
    wave = 0.005 * bump(np.abs(t), 0.36, 0.2) - 0.007 * bump(t, 0, 0.2)
    return np.column_stack([MOUTH_HALF_WIDTH * t, _mouth_line(t) + wave])


def upper_lip(t):
    cupids_bow = 1.12 - 0.25 * bump(t, 0, 0.17)
    height = UPPER_LIP_HEIGHT * np.clip(1 - t * t, 0, 1) ** 1.05 * cupids_bow
    return np.column_stack([MOUTH_HALF_WIDTH * t, _mouth_line(t) + height])


def lower_lip(t):
    height = LOWER_LIP_HEIGHT * np.clip(1 - t * t, 0, 1) ** 0.78
    return np.column_stack([MOUTH_HALF_WIDTH * t, _mouth_line(t) - height])


def texture_coordinates(points):
    """Front projection of head points, with v running down as glTF has it."""
    u = (points[:, 0] - TEXTURE_LEFT) / TEXTURE_SIDE
    v = 1 - (points[:, 1] - TEXTURE_BOTTOM) / TEXTURE_SIDE
    return np.clip(np.column_stack([u, v]), 0, 1)
