"""What a model file holds: a tree of nodes, skins and animation clips."""

from dataclasses import dataclass, field

import numpy as np

from kit.vectors import affine


@dataclass(eq=False)
class Node:
    """Becomes a scene object. Nodes given the very same mesh objects share them in the file."""

    name: str
    meshes: list = field(default_factory=list)  # One primitive each.
    children: list = field(default_factory=list)
    translation: tuple = (0, 0, 0)
    rotation: tuple = (0, 0, 0, 1)
    scale: tuple = (1, 1, 1)
    skin: "Skin" = None

    def walk(self, parent=np.eye(4)):
        """This node and all below it, each with its matrix in the model's space."""
        matrix = parent @ affine(self.translation, self.rotation, self.scale)
        yield self, matrix
        for child in self.children:
            yield from child.walk(matrix)


@dataclass(eq=False)
class Skin:
    """Joints are nodes under a common root. The pose they are written in is the bind pose."""

    joints: list


@dataclass(eq=False)
class Channel:
    node: Node
    path: str  # "translation", "rotation", "scale" or "weights".
    times: np.ndarray
    values: np.ndarray  # One row for each time.
    interpolation: str = "LINEAR"


@dataclass(eq=False)
class Clip:
    name: str
    channels: list
