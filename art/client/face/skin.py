"""The skin of the head: rings of quads round the eyes and the mouth, and triangles everywhere else."""

from dataclasses import replace

import numpy as np
from mathutils import Vector, geometry

from client.face import eyelids, mouth
from client.face.fields import bump, surface_along
from client.face.landmarks import texture_coordinates
from client.face.poses import ASLEEP
from client.face.surface import head, head_normals, on_face
from kit.mesh import Mesh, merge
from kit.occlusion import Occluder
from kit.vectors import smoothstep, unit

# Where parts that the front projection cannot serve take their colour: a corner that is always plain skin.
PLAIN_SKIN_UV = (0.01, 0.99)


def _patches(pose):
    """Ring arrays whose columns run anticlockwise in the front view."""
    return [eyelids.eye_rings(pose.right), eyelids.eye_rings(pose.left)[:, ::-1] * (-1, 1, 1),
            mouth.mouth_rings(pose.mouth)]


def _spread_on_head(count):
    index = np.arange(count) + 0.5
    z = 1 - 2 * index / count
    angle = index * np.pi * (3 - np.sqrt(5))
    directions = np.column_stack([np.sqrt(1 - z * z) * np.cos(angle), np.sqrt(1 - z * z) * np.sin(angle), z])
    return surface_along(head, np.zeros(3), directions)


def _encloses(outline, points):
    """Whether points on the front of the head lie inside the outline, as seen from the front."""
    inside = np.zeros(len(points), bool)
    x, y, z = points.T
    for a, b in zip(outline, np.roll(outline, 1, axis=0)):
        crossing = a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1] + 1e-12)
        inside ^= ((a[1] > y) != (b[1] > y)) & (x < crossing)
    return inside & (z > 0)


def _scatter(rims):
    """The vertices between the patches: dense on the nose, sparse under the hair."""
    def from_nose(points):
        return np.hypot(points[:, 0] / 0.17, (points[:, 1] + 0.39) / 0.16) + (points[:, 2] < 0) * 9

    def is_shown(points, margin):
        return (points[:, 2] > -0.05 - margin) & (points[:, 1] < 0.70 + margin)

    fine, medium, coarse = (_spread_on_head(count) for count in (30000, 2900, 700))
    points = np.vstack([fine[from_nose(fine) < 1], medium[(from_nose(medium) > 1.12) & is_shown(medium, 0)],
                        coarse[~is_shown(coarse, 0.06)]])
    for rim in rims:
        gap = np.linalg.norm(points[:, None] - rim[None], axis=2).min(axis=1)
        points = points[(gap > 0.022) & ~_encloses(rim, points)]
    return points


def _ring_triangles(index):
    following = np.roll(index, -1, axis=1)
    a, b, c, d = index[:-1], index[1:], following[1:], following[:-1]
    return np.stack([a, b, c, a, c, d], axis=-1).reshape(-1, 3)


def _fill_triangles(positions, rims, scatter):
    """Joins the rims and the scattered vertices (all given as indices) into a closed surface with holes."""
    vertices = np.concatenate([*rims, scatter])
    directions = unit(positions[vertices])
    # The stereographic projection keeps angles, so triangles that are well shaped in it are so on the head.
    flat = directions[:, :2] / (1 + directions[:, 2:])
    starts = np.cumsum([0] + [len(rim) for rim in rims]).tolist()
    edges = [(start + i, start + (i + 1) % len(rim)) for start, rim in zip(starts, rims) for i in range(len(rim))]
    _, _, faces, sources, _, _ = geometry.delaunay_2d_cdt([Vector(point) for point in flat], edges, [], 0, 1e-7)
    triangles = np.array([[vertices[sources[corner][0]] for corner in face] for face in faces])

    sides = {(a, b) for triangle in triangles.tolist() for a, b in zip(triangle, triangle[1:] + triangle[:1])}
    following = {b: a for a, b in sorted(sides) if (b, a) not in sides}
    hull = [min(following)]
    while following[hull[-1]] != hull[0]:
        hull.append(following[hull[-1]])
    back_cap = [(hull[0], b, c) for b, c in zip(hull[1:], hull[2:])]

    for rim in rims:
        is_hole = np.isin(triangles, rim).all(axis=1) & _encloses(positions[rim], positions[triangles].mean(axis=1))
        triangles = triangles[~is_hole]
    return np.vstack([triangles, back_cap])


def _relaxed(values, triangles, rounds):
    """Per-vertex values averaged with their neighbours'."""
    corners = triangles.ravel()
    for _ in range(rounds):
        sums = np.bincount(corners, np.repeat(values[triangles].mean(axis=1), 3), len(values))
        values = sums / np.bincount(corners, minlength=len(values))
    return values


