"""A pose as an animator thinks of it (where the hips, hands and feet are), and the joint rotations that reach it."""

from dataclasses import dataclass, fields, replace

import numpy as np
from scipy.interpolate import PchipInterpolator

from client.body.skeleton import ARM_DIRECTION, ARM_OUTWARDS, PARENTS, PLACES, SIDES
from kit.vectors import quaternion, rotation_matrix, smoothstep, unit


@dataclass(frozen=True)
class Pose:
    """All in the client's space. Turns are (pitch, yaw, roll) in degrees, and pairs are (left, right)."""

    hips: tuple
    hips_turn: tuple
    chest_turn: tuple
    ankles: tuple
    feet_turn: tuple
    wrists: tuple
    finger_directions: tuple
    palm_directions: tuple
    finger_curl: tuple = (10, 10)
    skirt_depth: float = 1.0

    def but(self, **changes):
        return replace(self, **changes)

    def shifted(self, x):
        offset = np.array([x, 0, 0])
        return self.but(hips=self.hips + offset, ankles=self.ankles + offset, wrists=self.wrists + offset)


def through(keys):
    """The function of time that eases through (time, pose) keys. What two keys share stays still between them."""
    times = [time for time, _ in keys]
    curves = {field.name: PchipInterpolator(times, np.array([getattr(pose, field.name) for _, pose in keys], float))
              for field in fields(Pose)}
    return lambda time: Pose(**{name: curve(time) for name, curve in curves.items()})


def turn(angles):
    return rotation_matrix(quaternion(*angles))


def local_rotations(pose):
    """Each joint's rotation matrix relative to its parent."""
    # The neck stays square to the camera, as the head on it does.
    world = {"Hips": turn(pose.hips_turn), "Spine": turn(np.add(pose.hips_turn, pose.chest_turn) / 2),
             "Chest": turn(pose.chest_turn), "Neck": np.eye(3)}

    def place(joint):
        parent = PARENTS[joint]
        return place(parent) + world[parent] @ (PLACES[joint] - PLACES[parent]) if parent else np.array(pose.hips)

    for index, (side, sign) in enumerate(SIDES.items()):
        mirror = np.array([sign, 1, 1])
        thigh, shin, foot = leg = [side + name for name in ("Thigh", "Shin", "Foot")]
        world[foot] = turn(pose.feet_turn[index])
        kneecap = turn((0, pose.feet_turn[index][1], 0)) @ (-0.06 * sign, 0.4, 1)
        world[thigh], world[shin] = _reach(leg, place(thigh), pose.ankles[index], kneecap, bind_bend=(0, 0, 1))
        world[side + "Skirt"] = world[thigh]
        # A hem hangs: it goes only part of the way with a shin that swings back.
        hanging = turn((0, pose.hips_turn[1], 0))
        world[side + "Hem"] = _aligning(np.eye(3)[1:], (world[shin] + hanging).T[1:])

        upper_arm, forearm, hand = arm = [side + name for name in ("UpperArm", "Forearm", "Hand")]
        raised = smoothstep(-0.35, -0.1, pose.wrists[index][1] - place(upper_arm)[1])
        elbow = world["Chest"] @ (0.5 * sign, -0.3 - 3 * raised, -1)
        world[upper_arm], bent = _reach(arm, place(upper_arm), pose.wrists[index], elbow, bind_bend=(0, 0, -1))
        direction, palm = ARM_DIRECTION * mirror, -ARM_OUTWARDS * mirror
        world[hand] = _aligning((direction, palm), (pose.finger_directions[index], pose.palm_directions[index]))
        # The forearm takes half of the hand's twist, which would otherwise wring the wrist thin.
        world[forearm] = _aligning((direction, palm), (bent @ direction, (bent + world[hand]) @ palm))
        world[side + "Fingers"] = world[hand] @ turn((0, 0, -sign * pose.finger_curl[index]))
    return {joint: world[parent].T @ world[joint] if parent else world[joint] for joint, parent in PARENTS.items()}


def _aligning(before, after):
    """The rotation that takes one (direction, rough sideways) pair to another."""
    def frame(direction, sideways):
        direction = unit(direction)
        third = unit(np.cross(direction, sideways))
        return np.column_stack([direction, np.cross(third, direction), third])

    return frame(*after) @ frame(*before).T


def _reach(joints, root, target, bend, bind_bend):
    """The rotations of a limb's two bones that bring its end to `target`, the middle joint pointing to `bend`."""
    bones = np.diff([PLACES[joint] for joint in joints], axis=0)
    first, second = np.linalg.norm(bones, axis=1)
    aim = unit(target - root)
    distance = min(np.linalg.norm(target - root), (first + second) * 0.999)
    along = (first**2 - second**2 + distance**2) / (2 * distance)
    hinge = unit(np.cross(bend, aim))
    middle = aim * along + np.cross(aim, hinge) * np.sqrt(first**2 - along**2)
    return [_aligning((bone, np.cross(bind_bend, bone)), (posed, hinge))
            for bone, posed in zip(bones, (middle, aim * distance - middle))]
