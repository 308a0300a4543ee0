"""How the client moves. The game slides her along x; the step from the lane to the chair is made by these clips."""

import numpy as np
from scipy.spatial.transform import Rotation

from client.body.pose import Pose, local_rotations, through, turn
from client.body.skeleton import ANKLE, HEAD_ORIGIN, HIP, JOINTS, PARENTS, PLACES
from kit.model import Channel, Clip
from kit.vectors import smoothstep

SPEED = 1.0
ENTRANCE_X, SIT_DOWN_X, LANE_Z = -2.4, -0.07, 0.6
SEATED_HEAD_Y = 1.45

# A whole number of strides brings her to the chair, so that sitting down starts from the walk's first frame.
STRIDE_SECONDS = (SIT_DOWN_X - ENTRANCE_X) / SPEED / 3
SIT_SECONDS = 1.1
STAND_SECONDS = 1.0
SET_OFF_SECONDS = 0.75  # When the game starts to slide her away, counted from the start of standing up.
IDLE_SECONDS = 3.0

_STANCE = 0.56  # The share of a stride that a foot spends on the floor.
_FLOOR = ANKLE[1]


def _pair(x, y, z):
    return np.array([(x, y, z), (-x, y, z)], float)


def _upright(hips, hips_turn, chest_turn, ankles, feet_turn, swing=0.0):
    """On her feet, the hands held clear of a full skirt. `swing` takes the left arm forwards and the right back."""
    facing = turn((0, (hips_turn[1] + chest_turn[1]) / 2, 0))
    swings = np.array([(0, 0.15 * abs(swing), swing), (0, 0.15 * abs(swing), -swing)])
    return Pose(hips, hips_turn, chest_turn, np.array(ankles), feet_turn,
                wrists=hips + (_pair(0.275, 0.0, 0.045) + swings) @ facing.T,
                finger_directions=(_pair(0.85, -0.8, 0.25) + 2 * swings) @ facing.T,
                palm_directions=_pair(-0.6, -1, 0) @ facing.T)


def _footfall(phase):
    """How far ahead and how high an ankle is, and the foot's pitch, `phase` of a stride after it came down."""
    travel = SPEED * STRIDE_SECONDS
    landing = 0.46 * _STANCE * travel
    if phase < _STANCE:
        push = smoothstep(0.36, _STANCE, phase)
        return landing - travel * phase + 0.022 * push, 0.022 * push, 14 * push
    swing = (phase - _STANCE) / (1 - _STANCE)
    arc = np.sin(np.pi * swing**0.8)
    ahead = landing - travel * phase + 0.022 * (1 - swing) + travel * smoothstep(0, 1, swing)
    return ahead, 0.022 * (1 - swing) + 0.045 * arc, 14 * (1 - swing) + 20 * arc * (1 - swing)


def walk(time):
    """A catwalk stride along +x, the shoulders opened towards the camera."""
    phase = time / STRIDE_SECONDS
    reach, sway = np.cos(2 * np.pi * phase), np.sin(2 * np.pi * phase)
    ankles, feet_turn = [], []
    for offset, track in ((0.0, -0.035), (0.5, 0.035)):
        ahead, lift, pitch = _footfall((phase + offset) % 1)
        ankles.append((ahead, _FLOOR + lift, LANE_Z + track))
        feet_turn.append((pitch, 78, 0))
    hips = np.array([0, HIP[1] - 0.013 - 0.007 * np.cos(4 * np.pi * (phase - 0.02)), LANE_Z - 0.014 * sway])
    return _upright(hips, (0, 66 - 7 * reach, 2.5 * sway), (-2, 38 + 5 * reach, -2 * sway), ankles, feet_turn,
                    swing=-0.10 * reach)


STILL = Pose(
    hips=np.array([0, HIP[1] + SEATED_HEAD_Y - HEAD_ORIGIN[1], HIP[2]]), hips_turn=(0, 12, 0), chest_turn=(0, 0, 0),
    ankles=np.array([(0.075, 0.180, 0.385), (-0.012, 0.182, 0.430)]), feet_turn=((24, 34, -4), (24, 42, -4)),
    wrists=np.array([(0.160, 0.750, 0.165), (-0.075, 0.756, 0.205)]),
    finger_directions=np.array([(-0.25, -0.2, 1), (0.75, -0.2, 1)]), palm_directions=_pair(-0.15, -1, 0),
    skirt_depth=0.52)

_ON_ARM_RESTS = dict(wrists=_pair(0.335, 0.790, 0.100), finger_directions=_pair(0.2, -0.12, 1),
                     palm_directions=_pair(0, -1, 0), finger_curl=(22, 22))
_BEFORE_CHAIR = np.array([(0.060, _FLOOR, 0.430), (-0.060, _FLOOR, 0.410)])
_FEET_FLAT = ((0, 6, 0), (0, -4, 0))
_CROUCHING = STILL.but(hips=(0, 0.745, 0.150), hips_turn=(14, 0, 0), chest_turn=(20, 0, 0), ankles=_BEFORE_CHAIR,
                       feet_turn=_FEET_FLAT, wrists=_pair(0.270, 0.850, 0.300),
                       finger_directions=_pair(0.5, -0.4, 0.8), skirt_depth=0.66)


