"""Puts the head's model together."""

from client.face.brows import brow_presets
from client.face.ears import ears
from client.face.eyeballs import eyeballs
from client.face.hints import area_hints
from client.face.landmarks import METRES_PER_UNIT, MOUTH_Y
from client.face.lashes import lashes
from client.face.pimples import pimple_sets
from client.face.poses import with_morphs
from client.face.skin import Skin
from client.face.surface import on_face
from client.face.teeth import fangs, teeth_and_tongue
from kit.clearance import Layer, rooms
from kit.decimate import lighter
from kit.gltf import write_model
from kit.mesh import merge
from kit.model import Node

# Where a finished stage sparkles.
_PIVOTS = {
    "LeftEye": (-0.44, -0.04), "RightEye": (0.44, -0.04), "LeftBrow": (-0.44, 0.36), "RightBrow": (0.44, 0.36),
    "Mouth": (0.0, MOUTH_Y), "LeftCheek": (-0.52, -0.52), "RightCheek": (0.52, -0.52), "Chin": (0.0, -0.96),
}

# The parts seen in the room, where the head is some 50 pixels tall, about 5 mm a pixel: with a quarter of the
# triangles, or as many more as keep the surface within a millimetre and a half of its place, which the eyes and lips
# need more than the body. Brows are light already, hints are not shown there, and pimples keep their shine, since they
# are what the player looks for.
FAR_MODEL = "models/client/head_far.glb"
_FAR_SHARE, _FAR_TOLERANCE = 0.25, 0.0015
# The lids lie close over the eyes, the lips over the teeth, the lashes and brows over the lids: each of two surfaces
# may take up this share of the gap between them, in any expression.
_CLEARANCE_SHARE = 0.5


def _part(name, build, material):
    return Node(name, [with_morphs(build).scaled(METRES_PER_UNIT).with_material(material)])


def _fitting(parts, fixed):
    """For each mesh of the parts, the room it has, in every expression, over and under the other parts and the meshes
    that are drawn as they are, for kit.decimate."""
    def meshes(node):
        return [mesh.transformed(matrix) for each, matrix in node.walk() for mesh in each.meshes]

    lightened = [mesh for part in parts for mesh in part.meshes]
    everything = lightened + [mesh for node in fixed for mesh in meshes(node)]
    expressions = sorted({name for mesh in everything for name in mesh.morphs})

    def posed(mesh):
        moved = [mesh.morphs.get(name, (0, 0)) for name in expressions]
        return [(mesh.positions, mesh.normals)] + [(mesh.positions + moves, mesh.normals + turns)
                                                    for moves, turns in moved]

    layers = [Layer.of(mesh, posed(mesh)) for mesh in everything]
    others = [[other for other in range(len(layers)) if other != own] for own in range(len(layers))]
    return {id(mesh): dict(room=room) for mesh, room in zip(lightened, rooms(layers, others, _CLEARANCE_SHARE))}


def write_head():
    both_ears = ears()
    skin = Skin(shadow_casters=[both_ears])
    parts = [_part("Skin", lambda pose: merge([skin.posed(pose), both_ears]), "face"),
             _part("Eyes", eyeballs, "eyes"), _part("Lashes", lashes, "lashes"),
             _part("Teeth", teeth_and_tongue, "teeth"), _part("Fangs", fangs, "teeth")]
    pivots = Node("Pivots", children=[Node(name, translation=on_face(xy)[0] * METRES_PER_UNIT)
                                      for name, xy in _PIVOTS.items()])
    presets, worry = brow_presets()
    brows = Node("Brows", children=presets)
    pimples = Node("Pimples", children=pimple_sets())
    write_model("models/client/head.glb", [*parts, brows, pimples, area_hints(), pivots], [worry])
    fitting = _fitting(parts, [brows, pimples])
    write_model(FAR_MODEL, [lighter(part, _FAR_SHARE, _FAR_TOLERANCE, fitting) for part in parts])
