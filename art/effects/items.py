"""Particle sprites and the backdrop of the close-up. Most are white, to be tinted where they are used."""

import numpy as np

from kit import curves
from kit.palette import WHITE
from kit.svg import document, element, path_data, radial_gradient, rasterize, write_pixels, write_png

SQUARE = (-50, -50, 100, 100)


def _soft_disc(name, stops, radius=50, **place):
    """A white disc whose opacity follows (offset, opacity) stops."""
    gradient = radial_gradient(name, [(offset, WHITE, opacity) for offset, opacity in stops])
    return gradient + element("circle", r=radius, fill=f"url(#{name})", **place)


def _twinkle(x=0, y=0, radius=46, **style):
    return element(
        "path",
        d="M0-1Q.13-.13 1 0Q.13 .13 0 1Q-.13 .13-1 0Q-.13-.13 0-1Z",
        fill=WHITE,
        transform=f"translate({x:.1f} {y:.1f}) scale({radius})",
        **style,
    )


def _rounded(outline):
    return element(
        "path", d=path_data(outline * (1, -1)), fill=WHITE, stroke=WHITE, stroke_width=10, stroke_linejoin="round"
    )


def _close_up_glow():
    """A halo for the head, with drifting lights where a portrait screen shows them beside and above it."""
    random = np.random.default_rng(12)
    pieces = [_soft_disc("halo", [(0, 0.75), (0.35, 0.55), (0.7, 0.14), (1, 0)], 44)]
    for index, (x, y) in enumerate(curves.circle((21, 29), 22)):
        reach = random.uniform(0.88, 1.08) + 0.27 * (index % 2)
        pieces.append(
            _soft_disc(
                f"light{index}", [(0, 0.2), (0.82, 0.3), (1, 0)], random.uniform(1.4, 4.2), cx=x * reach, cy=y * reach
            )
        )
    twinkles = (
        (-16, -23, 1.7),
        (17, -19, 1.2),
        (-19, 9, 1.1),
        (18.5, 13, 1.8),
        (9, -29, 1.0),
        (-25, -8, 1.5),
        (26, -3, 1.1),
    )
    return pieces + [_twinkle(x, y, radius, opacity=0.9) for x, y, radius in twinkles]


def _write_white(name, shapes, size):
    """White under its transparent pixels too, so that filtering leaves no dark fringe."""
    pixels = rasterize(document(SQUARE, *shapes), size)
    pixels[..., :3] = 255
    write_pixels(f"textures/effects/{name}.png", pixels)


def build_particles():
    sprites = {
        "sparkle": [_soft_disc("glow", [(0, 0.7), (0.4, 0.22), (1, 0)], 36), _twinkle()],
        "star": [_rounded(curves.star(42, 22))],
        "heart": [_rounded(curves.heart(80, 48))],
        "confetti": [element("path", d="M-20-42Q2-30 20-40Q10 0 22 40Q0 48-18 38Q-30 0-20-42Z", fill=WHITE)],
        "hair": [element("path", d="M-16 46Q-22-8 18-46Q-4-4-4 44Z", fill=WHITE)],
        "droplet": [_soft_disc("drop", [(0.85, 1), (1, 0)], 44)],
        "puff": [_soft_disc("puff", [(0, 0.9), (0.5, 0.55), (1, 0)])],
    }
    for name, shapes in sprites.items():
        _write_white(name, shapes, 128)
    _write_white("ring", [_soft_disc("ring", [(0.3, 0), (0.78, 0.35), (0.9, 1), (0.94, 1), (1, 0)])], 256)


def build_backdrop():
    write_png("textures/effects/backdrop.png", document((1, 1), element("rect", width=1, height=1, fill=WHITE)), 4)
    _write_white("backdrop_glow", _close_up_glow(), 512)


ITEMS = {"particles": build_particles, "backdrop": build_backdrop}
