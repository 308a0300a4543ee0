"""The two hats that come down over the brows and the ears, in head units."""

from dataclasses import replace

import numpy as np

from client.body.fitting import on_scalp
from client.face.fields import spot
from kit.curves import spline
from kit.mesh import merge
from kit.shapes import grid_surface, sphere, tube
from kit.vectors import smoothstep, unit


def _rim_elevation(azimuth):
    """Low enough to hide the brows in front and the ears at the sides."""
    stations = np.linspace(0, 180, 61)
    rim = np.interp(stations, (0, 30, 50, 62, 74, 90, 180), (13.5, 13.5, 10, -2, -27, -33, -36))
    return np.interp(np.abs(azimuth), stations, np.convolve(np.pad(rim, 2, "edge"), np.ones(5) / 5, "valid"))


def _dome(heights, lift_at, columns):
    """A surface over the skull. `heights` run from 0 at the rim to 1 at the crown."""
    turn = np.linspace(-1, 1, columns + 1)
    azimuth, up = np.meshgrid(180 * (0.62 * turn + 0.38 * turn**5), heights)
    rim = _rim_elevation(azimuth)
    elevation = rim + (89.9 - rim) * up
    over_ear = 0.10 * spot(np.abs(azimuth), elevation, (86, -13), (24, 36))
    rows = np.stack([azimuth, elevation, lift_at(azimuth, up) + over_ear * (up > 0)], axis=-1)
    dome = grid_surface(on_scalp(rows.reshape(-1, 3)).reshape(rows.shape))
    return replace(dome, uvs=np.stack([azimuth / 300, -elevation / 225], axis=-1).reshape(-1, 2))


_TURN_UP_ROWS = (0, 0.001, 0.03, 0.08, 0.14, 0.21, 0.27, 0.295, 0.30)


def _turn_up_lift(azimuth, up):
    thickness = np.interp(up, _TURN_UP_ROWS, (-0.02, 0.09, 0.15, 0.19, 0.22, 0.25, 0.25, 0.21, 0.07))
    return thickness * (1 - 0.3 * smoothstep(50, 80, np.abs(azimuth)))


def beanie():
    """Knitted, with a deep turn-up."""
    def crown(azimuth, up):
        gathers = np.cos(np.radians(azimuth) * 9) * smoothstep(0.5, 0.9, up)
        return 0.13 + 0.17 * smoothstep(0.25, 0.7, up) + 0.018 * gathers

    return merge([_dome(_TURN_UP_ROWS, _turn_up_lift, 56).painted((0.80, 0.76, 0.80)),
                  _dome(np.linspace(0.27, 1, 9), crown, 56)])


def beanie_stripes():
    """Two lines of contrasting wool round the turn-up."""
    def raised(azimuth, up):
        return _turn_up_lift(azimuth, up) + 0.012

    return merge(_dome(rows, raised, 56) for rows in ((0.045, 0.08), (0.235, 0.27)))


def pompom():
    def fluff(points):
        tufts = np.sin(points * 31 + np.roll(points, 1, axis=1) * 17).prod(axis=1, keepdims=True)
        return points * (1 + 0.16 * tufts)

    return sphere(0.36, 22, 15).deformed(fluff).moved(0, 1.72, -0.05)


def turban():
    """A towel wound round the head, its folds crossing above the forehead and its ends knotted on top."""
    def base(azimuth, up):
        return np.interp(up, (0, 0.001, 0.04, 0.5, 1), (-0.02, 0.07, 0.12, 0.16, 0.36))

    def fold(points, radii, thickness=0.5):
        path = on_scalp(spline(points, 20))
        mesh = tube(path, np.interp(np.linspace(0, 2, 20), (0, 1, 2), radii), 8, flatten=thickness, up=unit(path))
        return replace(mesh, uvs=mesh.uvs * (0.2, 0.55))

    parts = [_dome([0, 0.001, 0.04, 0.15, 0.3, 0.5, 0.75, 1], base, 44)]
    for side in (1, -1):
        over = 0.05 * (side > 0)
        folds = [
            ([(125, -24, 0.1), (88, -17, 0.20), (66, 9, 0.15), (36, 23, 0.13), (6, 28, 0.14 + over),
              (-26, 42, 0.10)], (0.2, 0.19, 0.12)),
            ([(130, -4, 0.1), (94, 5, 0.23), (68, 27, 0.21), (36, 39, 0.20), (8, 43, 0.20 + over),
              (-20, 54, 0.14)], (0.22, 0.21, 0.12)),
            ([(135, 16, 0.1), (100, 27, 0.23), (72, 45, 0.27), (40, 54, 0.28), (8, 58, 0.26 + over), (-24, 66, 0.2)],
             (0.22, 0.22, 0.12)),
            ([(150, 36, 0.1), (112, 48, 0.26), (80, 62, 0.36), (44, 69, 0.38), (8, 69, 0.33), (-10, 68, 0.2)],
             (0.22, 0.22, 0.12)),
        ]
        parts += [fold(np.multiply(points, (side, 1, 1)), radii) for points, radii in folds]
        # The towel's two ends stand up from the knot like a bow.
        end = tube(spline([(0.02, 1.22, 0.72), (0.26, 1.42, 0.70), (0.52, 1.56, 0.62), (0.74, 1.60, 0.52)], 10),
                   spline([0.08, 0.20, 0.23, 0.04], 10), 10, flatten=0.5).scaled(side, 1, 1)
        parts.append(replace(end, uvs=end.uvs * 0.2))
    knot = sphere((0.17, 0.19, 0.15)).moved(0, 1.20, 0.78)
    parts.append(replace(knot, uvs=knot.uvs * 0.15))
    return merge(parts)


def scrunchie(radius, thickness):
    """A gathered hair band about the y axis."""
    angles = np.linspace(0, 2 * np.pi, 24, endpoint=False)
    ring = np.column_stack([np.sin(angles), 0 * angles, np.cos(angles)]) * radius
    return tube(ring, thickness * (1 + 0.2 * np.cos(angles * 8)), sides=6, closed=True, up=(0, 1, 0))
