"""Placing things on the client and making them follow her."""

from functools import cache

import numpy as np

from client.body import skeleton
from client.body.figure import figure
from client.face import surface
from client.face.landmarks import METRES_PER_UNIT
from kit.mesh import Mesh
from kit.shapes import sphere
from kit.vectors import smoothstep, unit


def from_head_units(mesh):
    return mesh.scaled(METRES_PER_UNIT).moved(*skeleton.HEAD_ORIGIN)


def following(joint, mesh):
    return mesh.bound_to(skeleton.JOINTS.index(joint))


def on_head(mesh):
    """A mesh in head units, worn on the head."""
    return following("Head", from_head_units(mesh))


def hanging_from_head(mesh):
    """Like `on_head`, but what hangs below the jaw stays with the body when she nods or turns her shoulders."""
    _, y, z = mesh.positions.T
    hanging, in_front = smoothstep(-0.75, -1.7, y), smoothstep(-0.45, 0.0, z)
    shares = skeleton.influence(len(y), Head=1 - hanging, Neck=hanging * (1 - in_front), Chest=hanging * in_front)
    return from_head_units(mesh).weighted(shares)


def on_scalp(points):
    """Head-unit positions of (azimuth, elevation, lift) rows: degrees from the nose towards +x, degrees up, height."""
    azimuth, elevation, lift = np.atleast_2d(np.asarray(points, float)).T
    azimuth, elevation = np.radians(azimuth), np.radians(elevation)
    directions = np.column_stack([np.sin(azimuth) * np.cos(elevation), np.sin(elevation),
                                  np.cos(azimuth) * np.cos(elevation)])
    return surface.on_skull(directions) + directions * lift[:, None]


@cache
def head_stand_in():
    """The bare skull in its place, to cast shade."""
    return from_head_units(sphere(1, 32, 24).deformed(lambda points: surface.on_skull(unit(points))))


@cache
def _figure_tree():
    from mathutils.bvhtree import BVHTree

    mesh = figure().mesh
    return BVHTree.FromPolygons(mesh.positions.tolist(), mesh.triangles.tolist())


def draped(points, lift):
    """The nearest points of the figure, raised `lift` off the skin, and the skin's normals there."""
    mesh = figure().mesh
    places, normals = [], []
    for point in np.atleast_2d(points):
        place, _, triangle, _ = _figure_tree().find_nearest(point.tolist())
        corners = mesh.triangles[triangle]
        closeness = 1 / (np.linalg.norm(mesh.positions[corners] - place, axis=1) + 1e-4)
        places.append(place)
        normals.append(unit(closeness @ mesh.normals[corners]))
    return np.array(places) + np.array(normals) * np.reshape(lift, (-1, 1)), np.array(normals)


def on_chest(xy, lift):
    """The points of the figure's front that lie at `xy` in the front view, and the normals there."""
    hits = [_figure_tree().ray_cast((x, y, 1), (0, 0, -1))[0] or (x, y, -0.02) for x, y in np.atleast_2d(xy)]
    return draped(np.array(hits), lift)


def facing(mesh: Mesh, place, normal):
    """A mesh made about the origin and facing +z, set at `place` to face along `normal`, still upright."""
    forwards = unit(normal)
    right = unit(np.cross((0, 1, 0), forwards))
    matrix = np.eye(4)
    matrix[:3] = np.column_stack([right, np.cross(forwards, right), forwards, place])
    return mesh.transformed(matrix)


def pinned(mesh, x, y, lift=0.01):
    """A mesh that faces +z, pinned to the figure's front."""
    (place,), (normal,) = on_chest((x, y), lift)
    return facing(mesh, place, normal + (0, 0, 0.6))


def in_hair(mesh, azimuth, elevation, lift):
    """A mesh in head units that faces +z, set on the hair and turned a little towards the camera."""
    place = on_scalp((azimuth, elevation, lift))[0]
    return facing(mesh, place, unit(place) + (0, 0, 0.5))