class Skin:
    """Lays the vertices out once; `posed` then moves them."""

    def __init__(self, shadow_casters):
        patches = _patches(ASLEEP)
        self._scatter = _scatter([patch[-1] for patch in patches])
        rest = self._positions(ASLEEP)
        starts = np.cumsum([0] + [patch[..., 0].size for patch in patches])
        self._rings = [start + np.arange(patch[..., 0].size).reshape(patch.shape[:2])
                       for start, patch in zip(starts, patches)]
        fill = _fill_triangles(rest, [rings[-1] for rings in self._rings], np.arange(starts[-1], len(rest)))
        self._triangles = np.vstack([*map(_ring_triangles, self._rings), fill])
        self._is_behind = rest[self._triangles][..., 2].max(axis=1) < 0.05

        asleep = Mesh(rest, self._triangles, self._mesh_normals(rest))
        # The implicit surface knows its normals better than the triangles do, wherever the skin lies on it.
        on_surface = np.ones(len(rest))
        on_surface[self._rings[2][:-2]] = 0
        self._normal_correction = (head_normals(rest) - asleep.normals) * on_surface[:, None]
        self._uvs = self._texture_coordinates(rest)
        self._colours = self._shade(replace(asleep, normals=unit(asleep.normals + self._normal_correction)),
                                    shadow_casters)

    def posed(self, pose):
        positions = self._positions(pose)
        normals = unit(self._mesh_normals(positions) + self._normal_correction)
        whole = Mesh(positions, self._triangles, normals, self._uvs, self._colours)
        back = whole.subset(self._is_behind)
        back.uvs = np.tile(PLAIN_SKIN_UV, (len(back.positions), 1))
        return merge([whole.subset(~self._is_behind), back])

    def _positions(self, pose):
        scatter = self._scatter.copy()
        slide = mouth.skin_slide(pose.mouth, scatter[:, :2]) * smoothstep(0.45, 0.7, scatter[:, 2:])
        moves = np.abs(slide).max(axis=1) > 0
        xy = scatter[moves, :2]
        scatter[moves] += on_face(xy + slide[moves]) - on_face(xy)
        scatter += mouth.flesh_shift(pose.mouth, scatter)
        right, left, lips = (patch.reshape(-1, 3) for patch in _patches(pose))
        eyes = np.vstack([right, left])
        return np.vstack([eyes + mouth.flesh_shift(pose.mouth, eyes), lips, scatter])

    def _mesh_normals(self, positions):
        """Not welded by place, as shut lids and lips touch; the rims inside the eyes do not bend the lids' edges."""
        rims = np.concatenate([rings[0] for rings in self._rings[:2]])
        triangles = self._triangles[~np.isin(self._triangles, rims).any(axis=1)]
        a, b, c = positions[triangles].transpose(1, 0, 2)
        sums = np.zeros_like(positions)
        np.add.at(sums, triangles, np.cross(b - a, c - a)[:, None])
        for rings in self._rings[:2]:
            sums[rings[0]] = sums[rings[1]]
        return unit(sums)

    def _texture_coordinates(self, rest):
        """The cavity takes the seam's, so that a brush between parted lips still paints them."""
        uvs = texture_coordinates(rest)
        lips = self._rings[2]
        uvs[lips[:mouth.CAVITY_RINGS]] = uvs[lips[mouth.CAVITY_RINGS]]
        return uvs

    def _shade(self, asleep, shadow_casters):
        openness = Occluder([asleep, *shadow_casters]).openness(asleep.positions, asleep.normals, 0.7, rays=96)
        for rings in self._rings[:2]:
            openness[rings[:4]] = openness[rings[4]]
        lips = self._rings[2]
        openness[lips[:mouth.CAVITY_RINGS + 3]] = np.array([0.3, 0.3, 0.3, 0.3, 0.45, 0.7])[:, None]
        x, y, z = asleep.positions.T
        # The hair is another model, so its shade on the temples and the neck's under the jaw are put in by hand.
        under_hair = 0.22 * smoothstep(0.62, 0.10, z) * smoothstep(-0.9, -0.3, y) + 0.2 * smoothstep(0.5, 0.9, y)
        under_jaw = 0.3 * bump(x, 0, 0.5) * smoothstep(0.55, 0.15, z) * (y < -0.6)
        jaw_line = 0.30 * smoothstep(-0.55, -1.0, asleep.normals[:, 1]) * smoothstep(-0.75, -0.9, y)
        by_hand = (1 - under_hair) * (1 - under_jaw) * (1 - jaw_line)
        shaded = asleep.occluded(_relaxed(openness, self._triangles, 3) * by_hand)
        shaded.colours[lips[:mouth.CAVITY_RINGS - 1]] = (0.16, 0.03, 0.05, 0.0)
        shaded.colours[lips[mouth.CAVITY_RINGS - 1]] = (0.55, 0.25, 0.30, 0.2)
        return shaded.colours
