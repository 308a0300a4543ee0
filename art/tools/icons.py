"""Tool icons: a picture of the model over a drawing of what it does, cut out like a sticker."""

import numpy as np
from PIL import Image
from scipy import ndimage

from kit import curves
from kit.palette import GOLD, PLUM, WHITE, srgb
from kit.still import photograph
from kit.svg import document, element, linear_gradient, path_data, radial_gradient, rasterize, write_pixels
from tools import models

SIZE = 256
BORDER = 6


def _sparkle(x, y, radius):
    return element(
        "path",
        d=path_data(curves.star(radius, radius * 0.36, 4) + (x, y)),
        fill=GOLD,
        stroke=GOLD,
        stroke_width=3,
        stroke_linejoin="round",
    )


def _brow():
    return [
        linear_gradient("brow", [(0, "#A8683F"), (1, "#5E3422")], end=(1, 0)),
        element(
            "path",
            d="M24 92Q18 72 36 62Q78 38 108 36Q134 38 156 68Q128 56 108 58Q74 66 38 92Q28 99 24 92Z",
            fill="url(#brow)",
        ),
        _sparkle(204, 196, 20),
    ]


def _palette():
    pans = [(66, 66, "#F27DA5"), (106, 66, "#A66BE8"), (66, 106, "#35C4B5"), (106, 106, "#FFC94A")]
    return [
        element("rect", x=36, y=36, width=100, height=100, rx=26, fill=PLUM, stroke="#8A4C8F", stroke_width=5),
        *(element("circle", cx=x, cy=y, r=16, fill=colour) for x, y, colour in pans),
        *(element("ellipse", cx=x - 5, cy=y - 6, rx=6, ry=4, fill=WHITE, opacity=0.5) for x, y, _ in pans),
    ]


def _winged_eye():
    return [
        radial_gradient("iris", [(0.5, "#35C4B5"), (1, "#14756F")]),
        element("path", d="M44 76Q84 30 142 84Q84 118 44 76Z", fill=WHITE, stroke="#B98AA8", stroke_width=3),
        element("circle", cx=93, cy=78, r=21, fill="url(#iris)"),
        element("circle", cx=93, cy=78, r=10, fill=models.INK),
        element("circle", cx=85, cy=72, r=5, fill=WHITE),
        element("path", d="M18 46Q36 60 52 55Q108 22 146 87Q100 38 48 81Q28 72 18 46Z", fill=models.INK),
    ]


def _lips():
    return [
        linear_gradient("lips", [(0, "#FF5C8A"), (1, "#D9164F")]),
        element(
            "path",
            d="M22 76Q48 40 66 42Q76 44 82 52Q88 44 98 42Q116 40 142 76Q116 114 82 114Q48 114 22 76Z",
            fill="url(#lips)",
        ),
        element("path", d="M26 76Q58 68 82 74Q106 68 138 76Q82 90 26 76Z", fill="#8E0F3A"),
        element("ellipse", cx=70, cy=96, rx=15, ry=4.5, fill=WHITE, opacity=0.55),
    ]


def _bubbles():
    bubbles = [(62, 70, 34), (112, 46, 17), (42, 126, 15), (200, 200, 22)]
    return [
        radial_gradient("bubble", [(0.4, "#E6FBFF"), (1, "#6FD3EE")], centre=(0.42, 0.4), radius=0.62),
        *(element("circle", cx=x, cy=y, r=radius, fill="url(#bubble)") for x, y, radius in bubbles),
        *(element("circle", cx=x - r * 0.35, cy=y - r * 0.4, r=r * 0.2, fill=WHITE) for x, y, r in bubbles),
    ]


def _posed(tool, girth, length=2.05, lean=-38, at=(0.17, -0.09)):
    """Centred, leaning, and stouter than life so that it reads at a thumbnail's size."""
    low, high = tool.positions.min(axis=0), tool.positions.max(axis=0)
    upright = tool.moved(*-(low + high) / 2).scaled(length / (high - low)[1]).scaled(girth, 1, girth)
    return upright.rotated(x=12).rotated(z=lean).moved(*at)


def _sticker(picture):
    """With a white edge and a soft shadow."""
    distance = ndimage.distance_transform_edt(np.array(picture)[..., 3] < 128)
    edge = np.clip((ndimage.gaussian_filter(BORDER - distance, 1.0) + 0.5), 0, 1)
    shadow = ndimage.gaussian_filter(ndimage.shift(edge, (3, 0), order=0), 2.5) * 0.32

    def layer(colour, alpha):
        channels = np.dstack([np.broadcast_to(srgb(colour), (SIZE, SIZE, 3)), alpha])
        return Image.fromarray(np.rint(channels * 255).astype(np.uint8))

    return Image.alpha_composite(Image.alpha_composite(layer(PLUM, shadow), layer(WHITE, edge)), picture)


def build_icons():
    icons = {
        "trimmer": (_posed(models.trimmer(), 1.3, 1.8, at=(0.08, -0.12)), _brow()),
        "eye_shadow": (_posed(models.eye_shadow_brush(), 1.5, 1.95), _palette()),
        "eyeliner": (_posed(models.eyeliner(), 1.4, 1.95), _winged_eye()),
        "lipstick": (_posed(models.lipstick(), 1.1, 1.62, lean=-28, at=(0.24, -0.07)), _lips()),
        "pimple": (_posed(models.pimple_eraser(), 1.45, 1.95, at=(0.06, 0)), _bubbles()),
    }
    for name, (tool, drawing) in icons.items():
        backing = Image.fromarray(rasterize(document((SIZE, SIZE), *drawing), SIZE))
        write_pixels(f"textures/tools/{name}.png", _sticker(Image.alpha_composite(backing, photograph(tool, SIZE))))
