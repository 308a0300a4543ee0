"""The pieces that several outfits share.

An outfit is a function that returns its meshes, each either `fabric` or finished by kit.finish. Those that are not
skinned yet will follow the nearest part of the figure.
"""

import numpy as np

from client.body.figure import WAIST_Y, figure
from client.body.fitting import draped, on_chest
from client.body.tailoring import above, below, cuffs, edges, garment
from kit.curves import circle, spline
from kit.mesh import merge
from kit.shapes import grid_surface, tube
from kit.vectors import smoothstep

FABRIC = "fabric"
"""Stands for the outfit's own material: the one with its print, whose colour the game may choose."""


def fabric(*meshes):
    return merge(mesh if mesh.joints is not None else figure().dress(mesh) for mesh in meshes).with_material(FABRIC)


def bodice(*patterns, ease=0.005):
    """A top that ends at the waist."""
    return garment(above(WAIST_Y - 0.02), *patterns, ease=ease)


def neck_edge(top):
    return edges(top)[0]


def cuff_bands(top, radius):
    return merge(edge.piping(radius, count=10) for edge in cuffs(top))


def belt(half_height=0.02, y=WAIST_Y, radii=(0.097, 0.075)):
    x, z = circle(radii, 18).T
    ring = np.column_stack([x, np.full(len(x), y), z - 0.009])
    return tube(ring, 0.008, sides=6, closed=True, flatten=half_height / 0.008, up=(0, 1, 0))


def choker(half_height, y=1.504):
    x, z = circle((0.0470, 0.0475), 18).T
    ring = np.column_stack([x, y - 0.14 * z, z - 0.020])
    return tube(ring, 0.004, sides=6, closed=True, flatten=half_height / 0.004, up=np.tile((0, 1, 0), (len(x), 1)))


def ribbon(points, half_width, lift=0.008, count=12, thickness=0.3):
    """A flat strip that lies on the figure along the points."""
    path, normals = draped(spline(points, count), lift)
    return tube(path, half_width, sides=6, flatten=thickness, up=normals)


def shoulder_straps(half_width, lift=0.005, x=0.098):
    points = [(x - 0.025, 1.325, 0.09), (x - 0.010, 1.385, 0.06), (x, 1.44, 0.01), (x, 1.44, -0.06),
              (x - 0.02, 1.31, -0.1)]
    return ribbon(points, half_width, lift, count=14).with_mirror_image()


def lapel(inner, outer, thickness=0.008, lift=0.008):
    """A padded panel on the chest between two lines of the front view, listed from the neck down on the +x side."""
    across = np.array([0, 0.08, 0.35, 0.65, 0.92, 1])
    inner, outer = spline(inner, 12)[::-1, None], spline(outer, 12)[::-1, None]
    xy = inner + (outer - inner) * across[None, :, None]
    rise = np.sin(np.pi * across) ** 0.4 * smoothstep(-0.6, 1.5, np.arange(12))[:, None]
    points, _ = on_chest(xy.reshape(-1, 2), lift - 0.003 + thickness * rise.ravel())
    return grid_surface(points.reshape(12, 6, 3))


def trousers(hem, ease=0.005, top=WAIST_Y + 0.01):
    return garment(below(top), above(hem), ease=ease)
