"""The picture on the eyeballs. The lid's shadow is in their vertices, and the catchlights are the shader's."""

from dataclasses import dataclass

import numpy as np

from client.face.eyeballs import EYE_TEXTURE_SIDE
from client.face.landmarks import IRIS_RADIUS
from client.face.painting import dab, group, patch, picture, tapered
from kit import curves, palette, svg

ROUND_PUPIL = curves.circle(0.50, 48)
SLIT_PUPIL = curves.circle((0.21, 0.70), 48)
HEART_PUPIL = curves.heart(1.02, 64) - (0, 0.03)


@dataclass(frozen=True, eq=False)
class Iris:
    """Shapes are in iris radii."""

    colour: str
    glow: str
    pupil: np.ndarray = None
    white: str = "#FFFBF8"
    stars: bool = False


def _fibres(dark, glow):
    random = np.random.default_rng(1)
    along = np.linspace(0, 1, 7)
    for index, angle in enumerate(np.linspace(0, 2 * np.pi, 72, endpoint=False)):
        reach = random.uniform(0.42, 0.54) + along * random.uniform(0.20, 0.36)
        path = np.outer(reach, (np.cos(angle), np.sin(angle)))
        yield tapered(path, 0.018 * np.sin(np.pi * along), glow if index % 2 else dark, random.uniform(0.08, 0.26))


def eye_picture(iris):
    dark = palette.mix(iris.colour, "#140A18", 0.74)
    pupil = ROUND_PUPIL if iris.pupil is None else iris.pupil
    stars = [patch(curves.star(size, size * 0.3, 4) + centre, "#FFFFFF", 0.9)
             for centre, size in (((-0.42, -0.48), 0.17), ((0.10, -0.68), 0.10), ((0.62, 0.08), 0.11))]
    layers = [
        dab((0, 0), 1.03, dark, 0.25, blur=0.04),
        dab((0, 0), 1.0, dark, blur=0.012),
        dab((0, -0.01), 0.89, iris.colour, blur=0.04),
        dab((0, -0.55), (0.56, 0.28), iris.glow, 0.95, blur=0.12),
        *_fibres(dark, iris.glow),
        dab((0, 0.56), (0.70, 0.34), dark, 0.62, blur=0.13),
        patch(pupil * 1.20, dark, 0.45, blur=0.06),
        patch(pupil, "#150C18", blur=0.014),
        *(stars if iris.stars else []),
    ]
    white = svg.element("rect", x=-1, y=-1, width=2, height=2, fill=iris.white)
    view = (-EYE_TEXTURE_SIDE / 2, -EYE_TEXTURE_SIDE / 2, EYE_TEXTURE_SIDE)
    return picture(white, group(*layers, transform=f"scale({IRIS_RADIUS})"), view=view)
