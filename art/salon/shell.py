"""The floor and the walls, with the window and the pictures."""

from dataclasses import replace

import numpy as np

from kit import curves, shapes
from kit.finish import matte, metal, satin
from kit.mesh import merge
from kit.palette import CREAM, HOT_PINK, ROSE, WHITE
from kit.vectors import smoothstep
from salon import pictures, plants
from salon.joinery import BUTTER, IVORY, OAK, PINE, arch, bead, block, rim, rod
from salon.layout import (BACK_WALL_HALF_WIDTH, WALL_HEIGHT, WING_LENGTH, on_back_wall, on_left_wall, on_right_wall,
                          wall_points)
from salon.pictures import picture
from salon.wallpapers import DADO

CORNER_SHADE = "#C795B0"
TILE_SIZE = 1.6
RUG_RADIUS = 1.08
WINDOW_ALONG = 0.72
WINDOW_SILL = 1.36
WALL_END = BACK_WALL_HALF_WIDTH + WING_LENGTH


def floor(level):
    """Its rows follow the foot of the walls, so that the shade along them needs few vertices."""
    along = np.array([-WALL_END, -2.6, -BACK_WALL_HALF_WIDTH, 0, BACK_WALL_HALF_WIDTH, 2.6, WALL_END])
    foot = wall_points(along, 0.0)
    boards = shapes.grid_surface([foot + (0, 0, out) for out in (6.5, 3.6, 1.6, 0.5, 0.14, -0.02)])
    x, _, z = boards.positions.T
    from_wall = z - np.interp(x, foot[:, 0], foot[:, 2])
    shade = 0.4 * smoothstep(0.5, -0.1, from_wall) + 0.3 * smoothstep(0.8, 4, np.hypot(x, z))
    turn = np.radians(45 if level else 0)
    uvs = np.column_stack([x * np.cos(turn) + z * np.sin(turn), z * np.cos(turn) - x * np.sin(turn)]) / TILE_SIZE
    boards = replace(boards.painted(CORNER_SHADE, shade), uvs=uvs, material=f"room_floor_{level}")
    rug = shapes.polygon(curves.circle(RUG_RADIUS, 32)).rotated(x=-90).moved(0, 0.005, -0.05)
    return [boards, rug.with_material(f"room_rug_{level}")]


def papered_walls(level):
    right = BACK_WALL_HALF_WIDTH + np.array([-0.3, -0.08, 0, 0.08, 0.3, 1.5, WING_LENGTH])
    along, height = np.meshgrid(np.concatenate([-right[::-1], right]), [0, 0.5, 0.88, 0.99, 1.0, 3.0, WALL_HEIGHT])
    shade = (
        0.2 * smoothstep(0.3, 0, np.abs(np.abs(along) - BACK_WALL_HALF_WIDTH)) ** 2
        + 0.25 * smoothstep(0.5, 0, height)
        + 0.3 * (height == 0.99)
        + 0.4 * smoothstep(3, WALL_HEIGHT, height)
        + 0.25 * smoothstep(1, 3.5, np.abs(along))
    )
    uvs = np.column_stack([along.ravel() / BACK_WALL_HALF_WIDTH, 1 - height.ravel() / WALL_HEIGHT])
    paper = shapes.grid_surface(wall_points(along, height)).painted(CORNER_SHADE, shade.ravel())
    return replace(paper, uvs=uvs, material=f"room_wall_{level}")


def _moulding(profile):
    """An (out, height) profile, listed from the bottom up, run along all three walls."""
    corners = (-WALL_END, -BACK_WALL_HALF_WIDTH, BACK_WALL_HALF_WIDTH, WALL_END)
    return merge(
        shapes.grid_surface([wall_points(ends, height, out) for out, height in profile])
        for ends in zip(corners, corners[1:])
    )


def mouldings(level):
    rail = DADO / 100
    skirting = _moulding([(0.028, 0), (0.028, 0.11), (0.02, 0.135), (0, 0.14)])
    dado = _moulding([(0, rail - 0.02), (0.026, rail - 0.008), (0.026, rail + 0.02), (0, rail + 0.035)])
    cornice = _moulding([(0, 3.42), (0.03, 3.44), (0.035, 3.5), (0.08, 3.56), (0.08, 3.6), (0, 3.61)])
    beading = _moulding([(0.02, 3.41), (0.045, 3.425), (0.045, 3.45), (0.02, 3.465)])
    colour = (PINE, IVORY, IVORY, IVORY)[level]
    return merge(
        [
            satin(skirting, colour),
            satin(cornice, colour),
            satin(merge([dado, beading]), "#FFD36B" if level == 3 else colour),
        ]
    )


