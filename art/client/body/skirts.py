"""Skirts: hung from the waist, and skinned to follow the legs and to lie flat on her lap."""

from dataclasses import dataclass, replace

import numpy as np
from scipy.interpolate import PchipInterpolator

from client.body import skeleton
from client.body.figure import WAIST_Y, spine_shares
from kit.shapes import grid_surface
from kit.vectors import smoothstep

# Height, half width and half depth, from the waist down.
_OVER_HIPS = [(WAIST_Y + 0.01, 0.093, 0.070), (1.06, 0.128, 0.094)]
FULL = [*_OVER_HIPS, (0.96, 0.182, 0.132), (0.75, 0.225, 0.178), (0.54, 0.245, 0.200), (0.05, 0.285, 0.235)]
STRAIGHT = [*_OVER_HIPS, (0.96, 0.172, 0.126), (0.75, 0.186, 0.185), (0.54, 0.182, 0.185), (0.05, 0.190, 0.200)]
TUTU = [*_OVER_HIPS, (0.98, 0.190, 0.140), (0.85, 0.240, 0.185), (0.60, 0.275, 0.220)]


@dataclass(frozen=True)
class Skirt:
    silhouette: list
    hem: float
    folds: int = 12
    fold_depth: float = 0.07
    points: float = 0.0  # How far the hem dips at each fold, for petals or a jagged edge.

    def panel(self, top=WAIST_Y + 0.01, rows=12, lift=0.0):
        """The cloth from the height `top` down to the hem. A short one with some `lift` makes a border."""
        angles = np.linspace(-np.pi, np.pi, self.folds * 4 + 1)[None, :]
        ripple = np.cos(self.folds * angles + 0.9 * np.sin(3 * angles) * (self.points == 0))
        down = np.linspace(1, 0, rows)[:, None]
        y = top + (self.hem - top) * down - self.points * (np.abs(np.cos(self.folds * angles / 2)) - 0.5) * down**2

        heights, *radii = np.array(self.silhouette[::-1]).T
        swell = 1 + self.fold_depth * ripple * smoothstep(1.16, 0.70, y)
        half_width, half_depth = (PchipInterpolator(heights, radius)(y) * swell + lift for radius in radii)
        # Squared off in front, where the knees would otherwise come through.
        forwards = np.sign(np.cos(angles)) * np.abs(np.cos(angles)) ** 0.8
        cloth = grid_surface(np.stack([half_width * np.sin(angles), y, half_depth * forwards - 0.010], axis=-1))

        uvs = np.stack(np.broadcast_arrays(angles * 0.19, -y), axis=-1).reshape(-1, 2)
        in_fold = (smoothstep(0.4, -1, ripple) * smoothstep(1.16, 0.9, y)).ravel()
        return following_legs(replace(cloth, uvs=uvs).occluded(1 - 3.5 * self.fold_depth * in_fold))

    def border(self, height):
        return self.panel(top=self.hem + height, rows=2, lift=0.004)


def following_legs(mesh):
    x, y, _ = mesh.positions.T
    on_legs, below_knee = smoothstep(1.03, 0.85, y), smoothstep(0.62, 0.44, y)
    shares = {name: share * (1 - on_legs) for name, share in spine_shares(y).items()}
    for side, sign in skeleton.SIDES.items():
        on_side = on_legs * smoothstep(-0.13, 0.13, sign * x)
        shares[side + "Skirt"], shares[side + "Hem"] = on_side * (1 - below_knee), on_side * below_knee
    return mesh.weighted(skeleton.influence(len(y), **shares))
