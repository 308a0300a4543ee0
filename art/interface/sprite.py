"""A picture of the interface and how it is written to assets/textures/ui/."""

import json
from dataclasses import dataclass
from typing import Optional

import numpy as np
from scipy import ndimage

from kit import svg
from kit.paths import asset_path

_OVERSAMPLING = 3


@dataclass(frozen=True)
class Sprite:
    width: int
    height: int
    drawing: str
    border: Optional[tuple] = None
    """The nine-slice border in pixels: left, bottom, right, top."""
    view_box: Optional[tuple] = None
    """The drawing's own units, where they are not pixels."""

    def write(self, name):
        svg.write_pixels(f"textures/ui/{name}.png", self._pixels())
        if self.border:
            asset_path(f"textures/ui/{name}.sprite.json").write_text(json.dumps({"border": self.border}) + "\n")

    def _pixels(self):
        document = svg.document(self.view_box or (self.width, self.height), self.drawing)
        large = svg.rasterize(document, self.width * _OVERSAMPLING, self.height * _OVERSAMPLING).astype(float)
        large[..., :3] *= large[..., 3:]
        pixels = large.reshape(self.height, _OVERSAMPLING, self.width, _OVERSAMPLING, 4).mean(axis=(1, 3))
        pixels[..., :3] /= np.maximum(pixels[..., 3:], 1e-6)
        return _without_fringe(np.rint(pixels))


def icon(*layers, size=160):
    """A square sprite drawn from 0 to 100, with room around it for an outline and a shadow."""
    return Sprite(size, size, "".join(layers), view_box=(-6, -6, 112, 112))


def _without_fringe(pixels):
    """Faint pixels take the nearest solid pixel's colour, so filtering never mixes black into an edge."""
    faint = pixels[..., 3] < 12
    rows, columns = ndimage.distance_transform_edt(faint, return_distances=False, return_indices=True)
    pixels[..., :3] = pixels[rows, columns, :3]
    return pixels
