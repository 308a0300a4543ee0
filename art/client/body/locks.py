"""What hairstyles are made of: tapered locks laid along paths, in head units.

A lock's u runs across its strands. The head always faces the camera under the same light, so its v holds what the
hair shader needs for the sheen: how far the strands lean along the half vector between the light and the view.
"""

from dataclasses import replace

import numpy as np

from client.body.fitting import on_scalp
from kit.curves import distances_along, spline
from kit.mesh import merge
from kit.shapes import grid_surface, sphere, tube
from kit.vectors import smoothstep, unit

_HALF_VECTOR = unit((-0.12, 0.30, 0.95))
_NO_SHEEN = 1.0


def _scatter(path, salt):
    """A number in [0, 1) that is the same for the same path, and unrelated between neighbours."""
    return (np.round(np.abs(path).sum(), 3) * (37.7 + 11.3 * salt)) % 1


def lock(path, width, thickness=0.5, root=0.5, taper=0.6, outwards=None, sides=8):
    """A lock that swells from `root` times its half `width` and narrows to a tip from `taper` of the way along."""
    along = distances_along(path) / distances_along(path)[-1]
    swell = root + (1 - root) * np.sin(np.minimum(along / 0.3, 1) * np.pi / 2)
    radii = width * (swell * (1 - np.clip((along - taper) / (1 - taper), 0, 1) ** 1.9) + 0.02)
    if outwards is None:
        hanging = smoothstep(0.0, -1.0, path[:, 1:2])
        outwards = unit(path * np.where(path[:, 1:2] < 0, (1, 0, 1), 1)) * (1 - hanging * (0.4, 0, 1))
        outwards = outwards + hanging * (0, 0, 0.8)
    mesh = tube(path, radii, sides, flatten=thickness, up=outwards, caps=False)

    across = np.tile(np.cos(np.arange(sides + 1) * 2 * np.pi / sides), len(path))
    lean = np.repeat(unit(np.gradient(path, axis=0)) @ _HALF_VECTOR, sides + 1)
    uvs = np.column_stack([across * width * 0.9 + _scatter(path, 0), lean])
    shade = (0.84 + 0.16 * _scatter(path, 1)) * (0.80 + 0.20 * smoothstep(0, 0.45, np.repeat(along, sides + 1)))
    return replace(mesh, uvs=uvs).painted(shade[:, None] ** (1, 1.1, 1.1))


def route(scalp=(), loose=(), side=1):
    """Control points: first (azimuth, elevation, lift) over the scalp, then (x, y, z). `side` -1 mirrors them."""
    parts = ([on_scalp(scalp)] if len(scalp) else []) + ([np.array(loose, float)] if len(loose) else [])
    return np.concatenate(parts) * (side, 1, 1)


def fan(routes, count, samples=22, tip_detail=1.0):
    """`count` paths spread evenly from the first of some routes of equal length to the last.

    A `tip_detail` above 1 crowds the samples towards the tips.
    """
    stations = np.rint(399 * (1 - np.linspace(1, 0, samples) ** tip_detail)).astype(int)
    return [spline(points, 400)[stations] for points in spline(routes, count)]


def waved(path, size, wavelength=1.3, start=-0.3, phase=0.0):
    """The path set in waves below the height `start`."""
    x, y, _ = path.T
    angle = 2 * np.pi * (start - y) / wavelength + phase
    strength = size * smoothstep(start, start - 0.6, y)
    return path + np.column_stack([np.sign(x[-1]) * np.sin(angle), 0 * y, 0.8 * np.cos(angle)]) * strength[:, None]


def cap():
    """The dark hair that lies on the skull under the locks."""
    azimuth, up = np.meshgrid(np.linspace(-180, 180, 41), np.linspace(0, 1, 7))
    hairline = np.interp(np.abs(azimuth), (0, 18, 36, 58, 72, 82, 95, 110, 180),
                         (57, 57, 52, 40, 22, 2, 0, -38, -52))
    rows = np.stack([azimuth, hairline + (89.5 - hairline) * up, np.where(up > 0, 0.06, -0.01)], axis=-1)
    mesh = grid_surface(on_scalp(rows.reshape(-1, 3)).reshape(rows.shape))
    return replace(mesh, uvs=mesh.uvs * (6, 0) + (0, _NO_SHEEN)).painted((0.6, 0.56, 0.56))


