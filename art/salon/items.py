"""The salon. A group's model holds its variants Level0 to Level3 under a node that the upgrade animation scales."""

from functools import partial

import numpy as np

from kit.gltf import write_model
from kit.mesh import merge, merge_by_material
from kit.model import Node
from kit.occlusion import bake_occlusion
from kit.svg import write_png
from kit.vectors import quaternion
from salon import cupboards, floorings, lights, pictures, relax_places, shell, tables, wallpapers
from salon.chair import chair
from salon.clock import clock_body, clock_hands
from salon.coin import coin
from salon.layout import BACK_WALL_HALF_WIDTH, WING_ANGLE, wall_points
from salon.shade import ShadeAtlas

LEVELS = range(4)


def _baked(mesh, reach=0.22):
    return bake_occlusion([mesh], reach, rays=64, strength=0.7)[0]


def _levels(variants, pivot=(0, 0, 0)):
    """`variants` holds each level's meshes in room space. Their nodes have their origin at `pivot`."""
    return [
        Node(f"Level{level}", [mesh.moved(*-np.array(pivot)) for mesh in merge_by_material(meshes)])
        for level, meshes in enumerate(variants)
    ]


def _write_group(name, variants, pivot):
    """The root stands at `pivot`, which the variants collapse into."""
    write_model(f"models/room/{name}.glb", [Node("Root", children=_levels(variants, pivot), translation=pivot)])


def build_furniture(name, builders, pivot, wall_span):
    atlas = ShadeAtlas(name, patches=2 * len(builders))
    meshes = [build() for build in builders]
    _write_group(
        name,
        [[_baked(mesh), atlas.floor_shadow(mesh), atlas.wall_shadow(mesh, wall_span, (-0.1, 2.7))] for mesh in meshes],
        pivot,
    )
    atlas.write()


def build_lights():
    atlas = ShadeAtlas("light", patches=2 * len(lights.VARIANTS))
    lightings = [build() for build in lights.VARIANTS]
    _write_group(
        "light",
        [
            [each.mesh, atlas.wall_light(each.lamps, (-3.6, 3.6), (1.5, 4.2)), atlas.halos(each.lamps)]
            for each in lightings
        ],
        pivot=(0, 3.7, lights.HANGING_Z),
    )
    atlas.write()


def build_walls():
    atlas = ShadeAtlas("walls", patches=2 * len(LEVELS) + 1)
    sunlight = atlas.sunlight()
    variants = []
    for level in LEVELS:
        dressing = shell.wall_dressing(level)
        solid = merge(mesh for mesh in dressing if mesh.material == "prop")
        shadows = [atlas.wall_shadow(solid, span, (0.5, 3.2)) for span in ((-3.4, -0.7), (1.3, 3.2))]
        variants.append([shell.papered_walls(level), shell.mouldings(level), *dressing, *shadows, sunlight])
        write_png(f"textures/room/wall_{level}.png", wallpapers.wallpaper(level), 256, 1280)
        write_png(f"textures/room/pictures_{level}.png", pictures.sheet(level), 1024, 256)
    write_model("models/room/walls.glb", _levels(variants))
    atlas.write()


def build_floors():
    # Each floor's pivot is under its surface: the old one sinks as it shrinks, and never flickers through the new one.
    depth = 0.04
    levels = [
        Node(f"Level{level}", [mesh.moved(y=depth) for mesh in shell.floor(level)], translation=(0, -depth, 0))
        for level in LEVELS
    ]
    write_model("models/room/floors.glb", levels)
    for level in LEVELS:
        write_png(f"textures/room/floor_{level}.png", floorings.floor_tile(level), 512)
        write_png(f"textures/room/rug_{level}.png", floorings.rug(level), 768)


def build_props():
    write_model("models/room/chair.glb", [Node("Mesh", [_baked(chair())])])
    write_model("models/room/coin.glb", [Node("Mesh", [coin(0.19)])])
    clock = Node(
        "Dial",
        [clock_body()],
        clock_hands(),
        translation=tuple(wall_points(BACK_WALL_HALF_WIDTH + 0.36, 2.66)),
        rotation=tuple(quaternion(y=-WING_ANGLE)),
    )
    write_model("models/room/clock.glb", [clock])


ITEMS = {
    "tables": partial(build_furniture, "tables", tables.VARIANTS, (0, 0, -2.2), (-1.5, 1.5)),
    "relax_place": partial(build_furniture, "relax_place", relax_places.VARIANTS, (-1.25, 0, -1.8), (-3.0, -0.6)),
    "cupboard": partial(build_furniture, "cupboard", cupboards.VARIANTS, (1.3, 0, -2.4), (0.5, 2.9)),
    "light": build_lights,
    "walls": build_walls,
    "floors": build_floors,
    "props": build_props,
}
