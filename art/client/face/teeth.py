"""What shows between the lips: teeth, tongue, and a pair of fangs for those who have them."""

import numpy as np

from client.face.fields import bump
from client.face.landmarks import MOUTH_Y
from client.face.mouth import lip_edges
from client.face.surface import on_face
from kit.mesh import merge
from kit.shapes import grid_surface, lathe, sphere
from kit.vectors import smoothstep

_ENAMEL = "#FFFCF6"
# Where one upper tooth meets the next, out from the middle.
_GAPS = np.array([0.0, 0.070, 0.126, 0.174, 0.215, 0.250, 0.285])


def _arch(x, heights, depth):
    """A wall of teeth that curves back from the lips faster than they do, leaving the corners dark."""
    rows = [on_face(np.column_stack([x, y]), -depth - 0.9 * x * x) for y in heights]
    return grid_surface(rows).painted(_ENAMEL)


def _upper_teeth(mouth):
    half = np.concatenate([np.interp((0, 0.10, 0.32, 0.68, 0.90), (0, 1), pair) for pair in zip(_GAPS, _GAPS[1:])])
    x = np.concatenate([-half[:0:-1], half])
    gap = bump(np.abs(np.abs(x)[:, None] - _GAPS).min(axis=1), 0, 0.006)
    smile = smoothstep(0.04, 0.08, mouth.corners)
    curve = MOUTH_Y + 0.6 * mouth.upper + (0.30 + 0.40 * smile) * x * x
    bite = curve - 0.022 - 0.030 * smile + 0.2 * x * x + 0.003 * gap
    teeth = _arch(x, [bite, bite + 0.014, curve + 0.004, curve + 0.08], 0.034)
    shade = np.outer((0.96, 1.0, 0.97, 0.5), (1 - 0.95 * smoothstep(0.11, 0.27, np.abs(x))) * (1 - 0.12 * gap))
    return teeth.occluded(shade.ravel())


def _lower_teeth(mouth):
    x = np.linspace(-0.2, 0.2, 11)
    top = MOUTH_Y - 0.066 + 0.55 * min(mouth.lower + 0.052, 0.0) + 0.7 * x * x
    teeth = _arch(x, [top - 0.07, top], 0.058)
    return teeth.occluded(np.outer((0.3, 0.6), 1 - 0.9 * smoothstep(0.05, 0.2, np.abs(x))).ravel())


def _tongue(mouth):
    centre = on_face((0, MOUTH_Y - 0.050 + 0.42 * min(mouth.lower, 0)), -0.19)[0]
    tongue = sphere((0.15, 0.052, 0.12), segments=14, rings=6).painted("#F0707F")
    return tongue.occluded(0.25 + 0.75 * smoothstep(-0.02, 0.12, tongue.positions[:, 2])).moved(*centre)


def teeth_and_tongue(pose):
    return merge(part(pose.mouth) for part in (_upper_teeth, _lower_teeth, _tongue))


def fangs(pose):
    root = on_face(lip_edges(pose.mouth, np.array([0.50]))[0], 0.0)[0]
    fang = lathe([(0.0, -0.066), (0.009, -0.052), (0.019, -0.020), (0.023, 0.004), (0.0, 0.012)], segments=8)
    return fang.scaled(1, 1, 0.5).rotated(x=-42).moved(*root).painted(_ENAMEL).with_mirror_image()
