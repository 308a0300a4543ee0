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


def _part(name, build, material):
    return Node(name, [with_morphs(build).scaled(METRES_PER_UNIT).with_material(material)])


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
    write_model(FAR_MODEL, [lighter(part, _FAR_SHARE, _FAR_TOLERANCE) for part in parts])
