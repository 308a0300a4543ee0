"""The eyes: shallow shells just behind the shut lids. A glance slides the iris over its shell."""

import numpy as np

from client.face.landmarks import IRIS_CENTRE, IRIS_RADIUS, UPPER_LID_ARCH, lid
from client.face.surface import on_face
from kit.curves import circle
from kit.mesh import merge
from kit.shapes import grid_surface
from kit.vectors import smoothstep, unit

# The side of the square about the iris that an eye texture covers.
EYE_TEXTURE_SIDE = 0.44


def _rings(gaze):
    """The vertices about the iris's centre. The border stays put, so only the featureless white stretches."""
    around = circle(1.0, 28)
    iris = [around * IRIS_RADIUS * share + gaze for share in (0.0, 0.3, 0.55, 0.8, 1.06)]
    border = around * (0.35, 0.30)
    rings = np.array([*iris, *(iris[-1] + (border - iris[-1]) * share for share in (0.3, 0.6, 1.0))])
    return np.concatenate([rings, rings[:, :1]], axis=1)


def _lid_shadow(xy):
    t = np.linspace(-1, 1, 41)
    edge = lid(t, UPPER_LID_ARCH)
    below_lid = np.interp(xy[:, 0], *edge.T) - xy[:, 1]
    towards_corner = np.abs(np.interp(xy[:, 0], edge[:, 0], t))
    return smoothstep(-0.015, 0.125, below_lid) * (1 - 0.45 * towards_corner**4)


def _eyeball(side, gaze):
    centre = IRIS_CENTRE * (side, 1)
    shell = grid_surface([on_face(centre + ring, -0.030) for ring in _rings(gaze)]).flipped()
    resting = _rings(np.zeros(2)).reshape(-1, 2)
    shell.uvs = 0.5 + resting * (1, -1) / EYE_TEXTURE_SIDE
    # A ball's normals, by which the shader places the catchlights. They follow a glance only part of the way.
    bulge = (_rings(gaze).reshape(-1, 2) - 0.6 * gaze) / (2 * IRIS_RADIUS)
    shell.normals = unit(np.column_stack([bulge, np.ones(len(bulge))]))
    return shell.occluded(_lid_shadow((centre + resting) * (side, 1)))


def eyeballs(pose):
    return merge(_eyeball(side, np.array(pose.gaze)) for side in (-1, 1))