def _curtain(top, bottom, colour, tied, stripe=None):
    """The right-hand one of a pair; `tied` is how far it is gathered at the sill."""
    across, up = np.meshgrid(np.linspace(0, 1, 13), np.array([0, 0.14, 0.27, 0.36, 0.5, 0.72, 1]))
    width = 0.3 * (1 - tied * np.exp(-(((up - 0.27) / np.where(up > 0.27, 0.42, 0.36)) ** 2)))
    fold = np.cos(across * 6 * np.pi)
    points = np.stack([0.6 - (1 - across) * width, bottom + up * (top - bottom), 0.1 - 0.03 * fold], axis=-1)
    cloth = matte(shapes.grid_surface(points), colour)
    if stripe:
        cloth = cloth.painted(stripe, (fold < -0.5).ravel())
    gathered = 0.3 * (1 - tied)
    band = block((gathered + 0.02, 0.045, 0.09), (0.6 - gathered / 2, bottom + 0.27 * (top - bottom), 0.1), 0.02)
    return merge([cloth.occluded(1 - 0.25 * (fold.ravel() + 1)), satin(band, "#FFD36B")])


def _valance(top, colour):
    across, up = np.meshgrid(np.linspace(-1, 1, 19), np.linspace(0, 1, 5))
    sag = 0.09 + 0.15 * np.abs(np.cos(across * 1.5 * np.pi))
    points = np.stack([across * 0.63, top + 0.03 - (1 - up) * sag, 0.165 + 0.014 * np.cos(up * 4 * np.pi)], axis=-1)
    return merge([satin(shapes.grid_surface(points), colour), metal(shapes.tube(points[0], 0.014, 4))])


def window(level):
    """In its wall's frame: the woodwork with the curtains, and the view."""
    height = (0.95, 1.1, 1.25, 1.3)[level]
    outline = arch(0.84, height) if level >= 2 else curves.rounded_rectangle(0.84, height, 0.04, 3) + (0, height / 2)
    woodwork = merge(
        [
            rim(outline, 0.036).moved(z=0.02),
            block((0.03, height, 0.03), (0, height / 2, 0.02)),
            block((0.84, 0.03, 0.028), (0, height * 0.62, 0.02)),
            block((1.0, 0.045, 0.12), (0, -0.02, 0.05)),
        ]
    )
    top = height + 0.12
    pole = merge(
        [rod((-0.64, top, 0.1), (0.64, top, 0.1), 0.016), bead(0.036).moved(0.66, top, 0.1).with_mirror_image()]
    )
    curtain = (
        _curtain(top, -0.02, "#F59B94", 0.35, CREAM),
        _curtain(top, -0.2, BUTTER, 0.45, WHITE),
        _curtain(top, -0.4, "#B596EC", 0.5),
        _curtain(top, -0.5, HOT_PINK, 0.5),
    )[level]
    pieces = [
        satin(woodwork, CREAM if level == 0 else WHITE),
        matte(pole, OAK) if level < 2 else metal(pole),
        curtain.with_mirror_image(),
    ]
    if level == 3:
        pieces.append(_valance(top, HOT_PINK))
    else:
        pieces.append(plants.potted_plant(0.3, (plants.TERRACOTTA, ROSE, WHITE)[level], 5).moved(0.2, 0, 0.07))
    return [merge(pieces).moved(y=WINDOW_SILL), picture(outline, pictures.VIEW, level).moved(0, WINDOW_SILL, 0.012)]


def _hung(level, cell, size, x, y, lean=0):
    """A poster held by tape in the shabby room, a framed picture in the others."""
    outline = (
        curves.circle((size * 0.46, size * 0.56), 16)
        if level == 3
        else curves.rounded_rectangle(size * 0.85, size, 0.02, 2)
    )
    if level == 0:
        frame = matte(
            block((0.11, 0.04, 0.004), radius=0.002).rotated(z=-35).moved(size * 0.4, size * 0.48, 0.02), WHITE
        )
        frame = frame.with_mirror_image()
    else:
        moulding = rim(outline, 0.02 + 0.003 * level, 5).moved(z=0.02)
        frame = satin(moulding, WHITE) if level == 1 else metal(moulding)
    return [
        piece.rotated(z=lean * (level == 0)).moved(x, y)
        for piece in (frame, picture(outline, cell, level).moved(z=0.014))
    ]


def wall_dressing(level):
    """Everything that stands out from the walls."""
    left = [*window(level), *_hung(level, pictures.LEFT_PICTURE, 0.5, -1.1, 1.95, 4)]
    right = _hung(level, pictures.RIGHT_PICTURE, 0.44, 0.98, 2.5, -6)
    back = []
    if level == 0:
        patch = picture(curves.rounded_rectangle(0.52, 0.42, 0.08, 2), pictures.EXTRA, level).moved(z=0.002)
        back += [patch.moved(-0.62, 2.3), patch.scaled(0.7).rotated(z=180).moved(0.7, 1.3)]
    else:
        right += _hung(level, pictures.EXTRA, 0.42, 1.55, 1.9)
    return [
        *(on_left_wall(piece, WINDOW_ALONG) for piece in left),
        *(on_right_wall(piece, 0) for piece in right),
        *(on_back_wall(piece) for piece in back),
    ]
