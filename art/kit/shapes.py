"""Builders of smooth meshes. Each is white and has no material until it is given them."""

import numpy as np

from kit.curves import circle, in_plane
from kit.mesh import Mesh, merge
from kit.vectors import unit


def grid_surface(points, closed=False):
    """The surface through a (rows, columns, 3) array; `closed` joins the last column to the first.

    Seen from the front, columns run to the right and rows upwards. The texture covers it once, upright.
    """
    points = np.asarray(points, float)
    if closed:
        points = np.concatenate([points, points[:, :1]], axis=1)
    rows, columns = points.shape[:2]
    index = np.arange(rows * columns).reshape(rows, columns)
    a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
    triangles = np.stack([a, b, c, a, c, d], axis=-1).reshape(-1, 3)
    uvs = np.stack(np.meshgrid(np.linspace(0, 1, columns), np.linspace(1, 0, rows)), axis=-1).reshape(-1, 2)
    corners = points.reshape(-1, 3)[triangles]
    has_area = np.linalg.norm(corners - np.roll(corners, 1, axis=1), axis=2).min(axis=1) > 1e-8
    return Mesh(points, triangles[has_area], uvs=uvs)


def plane(width, height, columns=1, rows=1):
    """A rectangle about the origin, facing +z."""
    x, y = np.meshgrid(np.linspace(-width, width, columns + 1) / 2, np.linspace(-height, height, rows + 1) / 2)
    return grid_surface(np.stack([x, y, np.zeros_like(x)], axis=-1))


def lathe(profile, segments=16):
    """A (radius, y) profile, listed from the bottom up, turned about the y axis. Its seam is at the back."""
    radius, height = np.asarray(profile, float).T
    angles = np.linspace(-np.pi, np.pi, segments, endpoint=False)
    points = [np.outer(radius, np.sin(angles)), np.outer(height, np.ones(segments)), np.outer(radius, np.cos(angles))]
    return grid_surface(np.stack(points, axis=-1), closed=True)


def tube(path, radius, sides=8, closed=False, flatten=1.0, up=(0, 0, 1), caps=True):
    """A tube along `path` with domed ends, or a ring when `closed`.

    `radius` is one value or one for each point. The section is `flatten` times as thick along `up`, a direction
    that is carried along the path from its start (or given for every point).
    """
    path = np.asarray(path, float)
    radii = np.broadcast_to(radius, len(path)).astype(float)
    tangents = unit(np.roll(path, -1, axis=0) - np.roll(path, 1, axis=0) if closed else np.gradient(path, axis=0))
    ups = _carried_along(tangents, up) if np.ndim(up) == 1 else unit(np.cross(tangents, np.cross(up, tangents)))
    section = circle((1, flatten), sides)
    across = np.cross(ups, tangents)
    offsets = section[None, :, :1] * across[:, None] + section[None, :, 1:] * ups[:, None]
    rings = path[:, None] + radii[:, None, None] * offsets
    if closed:
        rings = np.concatenate([rings, rings[:1]])
    elif caps:
        tips = [np.tile(path[end] + way * 0.6 * radii[end] * tangents[end], (1, sides, 1))
                for end, way in ((0, -1), (-1, 1))]
        rings = np.concatenate([tips[0], rings, tips[1]])
    return grid_surface(rings, closed=True)


def _carried_along(tangents, up):
    up = np.asarray(up, float)
    if np.linalg.norm(np.cross(tangents[0], unit(up))) < 1e-3:
        up = np.roll(up, 1)
    ups = []
    for tangent in tangents:
        up = unit(up - tangent * (up @ tangent))
        ups.append(up)
    return np.array(ups)


def superellipsoid(radii, squareness=(1.0, 1.0), segments=16, rings=10):
    """An ellipsoid about the origin. The exponents (seen from the side, from above) make it boxier below 1."""
    def power(values, exponent):
        return np.sign(values) * np.round(np.abs(values), 12) ** exponent

    latitude = np.linspace(-np.pi / 2, np.pi / 2, rings + 1)[:, None]
    longitude = np.linspace(-np.pi, np.pi, segments, endpoint=False)[None, :]
    side, top = squareness
    girth = power(np.cos(latitude), side)
    points = np.broadcast_arrays(girth * power(np.sin(longitude), top), power(np.sin(latitude), side),
                                 girth * power(np.cos(longitude), top))
    return grid_surface(np.stack(points, axis=-1) * radii, closed=True)


def sphere(radius, segments=12, rings=8):
    """A ball, or with three radii an ellipsoid."""
    return superellipsoid(radius, segments=segments, rings=rings)