def _sit_down():
    arriving = walk(0).shifted(SIT_DOWN_X)
    left, right = arriving.ankles
    keys = [
        (0.00, arriving),
        (0.14, _upright(np.array([0.02, 0.925, 0.58]), (0, 44, 3), (0, 26, -2),
                        [left, (-0.15, _FLOOR + 0.05, 0.54)], ((0, 58, 0), (16, 36, 0)), swing=-0.04)),
        (0.28, _upright(np.array([0.04, 0.920, 0.51]), (0, 20, 0), (2, 10, 0),
                        [left, _BEFORE_CHAIR[1]], ((0, 36, 0), _FEET_FLAT[1]))),
        (0.40, _upright(np.array([0.01, 0.915, 0.43]), (3, 7, -3), (6, 3, 1),
                        [(0.09, _FLOOR + 0.04, 0.50), _BEFORE_CHAIR[1]], ((12, 20, 0), _FEET_FLAT[1]))),
        (0.52, _upright(np.array([0.0, 0.885, 0.33]), (8, 0, 0), (12, 0, 0), _BEFORE_CHAIR, _FEET_FLAT)),
        (0.70, _CROUCHING),
        (0.88, STILL.but(hips=STILL.hips + (0, -0.004, 0.01), hips_turn=(4, 6, 0), chest_turn=(9, 0, 0),
                         wrists=_pair(0.190, 0.790, 0.220), finger_directions=_pair(0, -0.2, 1))),
        (SIT_SECONDS, STILL),
    ]
    pose_at = through(keys)
    return lambda time: pose_at(time).shifted(-min(SIT_DOWN_X + SPEED * time, 0))


def _stand_up():
    slid = SPEED * (STAND_SECONDS - SET_OFF_SECONDS)
    leaving = walk(0).shifted(slid)
    planted = np.array([slid + _footfall(0.3)[0] - 0.2 * SPEED * STRIDE_SECONDS, _FLOOR, leaving.ankles[1][2]])
    keys = [
        (0.00, STILL),
        (0.14, STILL.but(hips=STILL.hips + (0, 0.01, 0.03), hips_turn=(8, 0, 0), chest_turn=(16, 0, 0),
                         wrists=_pair(0.200, 0.790, 0.250), finger_directions=_pair(0, -0.2, 1))),
        (0.28, _CROUCHING),
        (0.44, _upright(np.array([0.01, 0.900, 0.37]), (5, 6, 0), (9, 4, 0), _BEFORE_CHAIR, _FEET_FLAT)),
        (0.57, _upright(np.array([0.03, 0.925, 0.47]), (0, 24, 3), (2, 14, -1),
                        [_BEFORE_CHAIR[0], (-0.04, _FLOOR + 0.05, 0.54)], ((0, 22, 0), (14, 36, 0)))),
        (0.70, _upright(np.array([0.05, 0.918, 0.55]), (0, 46, 0), (0, 26, 0),
                        [_BEFORE_CHAIR[0], planted], ((6, 44, 0), (0, 70, 0)), swing=0.04)),
        (0.85, _upright(np.array([0.12, 0.930, 0.60]), (0, 60, -3), (-2, 36, 2),
                        [(0.22, _FLOOR + 0.05, 0.52), planted], ((14, 72, 0), (0, 78, 0)), swing=-0.03)),
        (STAND_SECONDS, leaving),
    ]
    pose_at = through(keys)
    return lambda time: pose_at(time).shifted(-SPEED * max(time - SET_OFF_SECONDS, 0))


def _idle(*keys):
    """From the still pose and back to it, so that any idle can follow any other."""
    return through([(0, STILL), *keys, (IDLE_SECONDS, STILL)])


def _swinging_feet():
    def kick(way):
        ankles = STILL.ankles + [(0, 0.012 * max(sign, 0), 0.07 * sign) for sign in (way, -way)]
        return STILL.but(ankles=ankles, hips_turn=(0, 12, way), chest_turn=(-1, 3 * way, -2.5 * way))

    return _idle((0.6, kick(1)), (1.2, kick(-1)), (1.8, kick(1)), (2.4, kick(-1)))


def _lounging():
    lifted = STILL.but(wrists=_pair(0.240, 0.830, 0.170), finger_directions=_pair(0, 0, 1))
    resting = STILL.but(**_ON_ARM_RESTS, hips_turn=(-2, -8, 0), chest_turn=(-4, -4, 3),
                        ankles=STILL.ankles[::-1] * (-1, 1, 1), feet_turn=((26, -38, 4), (26, -30, 4)))
    drumming = resting.but(finger_curl=(22, -14), chest_turn=(-3, -4, 2))
    return _idle((0.35, lifted), (0.75, resting), (1.1, drumming), (1.4, resting), (1.7, drumming), (2.2, resting),
                 (2.6, lifted))


