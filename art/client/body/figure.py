"""The doll's figure in the bind pose: one smooth surface from the neck to the hands and toes."""

from dataclasses import dataclass
from functools import cache

import numpy as np
from scipy.spatial import cKDTree

from client.body import skeleton
from client.body.cage import Cage
from client.body.skeleton import ARM_DIRECTION, ARM_OUTWARDS, ELBOW_REACH, KNUCKLE_REACH, SIDES, WRIST_REACH, along_arm
from client.face.fields import spot
from kit.curves import spline
from kit.mesh import Mesh, merge
from kit.shapes import tube
from kit.vectors import smoothstep, unit

FORWARDS = np.array([0.0, 0.0, 1.0])
WAIST_Y = 1.13

# Height, half width, and where the front and the back lie.
TORSO_RINGS = [
    (1.660, 0.060, 0.040, -0.074),
    (1.570, 0.049, 0.031, -0.067),
    (1.515, 0.045, 0.025, -0.065),
    (1.476, 0.052, 0.026, -0.070),
    (1.452, 0.082, 0.034, -0.078),
    (1.432, 0.118, 0.045, -0.084),
    (1.370, 0.130, 0.068, -0.090),
    (1.308, 0.119, 0.086, -0.090),
    (1.255, 0.114, 0.082, -0.085),
    (1.200, 0.100, 0.064, -0.078),
    (1.130, 0.084, 0.054, -0.070),
    (1.060, 0.108, 0.064, -0.084),
    (0.990, 0.143, 0.072, -0.108),
    (0.915, 0.158, 0.068, -0.114),
]
_ARMHOLE_RING = 5

# Reach from the shoulder, half thickness outwards and forwards.
_ARM_RINGS = [
    (0.088, 0.039, 0.041), (0.160, 0.036, 0.038), (0.220, 0.032, 0.033), (0.255, 0.031, 0.031), (0.300, 0.034, 0.034),
    (0.400, 0.025, 0.027), (0.465, 0.018, 0.021), (0.500, 0.017, 0.029), (0.545, 0.013, 0.036), (0.566, 0.009, 0.033),
]

# Centre, half width, half depth, and how far the ring is tipped towards the toes. The foot stands on a high heel.
_LEG_RINGS = [
    ((0.081, 0.830, -0.015), 0.077, 0.080, 0), ((0.074, 0.710, -0.010), 0.066, 0.068, 0),
    ((0.066, 0.595, -0.008), 0.049, 0.050, 0), ((0.064, 0.540, -0.005), 0.046, 0.048, 0),
    ((0.063, 0.485, -0.010), 0.044, 0.045, 0), ((0.064, 0.390, -0.019), 0.052, 0.055, 0),
    ((0.059, 0.260, -0.017), 0.035, 0.037, 0), ((0.056, 0.160, -0.015), 0.025, 0.027, 0),
    ((0.056, 0.115, -0.015), 0.028, 0.036, 15), ((0.056, 0.078, 0.002), 0.030, 0.052, 30),
    ((0.057, 0.038, 0.046), 0.036, 0.030, 55), ((0.057, 0.022, 0.092), 0.036, 0.021, 85),
    ((0.056, 0.014, 0.138), 0.015, 0.011, 90),
]


@dataclass(frozen=True)
class Figure:
    mesh: Mesh
    sleeve: np.ndarray  # For each vertex, the reach down the arm; below 0 on the trunk and the legs.
    influence: np.ndarray

    def dress(self, mesh):
        """The mesh skinned like the nearest part of the figure."""
        distances, nearest = cKDTree(self.mesh.positions).query(mesh.positions, k=4)
        closeness = 1 / (distances + 1e-4) ** 2
        return mesh.weighted((self.influence[nearest] * closeness[..., None]).sum(axis=1))


@cache
def figure():
    cage = Cage()
    rings = [cage.add_ring(_torso_ring(*ring)) for ring in TORSO_RINGS]
    for index in range(len(rings) - 1):
        armholes = (3, 4, 11, 12) if index in (_ARMHOLE_RING, _ARMHOLE_RING + 1) else ()
        cage.bridge(rings[index], rings[index + 1], skip=armholes)

    crotch = cage.add_ring(_rows(np.array([[0, 0.875, -0.02]]), -0.1, Hips=0.5, LeftThigh=0.25, RightThigh=0.25))
    top, middle, bottom = rings[_ARMHOLE_RING:_ARMHOLE_RING + 3]
    for side, sign in SIDES.items():
        front, centre, back = 3 * sign, 4 * sign, 5 * sign
        armhole = [top[centre], top[front], middle[front], bottom[front], bottom[centre], bottom[back], middle[back],
                   top[back]]
        _add_limb(cage, armhole, _arm_rings(side))
        _add_limb(cage, [rings[-1][column * sign] for column in range(9)] + crotch, _leg_rings(side))

    rows, triangles = cage.subdivided()
    used, triangles = np.unique(triangles, return_inverse=True)
    rows = rows[used]
    return Figure(Mesh(rows[:, :3], triangles), rows[:, 3], rows[:, 4:])


def _rows(points, sleeve, **shares):
    return np.column_stack([points, np.broadcast_to(sleeve, len(points)), skeleton.influence(len(points), **shares)])


def _add_limb(cage, opening, rings):
    loops = [opening] + [cage.add_ring(ring) for ring in rings]
    for upper, lower in zip(loops, loops[1:]):
        cage.bridge(upper, lower)
    cage.close(loops[-1], loops[-2])


