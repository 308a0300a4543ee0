"""The game's colours as sRGB hex, and their conversion to the linear values that vertices carry."""

import numpy as np

BLUSH = "#F9D5DF"
ROSE = "#F27DA5"
HOT_PINK = "#EE4C8B"
LILAC = "#C9B3F0"
PLUM = "#5B2A5E"
MINT = "#A8E6D3"
TEAL = "#35C4B5"
CREAM = "#FFF6EC"
PEACH = "#FFCDB2"
GOLD = "#FFC94A"
WHITE = "#FFFFFF"


def srgb(colour):
    """The channels of "#RRGGBB", from 0 to 1."""
    return np.array([int(colour[start:start + 2], 16) for start in (1, 3, 5)]) / 255


def linear(colour):
    """The linear value of a hex colour. Numbers are taken to be linear already."""
    return srgb(colour) ** 2.2 if isinstance(colour, str) else np.asarray(colour, float)


def mix(first, second, amount):
    """The hex colour `amount` of the way from one hex colour to another."""
    channels = np.rint(255 * (srgb(first) * (1 - amount) + srgb(second) * amount)).astype(int)
    return "#{:02X}{:02X}{:02X}".format(*channels)