def rounded_box(size, radius, steps=1, spacing=None):
    """A box about the origin, with 2 * `steps` facets round each edge (one bevel when `steps` is 0).

    `spacing` divides the flat sides into cells of about that size, for occlusion to be baked into.
    """
    half = np.asarray(size, float) / 2
    radius = min(radius, half.min() * 0.98)
    core = half - radius

    def stations(axis):
        cells = max(1, round(2 * core[axis] / spacing)) if spacing else 1
        bend = core[axis] + radius * np.tan(np.linspace(0, np.pi / 4, steps + 1)[1:])
        return np.concatenate([-bend[::-1], np.linspace(-core[axis], core[axis], cells + 1), bend])

    if steps == 0:
        return _bevelled_box(core, radius)
    sides = []
    for axis in range(3):
        across, along = (axis + 1) % 3, (axis + 2) % 3
        points = np.zeros((len(stations(along)), len(stations(across)), 3))
        points[..., across], points[..., along] = np.meshgrid(stations(across), stations(along))
        points[..., axis] = half[axis]
        sides += [grid_surface(points), grid_surface(-points[::-1])]
    box = merge(sides)
    nearest = np.clip(box.positions, -core, core)
    normals = unit(box.positions - nearest)
    return Mesh(nearest + radius * normals, box.triangles, normals, box.uvs)


def _bevelled_box(core, radius):
    x, y = core[:2]
    corners = np.repeat([(x, y), (-x, y), (-x, -y), (x, -y)], 2, axis=0)
    outwards = np.array([(1, 0), (0, 1), (0, 1), (-1, 0), (-1, 0), (0, -1), (0, -1), (1, 0)])
    rim = corners + radius * outwards
    rings = [in_plane(corners, -core[2] - radius), in_plane(rim, -core[2]), in_plane(rim, core[2]),
             in_plane(corners, core[2] + radius)]
    sides = grid_surface(rings, closed=True)
    front = 3 * (len(corners) + 1)
    lids = [(0, 4, 2), (0, 6, 4), (front, front + 2, front + 4), (front, front + 4, front + 6)]
    normals = unit(sides.positions - np.clip(sides.positions, -core, core))
    return Mesh(sides.positions, np.concatenate([sides.triangles, lids]), normals, sides.uvs)


def polygon(outline):
    """The flat inside of an anticlockwise outline, facing +z, with the texture stretched over its bounds."""
    from mathutils.geometry import tessellate_polygon

    outline = np.asarray(outline, float)
    points = in_plane(outline)
    triangles = np.array(tessellate_polygon([points.tolist()]))
    a, b, c = (outline[triangles[:, corner]] for corner in range(3))
    clockwise = np.cross(b - a, c - a) < 0
    triangles[clockwise] = triangles[clockwise, ::-1]
    uvs = (outline - outline.min(axis=0)) / np.ptp(outline, axis=0) * (1, -1) + (0, 1)
    return Mesh(points, triangles, np.tile([0.0, 0, 1], (len(points), 1)), uvs)


def extrude(outline, depth, bevel=0.0, steps=2):
    """An anticlockwise xy outline made `depth` thick about z = 0, its edges rounded by `bevel`."""
    outline = np.asarray(outline, float)
    edges = unit(np.roll(outline, -1, axis=0) - outline)
    outwards = unit((edges + np.roll(edges, 1, axis=0))[:, ::-1] * (1, -1))
    quarter = np.linspace(0, np.pi / 2, steps + 1) if bevel else np.zeros(1)
    rings, normals = [], []
    for way, angles in ((-1, quarter[::-1]), (1, quarter)):
        for angle in angles:
            z = way * (depth / 2 - bevel * (1 - np.sin(angle)))
            rings.append(in_plane(outline - outwards * bevel * (1 - np.cos(angle)), z))
            ring_normals = in_plane(outwards * np.cos(angle), way * np.sin(angle))
            normals += [ring_normals, ring_normals[:1]]
    side = grid_surface(rings, closed=True)
    side.normals = np.concatenate(normals)
    lid = polygon(outline - outwards * bevel).moved(z=depth / 2)
    return merge([side, lid, lid.scaled(1, 1, -1)])


def pillow(outline, height, rings=3):
    """A dome rising towards +z from an anticlockwise outline that can be seen whole from the origin. It has no back."""
    angles = np.linspace(0, np.pi / 2, rings + 1)
    return grid_surface([in_plane(np.asarray(outline) * np.cos(angle), height * np.sin(angle)) for angle in angles],
                        closed=True)
