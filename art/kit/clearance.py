"""How far a surface may move before it meets another that lies close over or under it, as cloth over skin does."""

from dataclasses import dataclass

import numpy as np
from scipy.sparse import coo_matrix, csr_matrix
from scipy.sparse.csgraph import connected_components
from scipy.spatial import cKDTree

# A surface further away than this is not close: a fold never moves anything that far.
_REACH = 0.02
# Points are spread over each triangle this far apart, or as near as this many rows of them to a side come.
_SPACING, _MOST_DIVISIONS = 0.004, 8
# How many of the nearest points are looked at to find one that lies over or under, of another piece.
_NEAREST = 12
# Surfaces lie over each other where they face the same way; beads side by side, or an arm against the waist, do not.
_ALIKE = 0.5


@dataclass(eq=False)
class Layer:
    """A mesh in each of a list of poses, all layers in the same poses in the same order."""

    poses: list  # (positions, normals) for each pose.
    pieces: np.ndarray  # For each vertex, which of the mesh's separate pieces it belongs to.
    # Points spread over its triangles, as weights of their corners, since the vertices of a smooth skin lie far apart.
    samples: csr_matrix
    sample_corners: np.ndarray  # The corners of the triangle that each point lies on.
    sample_pieces: np.ndarray

    @classmethod
    def of(cls, mesh, poses):
        labels = pieces(mesh)
        samples, corners = _spread(mesh)
        return cls(poses, labels, samples, corners, labels[corners[:, 0]])

    def surface(self, pose):
        positions, normals = self.poses[pose]
        normals = self.samples @ normals
        return self.samples @ positions, normals / np.maximum(np.linalg.norm(normals, axis=1, keepdims=True), 1e-12)


def pieces(mesh):
    """A label for each vertex: vertices that share a place or are linked by triangles share it."""
    _, place = np.unique(np.round(mesh.positions, 6) + 0.0, axis=0, return_inverse=True)
    place = place.ravel()
    corners = place[mesh.triangles]
    count = place.max() + 1
    links = coo_matrix((np.ones(corners.size), (corners.ravel(), np.roll(corners, 1, axis=1).ravel())),
                       shape=(count, count))
    return connected_components(links, directed=False)[1][place]


def _spread(mesh):
    """Points on a grid over each triangle, at most _SPACING apart, as a (points, vertices) matrix of weights; and the
    corners of the triangle of each."""
    a, b, c = (mesh.positions[mesh.triangles[:, corner]] for corner in range(3))
    longest = np.max([np.linalg.norm(b - a, axis=1), np.linalg.norm(c - b, axis=1), np.linalg.norm(a - c, axis=1)], 0)
    divisions = np.clip(np.ceil(longest / _SPACING), 1, _MOST_DIVISIONS).astype(int)
    rows, columns, weights, corners = [], [], [], []
    count = 0
    for division in np.unique(divisions):
        triangles = mesh.triangles[divisions == division]
        grid = np.array([(i, j, division - i - j) for i in range(division + 1) for j in range(division + 1 - i)])
        grid = grid / division
        points = len(triangles) * len(grid)
        rows.append(np.repeat(np.arange(count, count + points), 3))
        columns.append(np.repeat(triangles, len(grid), axis=0).ravel())
        weights.append(np.tile(grid, (len(triangles), 1)).ravel())
        corners.append(np.repeat(triangles, len(grid), axis=0))
        count += points
    matrix = coo_matrix((np.concatenate(weights), (np.concatenate(rows), np.concatenate(columns))),
                        shape=(count, len(mesh.positions)))
    return matrix.tocsr(), np.concatenate(corners)


def rooms(layers, others, share):
    """For each vertex of each layer, how far (inwards, outwards) its surface may move: `share` of the gap to the
    nearest point that faces the same way, on each of the layers that `others` names for it (by index) and on each
    other piece of its own, measured along that point's normal, over or under it; the least in any pose, and infinite
    where nothing is close. A vertex of another layer, as a knee under a skirt, likewise limits the corners of the
    triangle over or under it. Each fold of the surface keeps within it, and one of the other surface too, so that
    together they stay apart."""
    found_rooms = [np.full((len(layer.pieces), 2), np.inf) for layer in layers]
    for pose in range(len(layers[0].poses)):
        surfaces = [layer.surface(pose) for layer in layers]
        trees = [cKDTree(points) for points, _ in surfaces]
        for index, layer in enumerate(layers):
            positions, facing = layer.poses[pose]
            inwards, outwards = found_rooms[index].T
            count = len(positions)
            for other in [index, *others[index]]:
                points, normals = surfaces[other]
                nearest = trees[other].query(positions, k=_NEAREST, distance_upper_bound=_REACH)[1]
                is_close = nearest < len(points)
                nearest = np.minimum(nearest, len(points) - 1)
                is_close &= (normals[nearest] * facing[:, None]).sum(axis=-1) > _ALIKE
                if other == index:
                    is_close &= layer.sample_pieces[nearest] != layer.pieces[:, None]
                found = is_close.any(axis=1)
                first = nearest[np.arange(count), is_close.argmax(axis=1)][found]
                gap = ((positions[found] - points[first]) * normals[first]).sum(axis=1)
                inwards[found] = np.minimum(inwards[found], share * np.where(gap >= 0, gap, np.inf))
                outwards[found] = np.minimum(outwards[found], share * np.where(gap < 0, -gap, np.inf))
                if other == index:
                    continue
                # And from the other's vertices, where its bumps are, to this one's triangles.
                vertices, turned = layers[other].poses[pose]
                nearest = trees[index].query(vertices, k=_NEAREST, distance_upper_bound=_REACH)[1]
                own_points, own_normals = surfaces[index]
                is_close = nearest < len(own_points)
                nearest = np.minimum(nearest, len(own_points) - 1)
                is_close &= (own_normals[nearest] * turned[:, None]).sum(axis=-1) > _ALIKE
                found = is_close.any(axis=1)
                first = nearest[np.arange(len(vertices)), is_close.argmax(axis=1)][found]
                gap = ((own_points[first] - vertices[found]) * turned[found]).sum(axis=1)
                corners = layer.sample_corners[first]
                np.minimum.at(inwards, corners, share * np.where(gap >= 0, gap, np.inf)[:, None])
                np.minimum.at(outwards, corners, share * np.where(gap < 0, -gap, np.inf)[:, None])
    return found_rooms
