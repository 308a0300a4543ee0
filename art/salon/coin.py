"""The gold coin that ripens in the room."""

from kit import curves, shapes
from kit.finish import glowing, metal
from kit.mesh import merge


def coin(radius):
    """Stands upright about the origin, facing ±z, with a heart on either side."""
    rim = shapes.lathe([(1, 0), (1, 0.1), (0.92, 0.16), (0.8, 0.16), (0.74, 0.08)], 18).rotated(x=90)
    field = shapes.polygon(curves.circle(0.77, 12)).moved(z=0.08)
    heart = shapes.pillow(curves.heart(1.0, 16), 0.12, rings=2).moved(z=0.08)
    side = merge([metal(rim), glowing(field, "#F7A81E", 0.6), glowing(heart, "#FFE680", 0.5)])
    return merge([side, side.rotated(y=180)]).scaled(radius)
