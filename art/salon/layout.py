"""The plan of the room: a bay of three walls behind the chair, so that all furniture faces a portrait screen.

Furniture is modelled in a wall's own frame: x along the wall, y up, z out into the room.
"""

import numpy as np

BACK_WALL_DISTANCE = 2.9
BACK_WALL_HALF_WIDTH = 0.92
WING_ANGLE = 40
WING_LENGTH = 4.6
WALL_HEIGHT = 5.0


def on_back_wall(mesh):
    """x = 0 is the wall's middle."""
    return mesh.moved(z=-BACK_WALL_DISTANCE)


def on_left_wall(mesh, along):
    """x = 0 is `along` metres from the corner."""
    return on_back_wall(mesh.moved(-along).rotated(y=WING_ANGLE).moved(-BACK_WALL_HALF_WIDTH))


def on_right_wall(mesh, along):
    """x = 0 is `along` metres from the corner."""
    return on_back_wall(mesh.moved(along).rotated(y=-WING_ANGLE).moved(BACK_WALL_HALF_WIDTH))


def wall_points(along, height, out=0.0):
    """Points of the three walls unrolled, with `along` = 0 in the middle of the back wall."""
    along, height = np.broadcast_arrays(np.asarray(along, float), height)
    angle = np.radians(WING_ANGLE)
    corner = BACK_WALL_HALF_WIDTH
    on_wing = np.maximum(np.abs(along) - corner, 0)
    x = np.clip(along, -corner, corner) * (1 - out * np.tan(angle / 2) / corner)
    return np.stack(
        [x + np.sign(along) * on_wing * np.cos(angle), height, on_wing * np.sin(angle) + out - BACK_WALL_DISTANCE],
        axis=-1,
    )


def wall_normals(along):
    angle = -np.radians(WING_ANGLE) * np.sign(along) * (np.abs(along) > BACK_WALL_HALF_WIDTH)
    return np.stack([np.sin(angle), np.zeros_like(angle), np.cos(angle)], axis=-1)
