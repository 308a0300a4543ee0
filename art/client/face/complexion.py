"""The bare face that every client's texture starts from. Its edges are the flat skin tone that the body has."""

from dataclasses import dataclass

import numpy as np

from client.face.landmarks import (CHEEK, LOWER_LID_ARCH, MOUTH_CORNER_LIFT, MOUTH_HALF_WIDTH, MOUTH_Y, NOSE_Y,
                                   SHUT_LID_ARCH, UPPER_LID_ARCH, crease, lid, lip_seam, lower_lip, upper_lip)
from client.face.painting import ALONG, between, clipped, dab, line, mirrored, patch, picture, tapered
from kit import palette, svg
from kit.vectors import smoothstep

LIPS = between(upper_lip(ALONG), lower_lip(ALONG))
SHUT_LID = lid(ALONG, SHUT_LID_ARCH)


@dataclass(frozen=True)
class Complexion:
    skin: str
    light: str
    shade: str
    blush: str
    lips: str

    @property
    def deep(self):
        """For nostrils, the lash line and the seam of the lips."""
        return palette.mix(self.shade, "#38101C", 0.55)


def _modelling(tones):
    """Warmth and light where the form alone would look like plastic."""
    nose_side = np.array([(0.20, 0.20), (0.125, 0.06), (0.085, -0.12), (0.085, -0.30)])
    return [
        dab((0, 0.36), (0.30, 0.20), tones.light, 0.40, blur=0.10),
        dab((0, -0.945), (0.09, 0.045), tones.light, 0.45, blur=0.035),
        dab((0, -0.845), (0.11, 0.022), tones.shade, 0.30, blur=0.022),
        mirrored(
            dab((0.33, -0.35), (0.16, 0.07), tones.light, 0.45, blur=0.055, tilt=12),
            dab(CHEEK + (-0.01, -0.02), (0.19, 0.125), tones.blush, 0.52, blur=0.075, tilt=14),
            dab((0.56, -0.355), (0.075, 0.028), tones.light, 0.45, blur=0.028, tilt=20),
            line(nose_side, tones.shade, 0.05, 0.20, blur=0.035),
        ),
    ]


def _nose(tones):
    wing = np.array([(0.112, NOSE_Y + 0.018), (0.130, NOSE_Y - 0.020), (0.112, NOSE_Y - 0.056)])
    return [
        dab((0, NOSE_Y), (0.095, 0.062), tones.blush, 0.48, blur=0.040),
        line(np.array([(0, -0.10), (0, -0.30)]), tones.light, 0.040, 0.50, blur=0.020),
        dab((-0.008, NOSE_Y + 0.030), (0.026, 0.019), tones.light, 0.85, blur=0.010),
        dab((0, NOSE_Y - 0.088), (0.070, 0.016), tones.shade, 0.36, blur=0.018),
        dab((0, MOUTH_Y + 0.125), (0.016, 0.032), tones.shade, 0.20, blur=0.013),
        mirrored(dab((0.054, NOSE_Y - 0.053), (0.024, 0.0095), tones.deep, 0.62, blur=0.006, tilt=14),
                 line(wing, tones.shade, 0.010, 0.32, blur=0.008)),
    ]


def _eyelids(tones):
    """The broad shade high on the lid is squeezed into a crisp crease when the eye opens."""
    middle = ALONG[12:-8]
    return [mirrored(
        patch(between(SHUT_LID, lid(ALONG, UPPER_LID_ARCH + 0.10, 0.03)), tones.shade, 0.27, blur=0.035),
        patch(between(lid(middle, 0.13), crease(middle)), tones.shade, 0.30, blur=0.022),
        dab((0.41, -0.115), (0.12, 0.055), tones.light, 0.45, blur=0.035, tilt=10),
        line(lid(ALONG, LOWER_LID_ARCH + 0.016), tones.blush, 0.030, 0.50, blur=0.009),
        line(lid(ALONG[34:], LOWER_LID_ARCH - 0.012), tones.shade, 0.026, 0.32, blur=0.014),
        tapered(SHUT_LID, 0.002 + 0.005 * smoothstep(-0.6, 0.8, ALONG), tones.deep, 0.75, blur=0.002),
    )]


def lip_shading(colour, light, dark, gloss):
    """The volume of the lips in one colour, for bare lips and for lipstick."""
    seam = lip_seam(ALONG)
    creases = [line(np.array([(x, MOUTH_Y - 0.022), (x * 1.10, MOUTH_Y - 0.055), (x * 1.08, MOUTH_Y - 0.088)]),
                    dark, 0.004, 0.13, blur=0.002) for x in np.linspace(-0.13, 0.13, 9)]
    return clipped(
        "lips", LIPS,
        patch(between(upper_lip(ALONG), seam), dark, 0.20),
        line(lower_lip(ALONG), dark, 0.024, 0.30, blur=0.012),
        dab((0, MOUTH_Y - 0.058), (0.115, 0.027), light, 0.65, blur=0.018),
        *creases,
        mirrored(dab((0.062, MOUTH_Y + 0.058), (0.042, 0.013), light, 0.45, blur=0.010, tilt=-8),
                 dab((MOUTH_HALF_WIDTH, MOUTH_Y + 0.02), (0.055, 0.04), dark, 0.50, blur=0.025)),
        line(seam, palette.mix(colour, dark, 0.8), 0.024, 0.60, blur=0.009),
        dab((-0.040, MOUTH_Y - 0.050), (0.044, 0.0085), "#FFFFFF", gloss, blur=0.005, tilt=-4),
        dab((0.040, MOUTH_Y - 0.052), (0.016, 0.0065), "#FFFFFF", gloss * 0.8, blur=0.004, tilt=6),
    )


def _lips(tones):
    dark = palette.mix(tones.lips, tones.deep, 0.6)
    return [
        line(upper_lip(ALONG[26:-26]) + (0, 0.010), tones.light, 0.010, 0.45, blur=0.006),
        patch(LIPS, tones.lips, 0.92, blur=0.005),
        lip_shading(tones.lips, palette.mix(tones.lips, tones.light, 0.6), dark, gloss=0.20),
        line(lip_seam(ALONG), tones.deep, 0.007, 0.65, blur=0.003),
        mirrored(dab((MOUTH_HALF_WIDTH + 0.006, MOUTH_Y + MOUTH_CORNER_LIFT + 0.003), (0.014, 0.010), tones.deep, 0.30,
                     blur=0.008, tilt=40)),
    ]


def face_picture(tones, markings=()):
    """`markings` are painted over the skin and under the lips."""
    skin = svg.element("rect", x=-2, y=-2, width=4, height=4, fill=tones.skin)
    return picture(skin, *_modelling(tones), *_nose(tones), *_eyelids(tones), *markings, *_lips(tones))