def _waving():
    def wave(tilt):
        return STILL.but(wrists=(STILL.wrists[0], (-0.315 + 0.03 * tilt, 1.075, 0.215)), chest_turn=(0, 5, -3),
                         finger_directions=(STILL.finger_directions[0], (-0.25 + 0.45 * tilt, 1, 0.1)),
                         palm_directions=(STILL.palm_directions[0], (0.2, 0, 1)), finger_curl=(10, -6))

    rising = STILL.but(wrists=(STILL.wrists[0], (-0.230, 0.920, 0.290)), chest_turn=(0, 2, -1),
                       finger_directions=(STILL.finger_directions[0], (-0.1, 0.6, 1)),
                       palm_directions=(STILL.palm_directions[0], (0.1, -1, 0.6)))
    return _idle((0.35, rising), (0.7, wave(0)), (0.95, wave(-1)), (1.25, wave(1)), (1.55, wave(-1)), (1.85, wave(1)),
                 (2.15, wave(0)), (2.55, rising))


def clips(nodes):
    """The body's clips, for the skeleton's nodes and the "Shadow" on the floor."""
    return [
        _sampled("Walk", walk, STRIDE_SECONDS, nodes),
        _sampled("Sit", _sit_down(), SIT_SECONDS, nodes),
        _sampled("Idle1", _swinging_feet(), IDLE_SECONDS, nodes, rate=12),
        _sampled("Idle2", _lounging(), IDLE_SECONDS, nodes, rate=12),
        _sampled("Idle3", _waving(), IDLE_SECONDS, nodes, rate=15),
        _sampled("Still", lambda time: STILL, 1.0, nodes, rate=1),
        _sampled("Standup", _stand_up(), STAND_SECONDS, nodes),
    ]


def _sampled(name, pose_at, seconds, nodes, rate=30):
    times = np.linspace(0, seconds, round(seconds * rate) + 1)
    poses = [pose_at(time) for time in times]
    rotations = [local_rotations(pose) for pose in poses]
    channels = [Channel(nodes["Hips"], "translation", times, [pose.hips for pose in poses]),
                Channel(nodes["Shadow"], "translation", times,
                        [np.mean(pose.ankles, axis=0) * (1, 0, 1) for pose in poses])]
    for joint in rotations[0]:
        if joint.endswith(("Skirt", "Hem")):
            channels.append(Channel(nodes[joint], "scale", times, [(1, 1, pose.skirt_depth) for pose in poses]))
            continue
        values = Rotation.from_matrix([frame[joint] for frame in rotations]).as_quat()
        channels.append(Channel(nodes[joint], "rotation", times, values * np.where(values[:, 3:] < 0, -1, 1)))
    return Clip(name, channels)


def poses_seen_small():
    """Poses she takes where she is drawn small: walking in, sitting down and idling in the chair. Lighter meshes are
    measured in these, since a bent knee or hip stretches cloth tight over the skin."""
    walking = [walk(STRIDE_SECONDS * phase) for phase in (0.0, 0.25, 0.5, 0.75)]
    sitting = [_sit_down()(time) for time in (0.45, 0.75, 0.95)] + [_stand_up()(0.6)]
    idling = [STILL, _swinging_feet()(0.6), _lounging()(0.75), _waving()(0.95)]
    return walking + sitting + idling


def skinned(mesh, pose):
    """The positions and normals of a mesh skinned to the skeleton, in a pose as the clips above set it."""
    rotations = local_rotations(pose)
    world = {}
    for joint, parent in PARENTS.items():
        local = np.eye(4)
        local[:3, 3] = PLACES[joint] - PLACES[parent] if parent else pose.hips
        if joint.endswith(("Skirt", "Hem")):
            local[:3, :3] = np.diag((1, 1, pose.skirt_depth))
        else:
            local[:3, :3] = rotations[joint]
        world[joint] = world[parent] @ local if parent else local
    # From the bind pose, where every joint stands unturned at its place. The head goes with the neck.
    matrices = [world[joint] @ _moved(-PLACES[joint]) for joint in PARENTS]
    matrices.append(matrices[JOINTS.index("Neck")])
    matrices = np.array(matrices + [np.eye(4)] * (int(mesh.joints.max()) + 1 - len(matrices)))
    blended = np.einsum("vk,vkij->vij", mesh.weights, matrices[mesh.joints])
    positions = np.einsum("vij,vj->vi", blended[:, :3, :3], mesh.positions) + blended[:, :3, 3]
    normals = np.einsum("vij,vj->vi", np.linalg.inv(blended[:, :3, :3]).transpose(0, 2, 1), mesh.normals)
    return positions, normals / np.maximum(np.linalg.norm(normals, axis=1, keepdims=True), 1e-12)


def _moved(offset):
    matrix = np.eye(4)
    matrix[:3, 3] = offset
    return matrix
