"""Light and pattern behind things. All are white, to be tinted."""

import random

from interface.figures import HEART, STAR, TWINKLE, around, box, circle, path, placed, ring
from interface.finish import blurred, flat, gloss, radiant
from interface.sprite import Sprite, icon
from kit.palette import WHITE
from kit.svg import path_data


def rays(x, y, radius, opacity):
    wedges = "".join(path(path_data([(x, y), around(x, y, radius, turn - 5.5), around(x, y, radius, turn + 5.5)]))
                     for turn in range(0, 360, 24))
    return radiant(wedges, [(0.1, WHITE, opacity), (0.55, WHITE, opacity * 0.5), (0.98, WHITE, 0)], (x, y), radius)


def glow(x, y, radius, opacity=1):
    stops = [(step / 8, WHITE, opacity * (1 - (step / 8) ** 2) ** 2) for step in range(9)]
    return radiant(circle(x, y, radius), stops, (x, y), radius)


def scattered_charms(opacity):
    """Hearts, stars and bubbles over the whole canvas, fading out towards its middle."""
    chance = random.Random(4)
    charms = [HEART, TWINKLE, ring(50, 50, 30, 11), STAR, TWINKLE]
    layers = []
    for row in range(11):
        for column in range(5):
            x = 54 + column * 216 + 108 * (row % 2) + chance.uniform(-35, 35)
            y = 70 + row * 178 + chance.uniform(-35, 35)
            distance = min(1, ((x - 540) / 560) ** 2 + ((y - 900) / 900) ** 2)
            charm = gloss(charms[(2 * row + column) % len(charms)], opacity * distance**1.5)
            layers.append(placed(charm, x, y, chance.uniform(38, 78), chance.uniform(-28, 28)))
    return "".join(layers)


def sprites():
    canvas = (1080, 1920)
    yield "white", Sprite(8, 8, flat(box(0, 0, 8, 8, 0), WHITE))
    yield "sunburst", Sprite(512, 512, rays(256, 256, 256, 0.85) + glow(256, 256, 170, 0.9))
    yield "glow", Sprite(128, 128, glow(64, 64, 64))
    yield "sparkle", icon(blurred(placed(gloss(TWINKLE, 0.9), 50, 50, 90), 5), gloss(TWINKLE, 1), size=96)
    yield "backdrop_pattern", Sprite(540, 960, glow(540, 880, 760, 0.55) + scattered_charms(0.45), view_box=canvas)
