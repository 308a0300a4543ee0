"""The eyes: shallow shells just behind the shut lids. A glance slides the iris over its shell."""

import numpy as np

from client.face.landmarks import IRIS_CENTRE, IRIS_RADIUS
from client.face.surface import on_face
from kit.curves import circle
from kit.mesh import merge
from kit.shapes import grid_surface

# The side of the square about the iris that an eye texture covers.
EYE_TEXTURE_SIDE = 0.44


def _eyeball(side, gaze):
    around = circle(1.0, 20)
    centre = IRIS_CENTRE * (side, 1)
    iris = [around * IRIS_RADIUS * share for share in (0.0, 0.4, 0.75, 1.1)]
    # The border stays put, and only the featureless white stretches.
    border = around * (0.35, 0.30)
    looking = [centre + ring + gaze for ring in iris]
    rings = [*looking, (looking[-1] + centre + border) / 2, centre + border]
    shell = grid_surface([on_face(ring, -0.030) for ring in rings], closed=True).flipped()

    flat = np.array([*iris, (iris[-1] + border) / 2, border])
    flat = np.concatenate([flat, flat[:, :1]], axis=1).reshape(-1, 2)
    shell.uvs = 0.5 + flat * (1, -1) / EYE_TEXTURE_SIDE
    return shell


def eyeballs(pose):
    return merge(_eyeball(side, np.array(pose.gaze)) for side in (-1, 1))
