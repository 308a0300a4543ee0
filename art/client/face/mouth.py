"""The lips, the cavity behind them, and the pull of the mouth on the cheeks and the jaw."""

import numpy as np

from client.face.fields import bump, spot
from client.face.landmarks import MOUTH_HALF_WIDTH, MOUTH_Y, lip_seam, lower_lip, upper_lip
from client.face.poses import Mouth
from client.face.surface import on_face
from kit.vectors import smoothstep

COLUMNS = 48
CAVITY_RINGS = 3

# Each ring's share of the way across the lip, and of the lip's full swell.
_LIP_RINGS = ((0.06, 0.22), (0.18, 0.62), (0.36, 0.92), (0.56, 1.0), (0.78, 0.80), (1.0, 0.36))
_SURROUND_RINGS = ((0.2, 0.12), (0.55, 0.01), (1.0, 0.0))
_REST = Mouth()


def lip_edges(mouth, t):
    """The inner edges of the upper and the lower lip in the front view."""
    def edge(middle, power, rounding):
        inside = np.clip(1 - np.abs(t) ** power, 0, 1) ** (1 - rounding * mouth.roundness)
        return np.column_stack([mouth.half_width * t, MOUTH_Y + mouth.corners + (middle - mouth.corners) * inside])

    parted = smoothstep(0, 0.08, mouth.upper - mouth.lower)
    resting_line = MOUTH_Y + _REST.corners * np.abs(t) ** 2.6
    wave = np.outer(lip_seam(t)[:, 1] - resting_line, (0, 1))
    upper = edge(mouth.upper, 2.6 + 0.5 * parted, 0.0) + wave * (1 - 0.6 * parted)
    return upper, edge(mouth.lower, 2.6 - 0.6 * parted, 0.6) + wave * (1 - parted)


def skin_slide(mouth, xy):
    """How far the corners of the mouth drag the skin at `xy` over the face."""
    x, y = xy.T
    side = np.abs(x) / MOUTH_HALF_WIDTH
    near = bump(np.maximum(side - 1, 0), 0, 0.85) * bump(y, MOUTH_Y + 0.02, 0.19)
    outwards = (mouth.half_width - _REST.half_width) * np.sign(x) * np.minimum(side, 1)
    corner = smoothstep(0, 1.3, side) ** 1.4
    upwards = (mouth.corners - _REST.corners) * corner
    lip_travel = np.where(y > MOUTH_Y, 0.45 * mouth.upper, 0.7 * (mouth.lower + mouth.jaw_drop))
    return np.column_stack([outwards, upwards + lip_travel * (1 - corner)]) * near[:, None]


def flesh_shift(mouth, points):
    """The rise of the cheeks and the drop of the jaw, which also change the head's outline."""
    x, y, z = points.T
    cheek = mouth.cheeks * spot(np.abs(x), y, (0.50, -0.52), (0.27, 0.17)) * smoothstep(-0.26, -0.44, y)
    jaw = mouth.jaw_drop * smoothstep(MOUTH_Y + 0.05, MOUTH_Y - 0.22, y) * bump(x, 0, 0.6)
    dimple = mouth.cheeks * spot(np.abs(x), y, (0.32, MOUTH_Y + 0.07), (0.075, 0.085))
    shift = np.column_stack([0.010 * np.tanh(9 * x) * cheek, 0.016 * cheek - jaw, 0.034 * cheek - 0.026 * dimple])
    return shift * smoothstep(0, 0.45, z)[:, None]


def mouth_rings(mouth):
    """A (rings, COLUMNS, 3) array, from the throat outwards; columns run anticlockwise."""
    angle = np.arange(COLUMNS) * 2 * np.pi / COLUMNS
    t, rise = np.cos(angle), np.sin(angle)
    is_upper = np.arange(COLUMNS) <= COLUMNS // 2

    inner = np.where(is_upper[:, None], *lip_edges(mouth, t))
    thickness = np.where(is_upper[:, None], upper_lip(t), lower_lip(t)) - lip_seam(t)
    thinning = np.where(is_upper, mouth.fullness**1.2, mouth.fullness)
    thinning = thinning * (1 + mouth.cheeks * np.where(is_upper, -0.30 * t * t, 0.30 * t * t - 0.10))
    outer = inner + thickness * thinning[:, None] + np.column_stack([0.016 * t, 0.006 * rise])
    surround = np.column_stack([0.365 * t, MOUTH_Y + 0.015 + rise * np.where(is_upper, 0.145, 0.225)])
    surround += skin_slide(mouth, surround)
    swell = np.where(is_upper, 0.040, 0.056 + mouth.pout) * mouth.fullness * np.abs(rise) ** 1.6
    tuck = -0.012 * t * t

    def spread(width, height):
        return inner * (width, 1) + np.outer(rise, (0, height))

    rings = [on_face(np.tile((0, MOUTH_Y), (COLUMNS, 1)), -0.45), on_face(spread(1.12, 0.06), -0.24),
             on_face(spread(1.02, 0.02), -0.06), on_face(inner, -0.020)]
    rings += [on_face(inner + (outer - inner) * share, swell * height + tuck * (1 - share))
              for share, height in _LIP_RINGS]
    for share, height in _SURROUND_RINGS:
        ring = on_face(outer + (surround - outer) * share, swell * height)
        rings.append(ring + share * flesh_shift(mouth, ring))
    return np.array(rings)
