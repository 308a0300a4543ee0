"""Lighter meshes for things seen small, made by folding vertices into their neighbours.

Each step moves one vertex onto a neighbour and drops the triangles that close up, so every vertex that is left is one
of the mesh's own: its normal, texture coordinates, colour and occlusion, skin weights and morph offsets stay as they
were. The step that changes the shape least goes first, measured in the mesh at rest and in every one of its morph
targets, so that a blink or a smile still closes and curves as it did.

Vertices that share a place, as on either side of a texture seam, move together, so that no crack opens there.

A surface that lies close over another, as cloth over skin, may be given the room it has: how far each vertex's
surface may move inwards and outwards before it meets the other. No fold then moves the surface round a vertex that it
took further than that, in any pose, so that a tight sleeve still covers the arm when both are lighter.
"""

import heapq

import numpy as np

# An open edge holds the outline, such as a hem: moving across it counts this many times as much as moving off the surface.
_OUTLINE_WEIGHT = 4.0
# How much a change of colour, occlusion or skin weights counts, as a share of the length of the edge folded.
_ATTRIBUTE_WEIGHT = 0.5


def simplified(mesh, share, tolerance, poses=(), room=None):
    """The mesh with about `share` of its triangles, or more where dropping them would move its surface more than
    `tolerance` (in metres, as a root mean square over the neighbourhood, in the pose where it moves most). `poses` are
    its positions in poses of its skeleton, and `room`, for each vertex, how far (inwards, outwards) its surface may
    move in any of those poses and its morph targets, as kit.clearance measures it."""
    return _Folding(mesh, poses, room).run(round(len(mesh.triangles) * share), tolerance**2)


