"""The jewels laid out as in a shop window, for the popup that offers them."""

import numpy as np

from client.body.jewels import JEWELS
from kit.mesh import merge
from kit.paths import asset_path
from kit.still import photograph


def _fitted(mesh, width, height, x=0.0, y=0.0):
    """Scaled to fill a box of the front view, and centred on a point."""
    low, high = mesh.positions.min(axis=0), mesh.positions.max(axis=0)
    scale = np.min(np.array([width, height]) / (high - low)[:2])
    return mesh.moved(*-(low + high) / 2).scaled(scale).moved(x, y)


def _display(pieces):
    earring = pieces.get("LeftEarring")
    main = merge(mesh for name, mesh in pieces.items() if not name.endswith("Earring")).rotated(x=20)
    if earring is None:
        return _fitted(main, 1.8, 1.8)
    if "Tiara" in pieces:
        return merge([_fitted(main, 1.9, 1.0, y=0.36), _fitted(earring, 0.6, 0.74, 0.36, -0.48).with_mirror_image()])
    return merge([_fitted(main, 1.4, 1.3, y=0.28), _fitted(earring, 0.56, 0.62, 0.66, -0.60).with_mirror_image()])


def write_jewel_pictures():
    for index, make in enumerate(JEWELS.values()):
        photograph(_display(make()), 512).save(asset_path(f"textures/jewels/jewel_{index}.png"), compress_level=9)