def filling(centre, radii):
    """A dark mass that keeps the background from showing between locks."""
    mesh = sphere(np.array(radii), 12, 8).moved(*centre)
    return replace(mesh, uvs=mesh.uvs * (4, 0) + (0, _NO_SHEEN)).painted((0.55, 0.5, 0.5))


def _frames(path):
    tangents = unit(np.gradient(path, axis=0))
    across = unit(np.cross(tangents, (0, 0, 1)))
    return across, np.cross(across, tangents)


def tail(points, girths, count=7, twist=0.5, samples=24):
    """A bunch of locks that wind `twist` turns round a path, and end at different lengths."""
    locks = []
    for index in range(count):
        length = 1 - 0.22 * (index * 0.618 % 1)
        along = np.linspace(0, length, samples)
        dense = spline(np.column_stack([points, girths]), 200)[(along * 199).astype(int)]
        path, girth = dense[:, :3], dense[:, 3:]
        across, front = _frames(path)
        angle = 2 * np.pi * (index / count + twist * along)[:, None]
        outwards = across * np.cos(angle) + front * np.sin(angle)
        locks.append(lock(path + outwards * girth * 0.62, max(girths) * 0.62, 0.7, root=0.35, taper=0.5,
                          outwards=outwards, sides=7))
    return merge(locks)


def bun(radius, count=7):
    """Locks swirled into a ball about the origin, gathered below."""
    along = np.linspace(0, 1, 15)
    locks = [filling((0, 0, 0), (radius * 0.85, radius * 0.86, radius * 0.85))]
    for index in range(count):
        azimuth, elevation = 2 * np.pi * (index / count + 0.36 * along), np.radians(-55 + 142 * along)
        outwards = np.column_stack([np.sin(azimuth) * np.cos(elevation), np.sin(elevation),
                                    np.cos(azimuth) * np.cos(elevation)])
        locks.append(lock(outwards * radius * (0.86, 0.82, 0.86) + 0.001 * index, radius * 0.40, 0.55, root=0.7,
                          taper=0.7, outwards=outwards, sides=7))
    return merge(locks)


def braid(points, width, links):
    """A plait that narrows along a path: plump locks that cross from either side into the middle."""
    spine = spline(points, 200)
    across, front = _frames(spine)
    locks = []
    for index in range(links):
        along = np.linspace(0, 1, 9)
        stations = (199 * (index + 2.6 * along) / (links + 1.6)).astype(int)
        size = width * (1 - 0.42 * index / links)
        sideways = (-1) ** index * np.interp(along, (0, 0.25, 0.5, 1), (0.25, 0.60, 0.45, -0.35))
        rise = np.sin(np.pi * along) * 0.55 - 0.25
        path = spine[stations] + size * (across[stations] * sideways[:, None] + front[stations] * rise[:, None])
        locks.append(lock(path, size * 0.56, 0.75, root=0.6, taper=0.55, outwards=front[stations], sides=7))
    return merge(locks)


def tendril(side, length=1.0):
    """A loose curl that falls from the temple, in front of the ear."""
    points = route([(56, 40, 0.02), (67, 21, 0.03)],
                   [(0.875, 0.02, 0.43), (0.865, -0.30 * length, 0.48), (0.885, -0.58 * length, 0.47),
                    (0.80, -0.82 * length, 0.47), (0.83, -1.02 * length, 0.46)], side)
    return lock(spline(points, 24), 0.066, 0.6, taper=0.3, outwards=(0.5 * side, 0, 1), sides=6)


def ringlet(top, length, radius, turns=3.4):
    """A corkscrew curl that hangs from a point."""
    along = np.linspace(0, 1, 52)
    angle = 2 * np.pi * turns * along
    outwards = np.column_stack([np.sin(angle), 0 * angle, -np.cos(angle)])
    path = top + outwards * (radius * (1 - 0.45 * along))[:, None] - np.outer(along, (0, length, 0))
    return lock(path, 0.36 * length / turns, 0.62, root=0.5, taper=0.72, outwards=outwards, sides=7)


def dyed(mesh, root_colour, tip_colour, start=0.3, end=-1.6):
    """Shaded from one colour at the height `start` to another at `end`."""
    tint = mesh.painted(root_colour).painted(tip_colour, smoothstep(start, end, mesh.positions[:, 1]))
    return mesh.painted(mesh.colours[:, :3] * tint.colours[:, :3])