class _Folding:
    def __init__(self, mesh, poses=(), room=None):
        self.mesh = mesh
        positions = mesh.positions
        _, self.place = np.unique(np.round(positions, 6) + 0.0, axis=0, return_inverse=True)
        self.place = self.place.ravel()
        count = self.place.max() + 1
        self.members = [[] for _ in range(count)]
        for vertex, place in enumerate(self.place.tolist()):
            self.members[place].append(vertex)
        first = np.array([members[0] for members in self.members])
        self.poses = np.stack([positions] + [positions + moves for moves, _ in mesh.morphs.values()], axis=1)[first]
        # Where it is tested for room: in its skeleton's poses too, as a bent knee stretches cloth over the skin.
        self.tested = self.poses
        if poses:
            self.tested = np.concatenate([self.poses, np.stack(list(poses), axis=1)[first]], axis=1)
        # For each place, the room it has and the places that were folded into it.
        self.room = None
        if room is not None and np.isfinite(room).any():
            self.room = np.full((count, 2), np.inf)
            np.minimum.at(self.room, self.place, room)
        self.folded = [[place] for place in range(count)]
        self.triangles = mesh.triangles.tolist()
        self.alive = [True] * len(self.triangles)
        self.living = len(self.triangles)
        self.fans = [set() for _ in range(len(positions))]
        for index, triangle in enumerate(self.triangles):
            for vertex in triangle:
                self.fans[vertex].add(index)
        self.neighbours = [set() for _ in range(count)]
        for a, b, c in self.place[mesh.triangles].tolist():
            self.neighbours[a] |= {b, c}
            self.neighbours[b] |= {a, c}
            self.neighbours[c] |= {a, b}
        self.attributes = self._attributes()
        self.quadrics, self.weights = self._quadrics()
        self.is_outline = np.zeros(count, bool)
        for a, b in self._open_edges():
            self.is_outline[[a, b]] = True
        self.versions = [0] * count
        self.heap = []

    def _attributes(self):
        """What must not change much under a fold, one row per vertex."""
        mesh = self.mesh
        rows = [mesh.colours]
        if mesh.joints is not None:
            dense = np.zeros((len(mesh.positions), int(mesh.joints.max()) + 1))
            np.add.at(dense, (np.arange(len(dense))[:, None], mesh.joints), mesh.weights)
            rows.append(dense / 2)
        return np.hstack(rows)

    def _planes(self, positions, triangles):
        a, b, c = (positions[triangles[:, corner]] for corner in range(3))
        normals = np.cross(b - a, c - a)
        areas = np.linalg.norm(normals, axis=1) / 2
        normals /= np.maximum(2 * areas, 1e-20)[:, None]
        planes = np.column_stack([normals, -(normals * a).sum(axis=1)])
        return planes, areas

    def _quadrics(self):
        """For each place and pose, the area-weighted sum of the squared distances to the planes of the triangles
        round it, and to those that stand on its open edges, as a 4x4 matrix; and the area that turns it into a mean."""
        count, poses = self.poses.shape[:2]
        quadrics = np.zeros((count, poses, 4, 4))
        weights = np.zeros(count)
        triangles = self.place[self.mesh.triangles]
        for pose in range(poses):
            planes, areas = self._planes(self.poses[:, pose], triangles)
            per_triangle = areas[:, None, None] * planes[:, :, None] * planes[:, None, :]
            for corner in range(3):
                np.add.at(quadrics[:, pose], triangles[:, corner], per_triangle)
            if pose == 0:
                for corner in range(3):
                    np.add.at(weights, triangles[:, corner], areas)
        rest = self.poses[:, 0]
        for a, b, face_normal in self._open_edges(with_normals=True):
            along = rest[b] - rest[a]
            length = np.linalg.norm(along)
            across = np.cross(along, face_normal)
            across /= max(np.linalg.norm(across), 1e-20)
            plane = np.append(across, -across @ rest[a])
            weight = _OUTLINE_WEIGHT * length**2
            for end in (a, b):
                quadrics[end] += weight * np.outer(plane, plane)
        return quadrics, np.maximum(weights, 1e-20)

    def _open_edges(self, with_normals=False):
        triangles = self.place[self.mesh.triangles]
        edges = {}
        for index, triangle in enumerate(triangles.tolist()):
            for k in range(3):
                edge = tuple(sorted((triangle[k], triangle[k - 1])))
                edges.setdefault(edge, []).append(index)
        open_edges = [(edge, faces[0]) for edge, faces in edges.items() if len(faces) == 1]
        if not with_normals:
            return [edge for edge, _ in open_edges]
        planes, _ = self._planes(self.poses[:, 0], triangles)
        return [(a, b, planes[face, :3]) for (a, b), face in open_edges]

    def _cost(self, source, target):
        ends = np.column_stack([self.poses[target], np.ones(self.poses.shape[1])])
        quadric = self.quadrics[source] + self.quadrics[target]
        # The pose that it changes most counts: a lid may move in a blink alone.
        shape = np.einsum("ki,kij,kj->k", ends, quadric, ends).max() / (self.weights[source] + self.weights[target])
        length = np.linalg.norm(self.poses[target, 0] - self.poses[source, 0])
        change = np.abs(self.attributes[self.members[source][0]] - self.attributes[self.members[target][0]]).max()
        return max(shape, 0.0) + (_ATTRIBUTE_WEIGHT * length * change) ** 2

    def _offer(self, place):
        for other in self.neighbours[place]:
            for source, target in ((place, other), (other, place)):
                cost = self._cost(source, target)
                heapq.heappush(self.heap, (cost, source, target, self.versions[source], self.versions[target]))

    def run(self, target_triangles, largest_cost):
        for place in range(len(self.members)):
            for other in self.neighbours[place]:
                cost = self._cost(place, other)
                self.heap.append((cost, place, other, 0, 0))
        heapq.heapify(self.heap)
        while self.heap and self.living > target_triangles:
            cost, source, target, source_version, target_version = heapq.heappop(self.heap)
            if cost > largest_cost:
                break
            if (self.versions[source], self.versions[target]) != (source_version, target_version):
                continue
            if not self.members[source] or target not in self.neighbours[source]:
                continue
            partners = self._partners(source, target)
            if partners is None or not self._keeps_shape(source, target, partners):
                continue
            if self.room is not None and not self._keeps_clear(source, target):
                continue
            self._fold(source, target, partners)
            self._offer(target)
        kept = [triangle for triangle, alive in zip(self.triangles, self.alive) if alive]
        return self.mesh._with_vertices(*np.unique(np.array(kept), return_inverse=True))

    def _partners(self, source, target):
        """For each vertex at `source`, the one vertex at `target` that it shares a triangle with; None if any has
        none or several."""
        partners = {}
        for vertex in self.members[source]:
            found = {corner for triangle in self.fans[vertex] for corner in self.triangles[triangle]
                     if self.place[corner] == target}
            if len(found) != 1:
                return None
            partners[vertex] = found.pop()
        return partners

    def _keeps_shape(self, source, target, partners):
        # The surface stays a surface: the two places have only the neighbours in common that close the edge.
        closing = {self.place[corner] for vertex in self.members[source] for triangle in self.fans[vertex]
                   if target in self.place[self.triangles[triangle]] for corner in self.triangles[triangle]}
        closing -= {source, target}
        if self.neighbours[source] & self.neighbours[target] != closing:
            return False
        is_open_edge = len(closing) == 1
        if self.is_outline[source] and not is_open_edge:
            return False
        rest = self.mesh.positions
        uvs = self.mesh.uvs
        for vertex, partner in partners.items():
            for triangle in self.fans[vertex]:
                corners = self.triangles[triangle]
                if partner in corners:
                    continue
                moved = [partner if corner == vertex else corner for corner in corners]
                before = np.cross(*(rest[corners[1:]] - rest[corners[0]]))
                after = np.cross(*(rest[moved[1:]] - rest[moved[0]]))
                if before @ after < 0.3 * np.linalg.norm(before) * np.linalg.norm(after) or not after.any():
                    return False
                if uvs is not None:
                    def turn(points):
                        (x1, y1), (x2, y2) = points[1:] - points[0]
                        return x1 * y2 - x2 * y1

                    turned = turn(uvs[corners])
                    if abs(turned) > 1e-12 and turned * turn(uvs[moved]) <= 0:
                        return False
        return True

    def _keeps_clear(self, source, target):
        """Whether every place folded into those round the fold stays within its room of the surface after it, in every
        pose: measured to the triangle that it lies over, or nearest to."""
        ring = self.neighbours[source] | {source, target}
        originals = np.array([original for place in ring for original in self.folded[place]])
        inwards, outwards = self.room[originals].T
        is_tight = np.isfinite(inwards) | np.isfinite(outwards)
        if not is_tight.any():
            return True
        originals, inwards, outwards = originals[is_tight], inwards[is_tight], outwards[is_tight]
        fan = {triangle for place in ring for vertex in self.members[place] for triangle in self.fans[vertex]}
        corners = []
        for triangle in fan:
            places = [target if place == source else place for place in self.place[self.triangles[triangle]].tolist()]
            if len(set(places)) == 3:
                corners.append(places)
        if not corners:
            return False
        corners = np.array(corners)
        a, b, c = (self.tested[corners[:, corner]][None] for corner in range(3))
        points = self.tested[originals][:, None]
        along, across = b - a, c - a
        normals = np.cross(along, across)
        normals /= np.maximum(np.linalg.norm(normals, axis=-1, keepdims=True), 1e-20)
        offsets = points - a
        heights = (offsets * normals).sum(axis=-1)
        # Where each point's foot on the plane falls in the triangle.
        feet = offsets - heights[..., None] * normals
        d00, d01, d11 = (along * along).sum(-1), (along * across).sum(-1), (across * across).sum(-1)
        d20, d21 = (feet * along).sum(-1), (feet * across).sum(-1)
        determinant = np.maximum(d00 * d11 - d01**2, 1e-30)
        v, w = (d11 * d20 - d01 * d21) / determinant, (d00 * d21 - d01 * d20) / determinant
        beyond = np.maximum(-np.minimum(np.minimum(v, w), 1 - v - w), 0) * np.sqrt(np.maximum(d00, d11))
        nearest = np.argmin(np.abs(heights) + beyond, axis=1)
        # Above the triangle, the surface has moved inwards past the point; below it, outwards.
        height = np.take_along_axis(heights, nearest[:, None], axis=1)[:, 0]
        slack = 1e-5
        return bool(((height <= inwards[:, None] + slack) & (-height <= outwards[:, None] + slack)).all())

    def _fold(self, source, target, partners):
        for vertex, partner in partners.items():
            for triangle in list(self.fans[vertex]):
                corners = [partner if corner == vertex else corner for corner in self.triangles[triangle]]
                self.triangles[triangle] = corners
                if len(set(self.place[corners].tolist())) < 3:
                    self.alive[triangle] = False
                    self.living -= 1
                    for corner in set(corners) | {vertex}:
                        self.fans[corner].discard(triangle)
                else:
                    self.fans[partner].add(triangle)
            self.fans[vertex].clear()
        self.members[source] = []
        for other in self.neighbours[source] - {target}:
            self.neighbours[other].discard(source)
            self.neighbours[other].add(target)
            self.neighbours[target].add(other)
        self.neighbours[target].discard(source)
        self.neighbours[source] = set()
        self.folded[target] += self.folded[source]
        self.quadrics[target] += self.quadrics[source]
        self.weights[target] += self.weights[source]
        self.versions[target] += 1


def lighter(node, share, tolerance, fitting=None, made=None):
    """A copy of the node tree with simplified meshes. A mesh that several nodes share is simplified once. `fitting`
    maps the id of a mesh to the keywords (poses, room) that fit it to what lies close to it."""
    from kit.model import Node

    made = {} if made is None else made
    fitting = {} if fitting is None else fitting
    meshes = []
    for mesh in node.meshes:
        if id(mesh) not in made:
            made[id(mesh)] = simplified(mesh, share, tolerance, **fitting.get(id(mesh), {}))
        meshes.append(made[id(mesh)])
    children = [lighter(child, share, tolerance, fitting, made) for child in node.children]
    return Node(node.name, meshes, children, node.translation, node.rotation, node.scale, node.skin)
