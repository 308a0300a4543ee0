"""Studio pictures of finished meshes (see kit.finish), for icons."""

import numpy as np
from mathutils.bvhtree import BVHTree
from PIL import Image

from kit.vectors import smoothstep, unit

_KEY_LIGHT = unit((-0.45, 0.6, 0.66))
_SUPERSAMPLING = 3


def photograph(mesh, size):
    """The square from -1 to 1 seen from +z, as a picture `size` pixels wide on a transparent ground."""
    samples = size * _SUPERSAMPLING
    pixels, triangles, points = _cast(mesh, samples)
    corners = mesh.triangles[triangles]
    weights = _barycentric(mesh.positions[corners], points)
    normals, colours, finishes = ((values[corners] * weights[..., None]).sum(axis=1)
                                  for values in (mesh.normals, mesh.colours, mesh.uvs))
    picture = np.zeros((samples * samples, 4))
    picture[pixels, :3] = np.clip(_shade(unit(normals), colours, finishes), 0, 1) ** (1 / 2.2)
    picture[pixels, 3] = 1
    large = Image.fromarray(np.rint(picture * 255).astype(np.uint8).reshape(samples, samples, 4))
    return large.resize((size, size), Image.BOX)


def _cast(mesh, samples):
    tree = BVHTree.FromPolygons(mesh.positions.tolist(), mesh.triangles.tolist(), all_triangles=True)
    steps = ((np.arange(samples) + 0.5) / samples * 2 - 1).tolist()
    hits = []
    for row, y in enumerate(reversed(steps)):
        for column, x in enumerate(steps):
            point, _, triangle, _ = tree.ray_cast((x, y, 5), (0, 0, -1))
            if point is not None:
                hits.append((row * samples + column, triangle, point[:]))
    return (np.array(values) for values in zip(*hits))


def _barycentric(corners, points):
    spokes = corners - points[:, None]
    areas = np.linalg.norm(np.cross(np.roll(spokes, -1, axis=1), np.roll(spokes, -2, axis=1)), axis=2)
    return areas / areas.sum(axis=1, keepdims=True)


def _shade(normals, colours, finishes):
    albedo, openness = colours[:, :3], colours[:, 3:]
    gloss, metalness = finishes[:, :1], np.clip(finishes[:, 1:] * 2 - 1, 0, 1)
    facing = (normals @ _KEY_LIGHT)[:, None]
    diffuse = albedo * ((0.46, 0.36, 0.46) + np.clip(facing * 0.75 + 0.25, 0, 1) * (0.66, 0.74, 0.62))
    bands = 0.5 + 0.5 * np.cos((facing - 0.85) * 6.5)
    mirrored = albedo * (albedo * 0.42 + bands * 0.75)
    highlight = smoothstep(0.93, 0.985, normals @ unit(_KEY_LIGHT + (0, 0, 1)))[:, None] * gloss * 0.6
    rim = (1 - np.abs(normals[:, 2:])) ** 3 * (0.22, 0.17, 0.2)
    return (diffuse + (mirrored - diffuse) * metalness + highlight + rim) * (0.45 + 0.55 * openness)