def spine_shares(y):
    """How the joints of the trunk share the points at these heights."""
    spine, chest, neck = smoothstep(1.0, 1.14, y), smoothstep(1.13, 1.28, y), smoothstep(1.45, 1.57, y)
    return {"Hips": 1 - spine, "Spine": spine - chest, "Chest": chest - neck, "Neck": neck}


def _torso_ring(y, half_width, front, back):
    angles = np.arange(16) * np.pi / 8
    squareness = 1 - 0.22 * smoothstep(1.46, 1.40, y)
    x = half_width * np.sin(angles)
    z = (front + back) / 2 + (front - back) / 2 * np.sign(np.cos(angles)) * np.abs(np.cos(angles)) ** squareness
    z += 0.024 * spot(np.abs(x), y, (0.058, 1.285), (0.05, 0.05)) * (np.cos(angles) > 0)

    thigh = 0.55 * smoothstep(1.02, 0.90, y)
    arm = 0.22 * smoothstep(0.095, 0.128, np.abs(x)) * (y > 1.29)
    shares = {name: share * (1 - thigh - arm) for name, share in spine_shares(y).items()}
    for side, sign in SIDES.items():
        shares[side + "Thigh"] = thigh * smoothstep(-0.04, 0.04, sign * x)
        shares[side + "UpperArm"] = arm * (sign * x > 0)
    sleeve = np.abs(x) - 0.147 if y > 1.29 else -0.1
    return _rows(np.column_stack([x, np.full(16, y), z]), sleeve, **shares)


def _arm_rings(side):
    angles = np.arange(8) * np.pi / 4
    mirror = (SIDES[side], 1, 1)

    def ring(centre, outwards, thickness, depth):
        return (centre + np.outer(np.cos(angles), outwards * thickness)
                + np.outer(np.sin(angles), FORWARDS * depth)) * mirror

    # Two rings turn the corner from the armhole over the round of the shoulder.
    rings = [_rows(ring(np.array([x, y, -0.018]), unit((*outwards, 0)), thickness, 0.045), reach,
                   **{side + "UpperArm": share, "Chest": 1 - share})
             for x, y, outwards, thickness, reach, share in ((0.139, 1.366, (0.44, 0.90), 0.055, 0.005, 0.55),
                                                             (0.153, 1.348, (0.80, 0.60), 0.043, 0.038, 0.90))]
    for reach, thickness, depth in _ARM_RINGS:
        forearm = smoothstep(ELBOW_REACH - 0.045, ELBOW_REACH + 0.045, reach)
        hand = smoothstep(WRIST_REACH - 0.03, WRIST_REACH + 0.025, reach)
        shares = {side + "UpperArm": 1 - forearm, side + "Forearm": forearm - hand, side + "Hand": hand}
        rings.append(_rows(ring(along_arm(reach), ARM_OUTWARDS, thickness, depth), reach, **shares))
    return rings


def _leg_rings(side):
    angles = np.radians(np.arange(10) * 36 - 54)
    rings = []
    for centre, half_width, half_depth, tip in _LEG_RINGS:
        front = np.array([0, np.sin(np.radians(tip)), np.cos(np.radians(tip))])
        points = centre + np.outer(np.sin(angles), (half_width, 0, 0)) + np.outer(np.cos(angles), front * half_depth)
        shin, foot = smoothstep(0.60, 0.48, centre[1]), smoothstep(0.17, 0.09, centre[1])
        shares = {side + "Thigh": 1 - shin, side + "Shin": shin - foot, side + "Foot": foot}
        rings.append(_rows(points * (SIDES[side], 1, 1), -0.1, **shares))
    return rings


def _fingers(side):
    """Four fingers, gently curled towards the palm, and the thumb."""
    def digit(points, radius):
        """Points are (reach, forwards, towards the palm)."""
        reach, forwards, inwards = spline(points, 5).T
        path = along_arm(reach[:, None]) + np.outer(forwards, FORWARDS) - np.outer(inwards, ARM_OUTWARDS)
        return tube(path, radius * np.array([1.1, 1.05, 0.98, 0.9, 0.72]), sides=5)

    knuckle = KNUCKLE_REACH - 0.012
    fingers = merge(digit([(knuckle, z, 0), (knuckle + length * 0.55, z * 1.12, 0.002),
                           (knuckle + length, z * 1.22, 0.012)], 0.0082)
                    for z, length in ((0.0225, 0.072), (0.0075, 0.079), (-0.0075, 0.074), (-0.0225, 0.060)))
    bend = smoothstep(KNUCKLE_REACH - 0.012, KNUCKLE_REACH + 0.025,
                      (fingers.positions - skeleton.SHOULDER) @ ARM_DIRECTION)
    fingers = fingers.weighted(skeleton.influence(len(bend), **{side + "Hand": 1 - bend, side + "Fingers": bend}))
    thumb = digit([(0.495, 0.012, 0.003), (0.525, 0.036, 0.010), (0.560, 0.047, 0.014)], 0.0100)
    return merge([fingers, thumb.bound_to(skeleton.JOINTS.index(side + "Hand"))]).scaled(SIDES[side], 1, 1)


def skin():
    """What can show of the figure. The trunk and the toes are left out, because every outfit covers them."""
    body = figure()
    y = body.mesh.positions[:, 1]
    is_covered = ((body.sleeve < 0) & (y > 0.72) & (y < 1.28)) | (y < 0.035)
    bare = body.mesh.weighted(body.influence).subset(~is_covered[body.mesh.triangles].all(axis=1))
    x, y, _ = bare.positions.T
    under_chin = smoothstep(1.495, 1.545, y - 8.0 * x**2)
    bare = bare.occluded(1 - 0.7 * under_chin).painted((0.80, 0.70, 0.72), under_chin)
    return merge([bare, *map(_fingers, SIDES)]).with_material("skin")
