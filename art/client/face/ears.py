"""The ears: a rolled rim round a bowl, with a soft lobe for earrings."""

import numpy as np

from client.face.fields import bump
from client.face.landmarks import EAR_CENTRE
from client.face.skin import PLAIN_SKIN_UV
from kit.curves import spline
from kit.shapes import grid_surface
from kit.vectors import smoothstep

_OUTLINE = ((0.135, 0.03), (0.135, 0.14), (0.06, 0.205), (-0.05, 0.17), (-0.15, 0.03), (-0.13, -0.13),
            (-0.03, -0.215), (0.05, -0.195), (0.09, -0.09))
_BOWL_CENTRE = np.array([-0.025, -0.01])

# From the bowl's bottom over the inner ridge, the groove and the rim to the back: the share of the way to the
# outline, the height, and how deep in shade it lies.
_SECTION = ((0.0, -0.030, 0.75), (0.24, -0.020, 0.60), (0.42, 0.020, 0.15), (0.54, 0.026, 0.08), (0.66, 0.010, 0.50),
            (0.75, 0.040, 0.10), (0.86, 0.054, 0.0), (0.96, 0.038, 0.0), (1.0, 0.004, 0.05), (0.90, -0.040, 0.25),
            (0.45, -0.130, 0.5))


def ears():
    outline = spline(_OUTLINE, 20, closed=True)
    share, height, shade = (np.array(column)[:, None] for column in zip(*_SECTION))
    xy = _BOWL_CENTRE + share[..., None] * (outline - _BOWL_CENTRE)

    # The folds die away in the lobe, which is one smooth cushion.
    lobe = smoothstep(-0.07, -0.15, xy[..., 1]) * (np.arange(len(_SECTION)) < 7)[:, None]
    height = height + (0.054 - height) * lobe
    # The front of the ear dips into the cheek.
    height = height - 0.07 * smoothstep(-0.05, -0.15, xy[..., 0])
    shade = shade * (1 - lobe)

    ear = grid_surface(np.dstack([xy, height]), closed=True).flipped()
    shade = np.hstack([shade, shade[:, :1]]).ravel()
    ear = ear.painted((1.0, 0.72, 0.70), 0.35 + 0.5 * shade + 0.2 * bump(ear.positions[:, 1], 0.2, 0.15))
    ear.uvs = np.tile(PLAIN_SKIN_UV, (len(ear.positions), 1))
    return ear.occluded(0.95 - 0.8 * shade).scaled(0.88, 0.96, 1).rotated(y=34).moved(*EAR_CENTRE).with_mirror_image()
