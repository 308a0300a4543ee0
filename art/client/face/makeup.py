"""The layers that the paint tools reveal, painted on the shut eyes and lips. Alpha above a half counts as work."""

import numpy as np

from client.face.complexion import LIPS, SHUT_LID, lip_shading
from client.face.landmarks import EYE_OUTER_CORNER, LOWER_LID_ARCH, MOUTH_Y, SHUT_LID_ARCH, lid, lip_seam
from client.face.painting import ALONG, between, dab, line, mirrored, patch, picture, tapered, write_layer
from kit import curves, palette, svg
from kit.vectors import smoothstep

# Eye shadow reaches above the crease and out to the temple, so that it still shows when the eye is open.
EYE_SHADOW_TOP = curves.spline([(0.18, -0.17), (0.215, 0.01), (0.32, 0.150), (0.48, 0.205), (0.65, 0.180),
                                (0.775, 0.105), (0.750, -0.01), (0.69, -0.10)], 60)

# The inner corner's colour, the lid's, the outer corner's, and the glitter's.
EYE_SHADOWS = {
    "orchid": ("#FFC2F0", "#CB5CD6", "#6A2CA8", "#FFF0FF"),
    "sunset": ("#FFE27A", "#FF7C48", "#D42470", "#FFF6C8"),
    "lagoon": ("#C4FFE8", "#1EC0C0", "#1C58B0", "#F0FFFF"),
    "rose": ("#FFE0E4", "#FA5C9C", "#A81C64", "#FFFFFF"),
    "midnight": ("#D0E2FF", "#5C78F0", "#2C2078", "#FFFFFF"),
    "emerald": ("#FFE68A", "#5CBC5C", "#106454", "#FFF2A8"),
}

# The colour, its light, its dark, and how glossy it is.
LIPSTICKS = {
    "ruby": ("#DE1840", "#FF5C70", "#7C0824", 0.75),
    "fuchsia": ("#F42C90", "#FF8CC8", "#9C0C58", 0.80),
    "coral": ("#FF5644", "#FFA484", "#B42028", 0.70),
    "berry": ("#A8145C", "#E8509C", "#54062E", 0.70),
    "candy": ("#FF5C9A", "#FFBCD8", "#C02066", 0.90),
    "violet": ("#A034C8", "#E08CF8", "#54107C", 0.80),
}


def _glitter(colour):
    random = np.random.default_rng(4)
    for _ in range(70):
        place = lid(random.uniform(-0.75, 0.8, 1), random.uniform(0.01, 0.40))[0] - (0, 0.05)
        yield dab(place, random.uniform(0.002, 0.0048), colour, random.uniform(0.35, 0.95))


def _eye_shadow(inner, middle, outer, glitter):
    outer_v = curves.spline([(0.52, -0.19), (0.70, -0.09), (0.745, 0.07), (0.62, 0.12), (0.42, 0.13), (0.56, 0.03)],
                            40, closed=True)
    return picture(mirrored(
        patch(between(SHUT_LID, EYE_SHADOW_TOP), middle, 0.94, blur=0.028),
        patch(outer_v, outer, 0.86, blur=0.036),
        dab((0.335, -0.085), (0.095, 0.115), inner, 0.88, blur=0.042),
        line(lid(ALONG[34:], LOWER_LID_ARCH + 0.012), outer, 0.030, 0.40, blur=0.014),
        dab((0.165, -0.185), 0.026, inner, 0.48, blur=0.014),
        *_glitter(glitter),
    ))


def _wing(thickness, tip):
    """The outline of a line along the lashes that sweeps out to a point."""
    tip = EYE_OUTER_CORNER + tip
    above = lid(np.array([-1.0, -0.55, 0.0, 0.55]), SHUT_LID_ARCH)
    above[:, 1] += 0.006 + thickness * np.array([0.0, 0.55, 0.9, 1.25])
    top = curves.spline([*above, (EYE_OUTER_CORNER[0], (above[-1, 1] + tip[1]) / 2 + 0.008), tip], 60)
    under = curves.spline([SHUT_LID[62] - (0, 0.004), EYE_OUTER_CORNER + (0.040, 0.002), tip], 20)
    return between(np.vstack([SHUT_LID[:62] - (0, 0.004), under]), top)


def _eyeliner(colour, accent, thickness, tip, extras=()):
    """The bright edge above the line keeps it visible on dark skin and dark eye shadow."""
    return picture(mirrored(
        patch(_wing(thickness + 0.018, np.add(tip, (-0.006, 0.010))), accent, blur=0.0015),
        patch(_wing(thickness, tip), colour, blur=0.001),
        *extras,
    ))


def _eyeliners():
    corner = EYE_OUTER_CORNER
    flick = curves.spline([corner + (-0.05, -0.062), corner + (0.04, -0.040), corner + (0.125, -0.012)], 12)
    second_wing = tapered(flick, 0.013 * np.sin(np.linspace(0.4, np.pi, 12)), "#3A1048")
    star = patch(curves.star(0.036, 0.015) + corner + (0.075, -0.075), "#FFD65C")
    return {
        "classic": _eyeliner("#170C1C", "#FFD98A", 0.056, (0.138, 0.125)),
        "sapphire": _eyeliner("#1434B4", "#8CE8FF", 0.062, (0.142, 0.112)),
        "plum": _eyeliner("#3A1048", "#FF8CD0", 0.054, (0.135, 0.132), [second_wing]),
        "starlit": _eyeliner("#0A3C44", "#5CF0D0", 0.060, (0.132, 0.138), [star]),
    }


def _lipstick(colour, light, dark, gloss):
    middle = np.array([0, MOUTH_Y])
    return picture(patch(middle + (LIPS - middle) * (1.02, 1.04), palette.mix(colour, dark, 0.25), blur=0.0018),
                   patch(middle + (LIPS - middle) * 0.95, colour, blur=0.004),
                   lip_shading(colour, light, dark, gloss), line(lip_seam(ALONG), dark, 0.008, 0.85, blur=0.003))


def write_makeup():
    layers = {"eye_shadow": {name: _eye_shadow(*colours) for name, colours in EYE_SHADOWS.items()},
              "eyeliner": _eyeliners(),
              "lipstick": {name: _lipstick(*look) for name, look in LIPSTICKS.items()}}
    for kind, pictures in layers.items():
        for name, drawing in pictures.items():
            write_layer(f"textures/client/makeup/{kind}_{name}.png", drawing)

    across = np.linspace(-1, 1, 64)
    softness = smoothstep(1.0, 0.62, np.hypot(*np.meshgrid(across, across)))
    stamp = np.dstack([np.full((64, 64, 3), 255), np.rint(255 * softness)])
    svg.write_pixels("textures/client/makeup/brush.png", stamp)
