"""A coarse mesh of quads that is rounded off by Catmull-Clark subdivision."""

import numpy as np


class Cage:
    """Each vertex is a row that starts with its position; the other columns are blended along with it."""

    def __init__(self):
        self._rows = []
        self._faces = []

    def add_ring(self, rows):
        """Adds the vertices and returns their indices."""
        self._rows.extend(rows)
        return list(range(len(self._rows) - len(rows), len(self._rows)))

    def bridge(self, first, second, skip=()):
        """Joins two rings with quads that face away from their middle, but for the columns in `skip`."""
        count = len(first)
        quads = [[first[j], first[(j + 1) % count], second[(j + 1) % count], second[j]]
                 for j in range(count) if j not in skip]
        self._add_facing_away(quads, self._middle(first + second))

    def close(self, ring, previous_ring):
        """Ends a tube at `ring`."""
        self._add_facing_away([list(ring)], self._middle(previous_ring))

    def subdivided(self):
        """The rows and triangles after one round of subdivision. Open edges stay where they are."""
        rows = np.array(self._rows)
        face_points = np.array([rows[face].mean(axis=0) for face in self._faces])
        faces_of_edge = {}
        for index, face in enumerate(self._faces):
            for edge in _edges(face):
                faces_of_edge.setdefault(edge, []).append(index)

        edge_points = []
        neighbour_sum, valence = np.zeros_like(rows), np.zeros((len(rows), 1))
        is_open = np.zeros(len(rows), bool)
        for edge, faces in faces_of_edge.items():
            ends = list(edge)
            middle, between_faces = rows[ends].mean(axis=0), face_points[faces].mean(axis=0)
            edge_points.append((middle + between_faces) / 2 if len(faces) == 2 else middle)
            neighbour_sum[ends] += between_faces + 2 * middle
            valence[ends] += 1
            is_open[ends] |= len(faces) == 1
        valence = np.maximum(valence, 1)
        corners = np.where(is_open[:, None], rows, (neighbour_sum / valence + (valence - 3) * rows) / valence)

        edge_index = {edge: len(rows) + len(face_points) + index for index, edge in enumerate(faces_of_edge)}
        triangles = []
        for index, face in enumerate(self._faces):
            middles = [edge_index[edge] for edge in _edges(face)]
            centre = len(rows) + index
            for k, corner in enumerate(face):
                triangles += [(corner, middles[k], centre), (corner, centre, middles[k - 1])]
        return np.concatenate([corners, face_points, edge_points]), np.array(triangles)

    def _middle(self, indices):
        return np.mean([self._rows[index][:3] for index in indices], axis=0)

    def _add_facing_away(self, faces, inside):
        outwardness = 0
        for face in faces:
            points = np.array([self._rows[index][:3] for index in face]) - inside
            outwardness += np.cross(points, np.roll(points, -1, axis=0)).sum(axis=0) @ points.mean(axis=0)
        self._faces += faces if outwardness > 0 else [face[::-1] for face in faces]


def _edges(face):
    return [tuple(sorted(pair)) for pair in zip(face, face[1:] + face[:1])]
