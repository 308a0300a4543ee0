"""Contact shadows and pools of light, baked into decals.

Any variant may stand on any floor, so shade cannot be painted on the room: each variant carries its own, as
see-through patches just off the floor and the walls. A group's patches share one picture.
"""

from dataclasses import replace

import numpy as np
from scipy import ndimage

from kit import shapes
from kit.mesh import merge
from kit.occlusion import Occluder
from kit.palette import srgb
from kit.svg import write_pixels
from kit.vectors import smoothstep, unit
from salon.layout import BACK_WALL_HALF_WIDTH, wall_normals, wall_points

SHADOW = "#843252"
LIGHT = "#FFF8D6"
CELL = 128  # A patch's pixels each way.
TILES = 8  # A patch's quads each way, of which the empty ones are left out.
ABOVE_RUG = 0.012
OFF_WALL = 0.004


class ShadeAtlas:
    """Hands out patches, then writes the picture they share."""

    def __init__(self, name, patches):
        self._name = name
        self._pixels = np.zeros((CELL, CELL * patches, 4))
        self._patches = patches
        self._used = 0

    def floor_shadow(self, mesh):
        low, high = mesh.positions.min(axis=0) - 0.4, mesh.positions.max(axis=0) + 0.4

        def surface(u, v):
            return np.stack(
                [low[0] + u * (high - low)[0], np.full_like(u, ABOVE_RUG), high[2] - v * (high - low)[2]], -1
            )

        points = surface(*_samples()).reshape(-1, 3)
        shadow = _shadow(mesh, points, np.tile([0.0, 1, 0], (len(points), 1)), reach=0.9)
        return self._patch(surface, np.linspace(0, 1, TILES + 1), SHADOW, 0.75 * shadow**0.85)

    def wall_shadow(self, mesh, span, heights):
        surface, columns = _wall_patch(span, heights)
        u, v = _samples()
        # Light comes from above, so shadows hang below what throws them.
        towards_light = unit(wall_normals(np.interp(u, (0, 1), span)).reshape(-1, 3) + (0, 0.45, 0))
        shadow = _shadow(mesh, surface(u, v).reshape(-1, 3), towards_light, reach=0.7)
        return self._patch(surface, columns, SHADOW, 0.52 * shadow**0.85)

    def wall_light(self, lamps, span, heights):
        surface, columns = _wall_patch(span, heights)
        distances = np.linalg.norm(surface(*_samples())[:, :, None] - lamps[:, :3], axis=-1)
        light = (np.exp(-((distances / (lamps[:, 3] * 2.6)) ** 2)) * lamps[:, 3] * 2.2).sum(axis=-1)
        return self._patch(surface, columns, LIGHT, 0.5 * (1 - np.exp(-light)))

    def sunlight(self):
        """The window's four panes, thrown across the floor towards the chair."""
        u, v = _samples()
        across, along = (
            smoothstep(0.015, 0.07, away) * smoothstep(0.46, 0.38, away) for away in np.abs([u - 0.5, v - 0.5])
        )

        def surface(x, y):
            return np.stack([-1.15 + 0.95 * x - 0.5 * y, np.full_like(x, ABOVE_RUG), 1.15 - 0.2 * x - 1.5 * y], -1)

        return self._patch(surface, (0, 1), LIGHT, 0.3 * across * along, rows=(0, 1))

    def halos(self, lamps):
        """A soft disc behind each lamp."""
        u, v = _samples()
        glow = 0.85 * smoothstep(0.5, 0, np.hypot(u - 0.5, v - 0.5)) ** 2
        disc = self._patch(lambda x, y: np.stack([2 * x - 1, 2 * y - 1, 0 * x], -1), (0, 1), LIGHT, glow, rows=(0, 1))
        return merge(disc.scaled(radius).moved(x, y, z - 0.12) for x, y, z, radius in lamps)

    def write(self):
        write_pixels(f"textures/room/{self._name}_shade.png", np.rint(self._pixels * 255))

    def _patch(self, surface, columns, colour, opacity, rows=np.linspace(0, 1, TILES + 1)):
        fade = smoothstep(0.5, 0.46, np.abs(np.linspace(-0.5, 0.5, CELL)))
        opacity = np.clip(ndimage.zoom(opacity, CELL / len(opacity), order=3), 0, 1) * np.outer(fade, fade)
        opacity = np.maximum(opacity - 0.012, 0)
        cell = self._pixels[:, self._used * CELL : (self._used + 1) * CELL]
        cell[..., :3], cell[..., 3] = srgb(colour), opacity[::-1]

        u, v = np.meshgrid(np.asarray(columns, float), rows)
        uvs = np.column_stack([(self._used + u.ravel()) / self._patches, 1 - v.ravel()])
        patch = replace(shapes.grid_surface(surface(u, v)), uvs=uvs, material=f"room_{self._name}_shade")
        self._used += 1
        texels = np.rint(np.column_stack([v.ravel(), u.ravel()]) * CELL).astype(int)[patch.triangles]
        return patch.subset(
            [
                opacity[top : bottom + 1, left : right + 1].any()
                for (top, left), (bottom, right) in zip(texels.min(axis=1), texels.max(axis=1))
            ]
        )


def _samples():
    steps = np.linspace(0, 1, CELL // 2)
    return np.meshgrid(steps, steps)


def _shadow(mesh, points, normals, reach):
    openness = Occluder([mesh]).openness(points, normals, reach, rays=40)
    return ndimage.gaussian_filter(1 - openness.reshape(CELL // 2, -1), 0.8)


def _wall_patch(span, heights):
    """The wall between two distances along it and two heights, and columns that fold at its corners."""

    def surface(u, v):
        return wall_points(np.interp(u, (0, 1), span), np.interp(v, (0, 1), heights), OFF_WALL)

    corners = np.interp((-BACK_WALL_HALF_WIDTH, BACK_WALL_HALF_WIDTH), span, (0, 1))
    return surface, np.unique(np.concatenate([np.linspace(0, 1, TILES + 1), corners]))
