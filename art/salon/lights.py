"""The light: lamps hanging over the dressing table, and garlands along the side walls.

Every glowing piece gets a halo and throws a pool of light on the wall (see shade.py), so each variant also says
where its lamps are.
"""

from dataclasses import dataclass

import numpy as np

from kit import curves, shapes
from kit.finish import glossy, glowing, matte, metal, satin
from kit.mesh import Mesh, merge
from kit.palette import CREAM, HOT_PINK, LILAC, ROSE, TEAL, WHITE
from salon.joinery import BUTTER, CORAL, OAK, SKY, bead, bent_rod, hoop, rod
from salon.layout import WALL_HEIGHT, wall_normals, wall_points

LAMPLIGHT = "#FFFBE0"
HANGING_Z = -2.15


@dataclass
class Lighting:
    mesh: Mesh
    lamps: np.ndarray  # Rows of x, y, z and the halo's radius.


def _cord(x, y, radius=0.009):
    return rod((x, y, HANGING_Z), (x, WALL_HEIGHT, HANGING_Z), radius, 4)


def _garlands(string, ornaments, per_side, drop=0.0):
    """Swags along both side walls with the ornaments hung in turn; gives the mesh and where they hang."""

    def swag(share, side):
        along = side * (0.96 + 2.4 * share)
        return along, wall_points(along, 3.3 - 0.24 * np.abs(np.sin(share * 2 * np.pi)), 0.07)

    pieces, spots = [], []
    for side in (-1, 1):
        pieces.append(string(shapes.tube(swag(np.linspace(0, 1, 17), side)[1], 0.009, 3, caps=False)))
        along, points = swag((np.arange(per_side) + 0.5) / per_side, side)
        for index, (point, normal) in enumerate(zip(points, wall_normals(along))):
            turn = np.degrees(np.arcsin(normal[0]))
            pieces.append(ornaments[index % len(ornaments)].rotated(y=turn).moved(*point))
            spots.append(point - (0, drop, 0))
    return merge(pieces), np.array(spots)


def _lamps(points, halo):
    return np.column_stack([points, np.full(len(points), halo)])


def _lit_glass(mesh):
    """Amber towards its outline, which keeps it apart from a pale wall."""
    return glowing(mesh, LAMPLIGHT).painted("#FFBE4D", 0.85 * (1 - np.abs(mesh.normals @ (0, 0.1, 0.99))))


def bare_bulbs():
    """Two bulbs on their flexes, and paper bunting."""
    glass = shapes.lathe([(0, -0.1), (0.055, -0.082), (0.08, -0.03), (0.065, 0.03), (0.03, 0.09)], 10)
    socket = shapes.lathe([(0.036, 0.08), (0.036, 0.15), (0, 0.175)], 8)
    spots = np.array([(-0.24, 2.82, HANGING_Z), (0.2, 2.62, HANGING_Z)])
    bulbs = [
        merge([_lit_glass(glass), satin(socket, colour)]).scaled(1.25).moved(*spot)
        for spot, colour in zip(spots, (TEAL, CORAL))
    ]
    flag = shapes.polygon([(-0.085, 0), (0, -0.2), (0.085, 0)])
    bunting, _ = _garlands(
        lambda mesh: matte(mesh, OAK), [matte(flag, colour) for colour in (ROSE, BUTTER, TEAL, WHITE)], 12
    )
    cords = [matte(_cord(x, y + 0.15), "#8A5A6A") for x, y, _ in spots]
    return Lighting(merge([*bulbs, *cords, bunting]), _lamps(spots, 0.42))


def enamel_pendants():
    """Three coloured shades, and fairy lights."""
    shade = shapes.lathe(
        [(0.2, 0), (0.205, 0.02), (0.18, 0.1), (0.11, 0.175), (0.04, 0.2), (0.035, 0.25), (0, 0.26)], 16
    )
    spots = np.array([(-0.5, 2.82, HANGING_Z), (0, 2.6, HANGING_Z), (0.5, 2.82, HANGING_Z)])
    inside = shapes.lathe([(0, -0.09), (0.055, -0.07), (0.08, -0.02), (0.08, 0.01), (0.2, 0)], 12)
    pendants = [
        merge([glossy(shade, colour), _lit_glass(inside)]).moved(*spot)
        for spot, colour in zip(spots, (BUTTER, ROSE, CORAL))
    ]
    fairy = [glowing(bead((0.033, 0.042, 0.033)).moved(y=-0.04), colour, 0.8) for colour in (LAMPLIGHT, ROSE, SKY)]
    strings, small = _garlands(lambda mesh: matte(mesh, WHITE), fairy, 12, drop=0.04)
    cords = [matte(_cord(x, y + 0.25), WHITE) for x, y, _ in spots]
    return Lighting(
        merge([*pendants, *cords, strings]), np.concatenate([_lamps(spots - (0, 0.06, 0), 0.36), _lamps(small, 0.13)])
    )


