"""Ambient occlusion by casting rays through Blender's bounding-volume tree."""

import numpy as np
from mathutils.bvhtree import BVHTree

from kit.mesh import merge
from kit.vectors import unit


class Occluder:
    """Meshes that keep light away."""

    def __init__(self, meshes):
        whole = merge(meshes)
        self._tree = BVHTree.FromPolygons(whole.positions.tolist(), whole.triangles.tolist(), all_triangles=True)

    def openness(self, points, normals, reach, rays=48):
        """How much sky each point sees, from 0 to 1. A hit counts for less the nearer it is to `reach` away."""
        fan = _cosine_fan(rays)
        cast = self._tree.ray_cast
        result = np.empty(len(points))
        for index, (point, normal) in enumerate(zip(points, normals)):
            tangent = unit(np.cross(normal, (1, 0, 0) if abs(normal[0]) < 0.9 else (0, 1, 0)))
            directions = fan @ np.array([tangent, np.cross(normal, tangent), normal])
            origin = (point + normal * reach * 0.01).tolist()
            distances = (cast(origin, direction, reach)[3] for direction in directions.tolist())
            result[index] = 1 - sum(1 - (hit / reach) ** 2 for hit in distances if hit is not None) / rays
        return result


def _cosine_fan(count):
    """Directions about +z on a golden-angle spiral: evenly spread with no randomness."""
    index = np.arange(count)
    radius = np.sqrt((index + 0.5) / count)
    angle = index * np.pi * (3 - np.sqrt(5))
    return np.stack([radius * np.cos(angle), radius * np.sin(angle), np.sqrt(1 - radius ** 2)], axis=1)


def bake_occlusion(meshes, reach, others=(), rays=48, strength=1.0):
    """The meshes with the shade that they and `others` throw on them in their colours' alpha."""
    occluder = Occluder([*meshes, *others])
    return [mesh.occluded(1 - strength * (1 - occluder.openness(mesh.positions, mesh.normals, reach, rays)))
            for mesh in meshes]
