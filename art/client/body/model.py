"""The one model that holds the client's skeleton and everything that is skinned to it."""

from dataclasses import replace

import numpy as np

from client.body import hairstyles, motion, skeleton
from client.body.fantastic_outfits import FANTASTIC
from client.body.figure import figure, skin
from client.body.fitting import following, hanging_from_head, head_stand_in
from client.body.jewels import JEWELS
from client.body.pieces import FABRIC
from client.body.regular_outfits import REGULAR
from kit.clearance import Layer, rooms
from kit.decimate import lighter
from kit.gltf import write_model
from kit.mesh import merge_by_material
from kit.model import Node, Skin
from kit.occlusion import bake_occlusion
from kit.shapes import plane

MODEL = "models/client/body.glb"
# The same meshes for the room and the walk in, where she is some 350 pixels tall, about 5 mm a pixel: with a quarter of
# the triangles, or as many more as keep the surface within 3 mm of its place: 4 mm notches the hems.
FAR_MODEL = "models/client/body_far.glb"
_FAR_SHARE, _FAR_TOLERANCE = 0.25, 0.003
# Cloth, hair and jewels lie a few millimetres over the skin and over each other, less than that tolerance: each of two
# surfaces may take up this share of the gap between them, so that neither comes through the other.
_CLEARANCE_SHARE = 0.5
# Of these, one is worn at a time.
_ONE_AT_A_TIME = ("Outfits", "Hair")
OUTFITS = {**REGULAR, **FANTASTIC}
HAIRSTYLES = {**hairstyles.REGULAR, **hairstyles.FANTASTIC}


def _fabric_material(name):
    return "fabric" + "".join("_" + letter.lower() if letter.isupper() else letter for letter in name)


def _worn(meshes, fabric=None):
    """Skinned, and merged into the fabric and everything else."""
    meshes = [mesh if mesh.joints is not None else figure().dress(mesh) for mesh in meshes]
    return merge_by_material(mesh.with_material(fabric if mesh.material == FABRIC else "accessory") for mesh in meshes)


def _softened(mesh):
    """With the grain of the rays smoothed out of its occlusion."""
    _, place = np.unique(np.round(mesh.positions, 6) + 0.0, axis=0, return_inverse=True)
    corners = place[mesh.triangles].ravel()
    around = np.repeat(mesh.colours[mesh.triangles, 3].mean(axis=1), 3)
    colours = mesh.colours.copy()
    count = place.max() + 1
    colours[:, 3] = (np.bincount(corners, around, count) / np.maximum(np.bincount(corners, minlength=count), 1))[place]
    return replace(mesh, colours=colours)


def _without_unseen(mesh, faces_camera):
    """Without what is buried, and without the backs of the vertices that never turn away from the camera."""
    is_behind = (mesh.normals[:, 2] < -0.5) & (mesh.normals[:, 1] < 0.6)
    is_unseen = (is_behind & faces_camera) | (mesh.colours[:, 3] < 0.06)
    return mesh.subset(~is_unseen[mesh.triangles].all(axis=1))


def _outfit(name):
    meshes = _worn(OUTFITS[name](), _fabric_material(name))
    shaded = bake_occlusion(meshes, 0.07, [figure().mesh, head_stand_in()], rays=24, strength=0.8)
    return [_without_unseen(_softened(mesh), mesh.joints[:, 0] == skeleton.JOINTS.index("Head")) for mesh in shaded]


def _hair(make):
    hair = hanging_from_head(make()).with_material("hair")
    (hair,) = bake_occlusion([hair], 0.09, [figure().mesh, head_stand_in()], rays=24)
    return [_without_unseen(hair, faces_camera=True)]


def _fitting(roots):
    """For each mesh under the roots, the poses it is drawn small in and the room it has there over and under whatever
    may be worn with it, for kit.decimate."""
    poses = motion.poses_seen_small()

    def posed(mesh):
        return Layer.of(mesh, [(mesh.positions, mesh.normals)] + [motion.skinned(mesh, pose) for pose in poses])

    worn = []  # (what it is one of, layer, mesh)
    for root in roots:
        for item in root.children if root.name in _ONE_AT_A_TIME else [root]:
            group = (root.name, item.name) if root.name in _ONE_AT_A_TIME else None
            worn += [(group, posed(mesh), mesh) for node, _ in item.walk() for mesh in node.meshes]
    # The hair lies on the skull, which the head's own lighter mesh draws.
    skull = posed(following("Head", head_stand_in()))

    def together(group, other):
        return group is None or other is None or group[0] != other[0] or group == other

    layers = [layer for _, layer, _ in worn] + [skull]
    others = [[index for index, (other, _, _) in enumerate(worn) if index != own and together(group, other)]
              + [len(worn)] for own, (group, _, _) in enumerate(worn)] + [[]]
    found = rooms(layers, others, _CLEARANCE_SHARE)
    return {id(mesh): dict(poses=[positions for positions, _ in layer.poses[1:]], room=room)
            for (_, layer, mesh), room in zip(worn, found)}


def write_body():
    joints = skeleton.joint_nodes()
    rig = Skin([joints[name] for name in skeleton.JOINTS])

    def skinned(name, meshes):
        return Node(name, meshes, skin=rig)

    (bare,) = bake_occlusion([skin()], 0.12, [head_stand_in()], rays=96, strength=0.9)
    jewels = [Node(name, children=[skinned(piece, _worn([mesh])) for piece, mesh in make().items()])
              for name, make in JEWELS.items()]
    shadow = Node("Shadow", [plane(0.72, 0.56).rotated(x=-90).moved(y=0.016).with_material("contact_shadow")])
    roots = [
        joints["Hips"],
        shadow,
        skinned("Body", [_softened(bare)]),
        Node("Outfits", children=[skinned(name, _outfit(name)) for name in OUTFITS]),
        Node("Hair", children=[skinned(name, _hair(make)) for name, make in HAIRSTYLES.items()]),
        Node("Jewels", children=jewels),
    ]
    write_model(MODEL, roots, motion.clips({**joints, "Shadow": shadow}))
    fitting = _fitting(roots[2:])
    lightened = [lighter(root, _FAR_SHARE, _FAR_TOLERANCE, fitting) for root in roots[2:]]
    write_model(FAR_MODEL, [joints["Hips"], *lightened])
