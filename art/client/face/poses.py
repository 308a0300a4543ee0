"""The poses of the face. Each morph target is the whole generator run again with one of them."""

from dataclasses import dataclass, replace

from client.face.landmarks import MOUTH_CORNER_LIFT, MOUTH_HALF_WIDTH


@dataclass(frozen=True)
class Lids:
    """One eye's lids; every amount runs from 0 to 1."""

    shut: float = 0.0
    squint: float = 0.0
    droop: float = 0.0


@dataclass(frozen=True)
class Mouth:
    """The opening between the lips. Heights are measured from the shut mouth's middle."""

    half_width: float = MOUTH_HALF_WIDTH
    corners: float = MOUTH_CORNER_LIFT
    upper: float = 0.0
    lower: float = 0.0
    roundness: float = 0.0  # 0 keeps the corners pointed, 1 makes them an oval's.
    fullness: float = 1.0  # Stretched lips grow thin.
    pout: float = 0.0
    jaw_drop: float = 0.0
    cheeks: float = 0.0


@dataclass(frozen=True)
class Pose:
    """Left and right are the viewer's."""

    left: Lids = Lids()
    right: Lids = Lids()
    mouth: Mouth = Mouth()
    gaze: tuple = (0.0, 0.0)

    def lids(self, side):
        return self.left if side < 0 else self.right


NEUTRAL = Pose()

# Texture coordinates are taken with the eyes shut, so that the lids get their full share of the texture.
ASLEEP = Pose(left=Lids(shut=1), right=Lids(shut=1))

# The lids have targets of their own, apart from the moods, so that a blink can take them over without overshooting.
MORPHS = {
    "Smile": Pose(mouth=Mouth(0.282, 0.082, 0.014, -0.052, roundness=0.36, fullness=0.88, jaw_drop=0.006, cheeks=0.8)),
    "Laugh": Pose(mouth=Mouth(0.292, 0.096, 0.034, -0.110, roundness=0.58, fullness=0.78, jaw_drop=0.036, cheeks=1.1)),
    "Sad": Pose(mouth=Mouth(0.205, -0.040, 0.014, 0.014, fullness=0.92, pout=0.025)),
    "MouthOpen": Pose(mouth=Mouth(0.226, 0.024, 0.018, -0.044, roundness=0.2, fullness=1.02, pout=0.012,
                                  jaw_drop=0.014)),
    **{f"{name}{side}": replace(NEUTRAL, **{side.lower(): lids})
       for name, lids in (("Blink", Lids(shut=1)), ("Squint", Lids(squint=1)), ("Droop", Lids(droop=1)))
       for side in ("Left", "Right")},
    "LookLeft": Pose(gaze=(-0.075, 0.0)),
    "LookRight": Pose(gaze=(0.075, 0.0)),
    "LookUp": Pose(gaze=(0.0, 0.085)),
}


def with_morphs(build):
    """The mesh that `build` makes of the neutral pose, with a morph target for every pose that moves it."""
    mesh = build(NEUTRAL)
    for name, pose in MORPHS.items():
        posed = build(pose)
        if abs(posed.positions - mesh.positions).max() > 1e-6:
            mesh = mesh.with_morph(name, posed)
    return mesh
