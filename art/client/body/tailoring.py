"""Cutting garments from the figure. A pattern is a value for each of its vertices, positive where there is cloth."""

import numpy as np
from scipy.ndimage import gaussian_filter1d

from client.body.figure import figure
from kit.curves import evenly_spaced
from kit.mesh import Mesh
from kit.shapes import grid_surface, tube
from kit.vectors import smoothstep, unit


def _coordinates():
    return figure().mesh.positions.T


def above(height):
    """The trunk and legs above a height, and the whole of the arms."""
    return np.where(figure().sleeve > 0, 1.0, _coordinates()[1] - height)


def below(height):
    """The trunk and legs below a height."""
    return np.where(figure().sleeve > 0, -1.0, height - _coordinates()[1])


def sleeves(reach):
    """Everything but the arms beyond `reach` from the shoulder."""
    return reach - figure().sleeve


def neckline(half_width, depth, roundness=2.0):
    """Leaves out an opening round the neck: a V at `roundness` 1, a scoop at 2, squarer above."""
    x, y, z = _coordinates()
    drop = np.maximum(1.462 - y, 0) / (0.03 + (depth - 0.03) * smoothstep(-0.05, 0.0, z))
    return 0.1 * (((np.abs(x) / half_width) ** roundness + drop**roundness) ** (1 / roundness) - 1)


def sweetheart():
    """A strapless top that arches over the bust."""
    x, y, _ = _coordinates()
    return np.minimum(1.312 + 0.034 * np.sin(np.pi * np.minimum(np.abs(x) / 0.135, 1) ** 0.8) - y, sleeves(-0.005))


def garment(*patterns, ease=0.005):
    """The part of the figure that is inside all the patterns, standing `ease` off the skin.

    `ease` may hold a value for each vertex of the figure, which is how sleeves are puffed and trousers flared.
    """
    body = figure()
    eased = body.mesh.deformed(lambda points: points + body.mesh.normals * np.reshape(ease, (-1, 1)))
    rows = np.column_stack([eased.positions, eased.normals, body.influence])
    rows, triangles = _cut(rows, eased.triangles, np.min(patterns, axis=0))
    x, y, z, sideways = rows[:, :4].T
    # The print is laid on from the front, and carried round the sides so that it does not smear there.
    uvs = np.column_stack([x + 0.75 * sideways**3 * (0.025 - z), -y])
    cloth = Mesh(rows[:, :3], triangles, unit(rows[:, 3:6]), uvs)
    return cloth.weighted(rows[:, 6:]).subset(slice(None))


def _cut(rows, triangles, pattern):
    """Splits the triangles that the pattern's zero line crosses, and drops what lies outside it."""
    rows, crossings, kept = list(rows), {}, []
    is_inside = pattern > 0

    def crossing(a, b):
        edge = (min(a, b), max(a, b))
        if edge not in crossings:
            crossings[edge] = len(rows)
            rows.append(rows[a] + (rows[b] - rows[a]) * np.clip(pattern[a] / (pattern[a] - pattern[b]), 0.02, 0.98))
        return crossings[edge]

    for triangle in triangles[is_inside[triangles].any(axis=1)]:
        outline = []
        for a, b in zip(triangle, np.roll(triangle, -1)):
            if is_inside[a]:
                outline.append(a)
            if is_inside[a] != is_inside[b]:
                outline.append(crossing(a, b))
        kept += [(outline[0], outline[k], outline[k + 1]) for k in range(1, len(outline) - 1)]
    return np.array(rows), np.array(kept)


def puff(centre, length, fullness):
    """Extra ease for the sleeves, greatest at the reach `centre`."""
    return fullness * np.sqrt(np.clip(1 - ((figure().sleeve - centre) / length) ** 2, 0, 1)) ** 1.5


class Edge:
    """A closed edge of a garment."""

    def __init__(self, points, normals):
        self._rows = np.column_stack([points, normals])
        self.middle = points.mean(axis=0)

    def sampled(self, count):
        """Evenly spaced points and their normals, with the corners of the mesh smoothed away."""
        even = evenly_spaced(np.concatenate([self._rows, self._rows[:1]]), count * 4 + 1)[:-1]
        even = gaussian_filter1d(even, 1.5, axis=0, mode="wrap")[::4]
        return even[:, :3], unit(even[:, 3:])

    def piping(self, radius, count=14, sides=5, flatten=1.0):
        """A rolled edge; with `flatten` below 1, a band."""
        points, normals = self.sampled(count)
        return tube(points, radius, sides, closed=True, flatten=flatten, up=normals)

    def frill(self, width, scallops, flare=0.006, outwards=False):
        """A scalloped ruffle that lies back over the garment, or continues it `outwards`."""
        points, normals = self.sampled(scallops * 4)
        inwards = unit(np.cross(normals, np.roll(points, -1, axis=0) - np.roll(points, 1, axis=0)))
        across = -inwards if outwards else inwards
        lobe = np.tile([0.0, 0.8, 1.0, 0.8], scallops)[:, None]
        rows = [points + normals * 0.001,
                points + across * width * 0.45 + normals * flare * (0.6 + 0.4 * lobe),
                points + across * width * (0.68 + 0.32 * lobe) + normals * flare * (0.3 + 0.8 * lobe)]
        return grid_surface(rows[::-1] if outwards else rows, closed=True)


def edges(cloth):
    """The garment's edges, the highest first."""
    directed = {(a, b) for triangle in cloth.triangles.tolist() for a, b in zip(triangle, triangle[1:] + triangle[:1])}
    following = {a: b for a, b in sorted(directed) if (b, a) not in directed}
    found = []
    while following:
        loop, vertex = [], min(following)
        while vertex in following:
            loop.append(vertex)
            vertex = following.pop(vertex)
        found.append(Edge(cloth.positions[loop], cloth.normals[loop]))
    return sorted(found, key=lambda edge: -round(edge.middle[1], 4))


def cuffs(cloth):
    """The edges round the arms."""
    return [edge for edge in edges(cloth) if abs(edge.middle[0]) > 0.12]
