"""The triangle mesh that all models are made of."""

from dataclasses import dataclass, field, replace

import numpy as np

from kit.palette import linear
from kit.vectors import affine, quaternion, unit


@dataclass(eq=False)
class Mesh:
    """Anticlockwise triangles over per-vertex arrays. Methods leave the mesh alone and return a changed one."""

    positions: np.ndarray
    triangles: np.ndarray
    normals: np.ndarray = None  # Smooth normals when left out.
    uvs: np.ndarray = None  # As in glTF and SVG: v = 0 is the top of the picture.
    colours: np.ndarray = None  # Linear albedo, and in alpha the occlusion (1 = open). White when left out.
    joints: np.ndarray = None  # Four indices into the skin's joints.
    weights: np.ndarray = None  # Four weights.
    morphs: dict = field(default_factory=dict)  # Name -> (position offsets, normal offsets).
    material: str = None  # The stem of a file in assets/materials/.

    def __post_init__(self):
        self.positions = np.asarray(self.positions, float).reshape(-1, 3)
        self.triangles = np.asarray(self.triangles, int).reshape(-1, 3)
        if self.normals is None:
            self.normals = smooth_normals(self.positions, self.triangles)
        if self.colours is None:
            self.colours = np.ones((len(self.positions), 4))

    def transformed(self, matrix):
        """Under a 4x4 matrix. One that mirrors keeps the outside out."""
        basis = matrix[:3, :3]
        normal_basis = np.linalg.inv(basis)
        normals = unit(self.normals @ normal_basis)
        morphs = {name: (moves @ basis.T, unit((self.normals + turns) @ normal_basis) - normals)
                  for name, (moves, turns) in self.morphs.items()}
        triangles = self.triangles if np.linalg.det(basis) > 0 else self.triangles[:, ::-1]
        return replace(self, positions=self.positions @ basis.T + matrix[:3, 3], normals=normals,
                       triangles=triangles, morphs=morphs)

    def moved(self, x=0.0, y=0.0, z=0.0):
        return self.transformed(affine(translation=(x, y, z)))

    def rotated(self, x=0.0, y=0.0, z=0.0):
        """Turned about the origin, in degrees: about z, then x, then y."""
        return self.transformed(affine(rotation=quaternion(x, y, z)))

    def scaled(self, *factors):
        """Scaled about the origin by one factor or by three."""
        return self.transformed(affine(scale=factors))

    def with_mirror_image(self):
        """Together with its reflection across x = 0."""
        return merge([self, self.scaled(-1, 1, 1)])

    def flipped(self):
        """Inside out."""
        morphs = {name: (moves, -turns) for name, (moves, turns) in self.morphs.items()}
        return replace(self, triangles=self.triangles[:, ::-1], normals=-self.normals, morphs=morphs)

    def deformed(self, function):
        """With the positions passed through `function` and the normals smoothed anew."""
        return replace(self, positions=function(self.positions.copy()), normals=None)

    def faceted(self):
        """With vertices of its own for every triangle, so that each is shaded flat."""
        separate = self._with_vertices(self.triangles.ravel(), np.arange(self.triangles.size))
        return replace(separate, normals=np.repeat(unit(_face_normals(self.positions, self.triangles)), 3, axis=0))

    def subset(self, keep):
        """Only the triangles that the mask or index array `keep` picks, without the vertices left unused."""
        used, triangles = np.unique(self.triangles[keep], return_inverse=True)
        return self._with_vertices(used, triangles)

    def painted(self, colour, amount=1.0):
        """Blended towards a hex or linear colour. Either argument may hold one value for each vertex."""
        colours = self.colours.copy()
        colours[:, :3] += (linear(colour) - colours[:, :3]) * np.reshape(amount, (-1, 1))
        return replace(self, colours=colours)

    def occluded(self, openness):
        """With its occlusion channel multiplied by `openness`."""
        colours = self.colours.copy()
        colours[:, 3] *= openness
        return replace(self, colours=colours)

    def with_material(self, material):
        return replace(self, material=material)

    def with_morph(self, name, posed):
        """With a morph target that leads to `posed`, a mesh of the same vertices in other places."""
        offsets = (posed.positions - self.positions, posed.normals - self.normals)
        return replace(self, morphs={**self.morphs, name: offsets})

    def bound_to(self, joint):
        """Following one joint of the skin rigidly."""
        rows = (len(self.positions), 1)
        return replace(self, joints=np.tile([joint, 0, 0, 0], rows), weights=np.tile([1.0, 0, 0, 0], rows))

    def weighted(self, influence):
        """Skinned by a (vertices, joints) table, of which each vertex keeps its four strongest entries."""
        influence = np.pad(influence, ((0, 0), (0, 3)))
        joints = np.argsort(-influence, axis=1, kind="stable")[:, :4]
        weights = np.take_along_axis(influence, joints, axis=1)
        return replace(self, joints=joints, weights=weights / weights.sum(axis=1, keepdims=True))

    def _with_vertices(self, indices, triangles):
        arrays = {name: getattr(self, name)[indices] for name in _VERTEX_ARRAYS if getattr(self, name) is not None}
        morphs = {name: (moves[indices], turns[indices]) for name, (moves, turns) in self.morphs.items()}
        return replace(self, triangles=triangles, morphs=morphs, **arrays)


_VERTEX_ARRAYS = {"positions": 3, "normals": 3, "uvs": 2, "colours": 4, "joints": 4, "weights": 4}


def _face_normals(positions, triangles):
    """As long as twice each triangle's area."""
    a, b, c = (positions[triangles[:, corner]] for corner in range(3))
    return np.cross(b - a, c - a)


def smooth_normals(positions, triangles):
    """Area-weighted normals. Vertices in the same place share one, which hides seams and poles."""
    _, place = np.unique(np.round(positions, 7) + 0.0, axis=0, return_inverse=True)
    sums = np.zeros((len(positions), 3))
    np.add.at(sums, place[triangles], _face_normals(positions, triangles)[:, None, :])
    normals = unit(sums[place])
    normals[np.linalg.norm(normals, axis=1) < 0.5] = (0, 0, 1)
    return normals


def merge(meshes):
    """One mesh, of the first one's material. Arrays and morphs that only some have are zero for the others."""
    meshes = list(meshes)
    starts = np.cumsum([0] + [len(mesh.positions) for mesh in meshes])

    def joined(arrays, width):
        return np.concatenate([np.zeros((len(mesh.positions), width), int) if array is None else array
                               for mesh, array in zip(meshes, arrays)])

    arrays = {name: joined([getattr(mesh, name) for mesh in meshes], width)
              for name, width in _VERTEX_ARRAYS.items() if any(getattr(mesh, name) is not None for mesh in meshes)}
    morphs = {name: tuple(joined([mesh.morphs.get(name, (None, None))[half] for mesh in meshes], 3) for half in (0, 1))
              for name in morph_names(meshes)}
    triangles = np.concatenate([mesh.triangles + start for mesh, start in zip(meshes, starts)])
    return Mesh(triangles=triangles, morphs=morphs, material=meshes[0].material, **arrays)


def merge_by_material(meshes):
    """One mesh for each material, which is one draw call for each."""
    groups = {}
    for mesh in meshes:
        groups.setdefault(mesh.material, []).append(mesh)
    return [merge(group) for group in groups.values()]


def morph_names(meshes):
    """The morph targets of all the meshes, in order of first appearance."""
    return list(dict.fromkeys(name for mesh in meshes for name in mesh.morphs))
