"""The client's joints in the bind pose: standing at the origin, facing +z, arms a little out.

Every joint but the head's pivot is unrotated in this pose, so a posed joint's rotation is how far it has turned.
"""

import numpy as np

from client.face.landmarks import METRES_PER_UNIT, NECK_JOINT
from kit.model import Node
from kit.vectors import rotation_matrix

HEAD_ORIGIN = np.array([0.0, 1.765, 0.0])
SIDES = {"Left": 1, "Right": -1}

# The limbs on her left, which is +x.
SHOULDER = np.array([0.138, 1.382, -0.018])
ARM_DIRECTION = np.array([np.sin(np.radians(22)), -np.cos(np.radians(22)), 0.0])
ARM_OUTWARDS = np.array([-ARM_DIRECTION[1], ARM_DIRECTION[0], 0.0])
ELBOW_REACH, WRIST_REACH, KNUCKLE_REACH = 0.255, 0.480, 0.552
HIP = np.array([0.075, 0.940, -0.015])
KNEE = np.array([0.064, 0.540, -0.008])
ANKLE = np.array([0.056, 0.125, -0.015])

# The game holds the pivot at Euler (0, 90, -90) in the world and nods it about its z. This is that rotation in
# glTF's axes; the Head below it turns back, so that the face looks at the camera.
PIVOT_ROTATION = np.array([0.5, -0.5, -0.5, 0.5])


def along_arm(reach):
    """The point of the left arm's axis that far from the shoulder."""
    return SHOULDER + ARM_DIRECTION * reach


def _joint_table():
    joints = {
        "Hips": (None, (0, HIP[1], HIP[2])),
        "Spine": ("Hips", (0, 1.08, -0.015)),
        "Chest": ("Spine", (0, 1.22, -0.015)),
        "Neck": ("Chest", (0, 1.47, -0.02)),
    }
    limbs = [
        ("UpperArm", "Chest", SHOULDER),
        ("Forearm", "UpperArm", along_arm(ELBOW_REACH)),
        ("Hand", "Forearm", along_arm(WRIST_REACH)),
        ("Fingers", "Hand", along_arm(KNUCKLE_REACH)),
        ("Thigh", "Hips", HIP),
        ("Shin", "Thigh", KNEE),
        ("Foot", "Shin", ANKLE),
        # These two follow the legs, and are squashed to lay a full skirt flat when she sits.
        ("Skirt", "Thigh", HIP),
        ("Hem", "Shin", KNEE),
    ]
    for side, sign in SIDES.items():
        for name, parent, place in limbs:
            joints[side + name] = (parent if parent in joints else side + parent, place * (sign, 1, 1))
    return joints


PARENTS = {name: parent for name, (parent, _) in _joint_table().items()}
PLACES = {name: np.array(place, float) for name, (_, place) in _joint_table().items()}
JOINTS = [*PARENTS, "Head"]


def influence(count, **shares):
    """A (vertices, joints) table of skin weights from each named joint's share."""
    table = np.zeros((count, len(JOINTS)))
    for name, share in shares.items():
        table[:, JOINTS.index(name)] = share
    return table


def joint_nodes():
    """A node for each of JOINTS, linked into a tree under "Hips"."""
    nodes = {}
    for name, parent in PARENTS.items():
        nodes[name] = Node(name, translation=PLACES[name] - (PLACES[parent] if parent else 0))
        if parent:
            nodes[parent].children.append(nodes[name])

    pivot = HEAD_ORIGIN + np.array(NECK_JOINT) * METRES_PER_UNIT
    nodes["Head"] = Node("Head", translation=rotation_matrix(PIVOT_ROTATION).T @ (HEAD_ORIGIN - pivot),
                         rotation=PIVOT_ROTATION * (-1, -1, -1, 1))
    nodes["Neck"].children.append(Node("HeadPivot", children=[nodes["Head"]], translation=pivot - PLACES["Neck"],
                                       rotation=PIVOT_ROTATION))
    return nodes
