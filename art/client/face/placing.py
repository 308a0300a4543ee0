"""Stands small parts on the face, converting from head units to the metres of the models."""

import numpy as np
from scipy.spatial.transform import Rotation

from client.face.landmarks import METRES_PER_UNIT
from client.face.surface import head_normals, on_face
from kit.model import Node
from kit.vectors import unit


def node_on_face(name, xy, lift=0.0, degrees=0.0, size=1.0, **contents):
    """A node whose z axis is the skin's normal at `xy` and whose x axis points `degrees` round in the front view."""
    point = on_face(xy)
    normal = head_normals(point)[0]
    heading = np.array([np.cos(np.radians(degrees)), np.sin(np.radians(degrees))])
    along = unit([*heading, -(heading @ normal[:2]) / normal[2]])
    rotation = Rotation.from_matrix(np.column_stack([along, np.cross(normal, along), normal])).as_quat()
    return Node(name, translation=(point[0] + (0, 0, lift)) * METRES_PER_UNIT, rotation=rotation, scale=(size,) * 3,
                **contents)