def globe_ring():
    """Opal globes on a brass ring, and strings of glowing stars."""
    spots = np.array([(x, 2.74, z + HANGING_Z) for x, z in curves.circle(0.46, 6)])
    globe = _lit_glass(shapes.sphere(0.115, 14, 8))
    cup = metal(shapes.lathe([(0, -0.17), (0.05, -0.14), (0.07, -0.09)], 8))
    stays = [rod((x, 2.6, z + HANGING_Z), (0, 3.3, HANGING_Z), 0.01, 4) for x, z in curves.arc(0.46, 30, 270, 3)]
    frame = merge(
        [
            hoop(0.46, 0.022, 24).moved(0, 2.6, HANGING_Z),
            *stays,
            _cord(0, 3.3, 0.016),
            bead(0.05).moved(0, 3.3, HANGING_Z),
        ]
    )
    star = shapes.pillow(curves.star(0.085, 0.045), 0.03, 1).moved(y=-0.08)
    strings, small = _garlands(metal, [glowing(star, colour, 0.75) for colour in ("#FFD666", WHITE)], 10, drop=0.08)
    return Lighting(
        merge([*(merge([globe, cup]).moved(*spot) for spot in spots), metal(frame), strings]),
        np.concatenate([_lamps(spots, 0.3), _lamps(small, 0.16)]),
    )


def _crystal(length, colour):
    """A cut drop that hangs from the origin."""
    drop = shapes.lathe([(0, -length), (length * 0.27, -length * 0.68), (0, 0)], 4).faceted()
    return glowing(drop, colour, 0.45).painted(WHITE, (drop.normals[:, 0] < 0) * 0.75)


def chandelier():
    """Eight candles dripping with crystal, and swags of pearls and gems."""
    stem = shapes.lathe(
        [
            (0, -0.2),
            (0.05, -0.15),
            (0.11, -0.06),
            (0.035, 0.03),
            (0.03, 0.2),
            (0.075, 0.3),
            (0.025, 0.4),
            (0.12, 0.52),
            (0.02, 0.56),
        ],
        10,
    )
    arm = bent_rod([(0.05, 0, 0), (0.2, 0.02, 0), (0.34, -0.12, 0), (0.5, -0.1, 0), (0.55, 0.03, 0)], 0.017, 9, 4)
    dish = shapes.lathe([(0.01, 0.01), (0.075, 0.055), (0, 0.05)], 7).moved(0.55)
    candle = shapes.lathe([(0.024, 0.05), (0.024, 0.18)], 6).moved(0.55)
    flame = shapes.lathe([(0.02, 0.18), (0.036, 0.215), (0, 0.3)], 6).moved(0.55)
    chain = shapes.tube(curves.spline([(0.11, 0.5, 0), (0.24, 0.2, 0), (0.5, 0.07, 0)], 5), 0.01, 3, caps=False)
    branch = merge(
        [
            metal(merge([arm, dish])),
            satin(candle, CREAM),
            glowing(flame, LAMPLIGHT),
            glossy(chain, WHITE),
            _crystal(0.17, SKY).moved(0.55, -0.07),
            _crystal(0.16, ROSE).moved(0.38, -0.14),
            _crystal(0.18, LILAC).moved(0.19, -0.1),
        ]
    )
    turns = np.arange(8) * 45 + 22.5
    body = merge([metal(stem), _crystal(0.2, HOT_PINK).moved(y=-0.19), *(branch.rotated(y=turn) for turn in turns)])
    flames = np.array([(x, 3.02, z + HANGING_Z) for x, z in curves.arc(0.55, turns[0], turns[-1], 8)])
    gems = [_crystal(0.2, HOT_PINK), _crystal(0.14, SKY), _crystal(0.2, BUTTER), _crystal(0.14, LILAC)]
    strings, small = _garlands(metal, gems, 14, drop=0.1)
    return Lighting(
        merge([body.moved(0, 2.79, HANGING_Z), metal(_cord(0, 3.3, 0.018)), strings]),
        np.concatenate([_lamps(flames, 0.27), _lamps(small[::2], 0.17)]),
    )


VARIANTS = (bare_bulbs, enamel_pendants, globe_ring, chandelier)
