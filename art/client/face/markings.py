"""What sets one face apart from another: freckles, moles, scales, stripes."""

import numpy as np

from client.face.landmarks import MOUTH_Y, NOSE_Y
from client.face.painting import dab, line, mirrored, patch, tapered, turned
from kit import curves, palette


def _stroke(points, width, colour, opacity=1.0, blur=0.002):
    """A brush stroke through the points, pointed at both ends."""
    swell = np.sin(np.pi * np.linspace(0, 1, 24) ** 0.7).clip(0) ** 0.9
    return tapered(curves.spline(points, 24), width * swell, colour, opacity, blur)


def _across_cheeks(count, seed, spacing):
    """Well-spaced points on a band over the nose and both cheeks."""
    random = np.random.default_rng(seed)
    points = []
    while len(points) < count:
        x = random.uniform(-0.64, 0.64)
        point = np.array([x, -0.30 - 0.13 * min(abs(x) / 0.35, 1) + random.normal(0, 0.022 + 0.05 * abs(x))])
        if point[1] < -0.33 + 0.08 * (abs(x) < 0.15) and all(np.hypot(*(point - other)) > spacing for other in points):
            points.append(point)
    return points


def freckles(colour, count, seed):
    random = np.random.default_rng(seed)
    return [dab(point, random.uniform(0.005, 0.0105), colour, random.uniform(0.3, 0.62), blur=0.0022)
            for point in _across_cheeks(count, seed, spacing=0.034)]


def mole(centre, colour):
    return [dab(centre, 0.0135, colour, 0.88, blur=0.002)]


def alien():
    def pearl(centre, radius):
        return (dab(centre, radius * 1.5, "#F2FFD0", 0.55, blur=radius * 0.5) + dab(centre, radius, "#2FB89E")
                + dab(np.add(centre, (-radius / 4, radius / 3)), radius * 0.42, "#E9FFF2", 0.9, blur=0.002))

    cheek = [((0.40, -0.42), 0.014), ((0.485, -0.425), 0.019), ((0.58, -0.40), 0.025), ((0.68, -0.345), 0.031),
             ((0.56, -0.50), 0.013), ((0.655, -0.46), 0.017)]
    forehead = [((0, 0.10), 0.014), ((0, 0.175), 0.022), ((0, 0.61), 0.04)]
    return [mirrored(*(pearl(*place) for place in cheek)), *(pearl(*place) for place in forehead)]


def vampire():
    wing = np.array([(0, 0.016), (0.012, 0.034), (0.018, 0.012), (0.05, 0.03), (0.092, 0.018), (0.074, 0.0),
                     (0.070, -0.018), (0.048, -0.010), (0.036, -0.028), (0.018, -0.018), (0, -0.040)])
    bat = np.vstack([wing, wing[::-1] * (-1, 1)])
    return [mirrored(_stroke([(0.80, -0.42), (0.66, -0.60), (0.48, -0.72)], 0.04, "#A088C0", 0.32, blur=0.04),
                     dab((0.47, -0.25), (0.20, 0.05), "#9C78B8", 0.30, blur=0.03, tilt=12)),
            patch(turned(bat, 16) + (0.55, -0.42), "#46204E", 0.92), *mole((-0.29, -0.60), "#46204E")]


def mermaid():
    def scales(centre, reach, radius):
        for row in range(-5, 6):
            for column in range(-5, 6):
                offset = np.array([(column + row % 2 / 2) * 2.0, row * 1.25]) * radius
                strength = 1 - np.sum((offset / reach) ** 2)
                if strength > 0.08:
                    place = turned(offset, 20) + centre
                    tint = palette.mix("#35B8D0", "#C58CF5", float(np.clip(0.5 + column / 5, 0, 1)))
                    rim = turned(curves.arc(radius, 185, 355, 12), 20) + place
                    yield dab(place, radius, tint, 0.75 * strength)
                    yield line(rim, "#F4FFFF", 0.007, min(1.3 * strength, 0.95))

    pearls = [dab((0, y), radius * 1.3, "#4FA8C8", 0.5, blur=0.004) + dab((0, y), radius, "#FFF6FC")
              for y, radius in ((0.09, 0.011), (0.145, 0.018))]
    return [mirrored(*scales((0.63, -0.43), (0.25, 0.14), 0.036)), *pearls]


def fairy():
    random = np.random.default_rng(8)
    dust = []
    for index, point in enumerate(_across_cheeks(26, 5, spacing=0.066)):
        size = random.uniform(0.012, 0.020) + 0.028 * abs(point[0]) * (index % 2)
        dust.append(dab(point, size, "#FFFFFF", 0.45, blur=size / 2))
        star = turned(curves.star(size, size * 0.45), random.uniform(0, 72))
        dust.append(patch(star + point, "#FFCB3C" if index % 2 else "#FFFFFF"))
    moon = np.vstack([curves.arc(0.05, 150, 390, 20), curves.arc((0.044, 0.044), 360, 180, 20, (0, 0.025))])
    return [*dust, dab((0, 0.15), 0.06, "#FFFFFF", 0.4, blur=0.025), patch(moon + (0, 0.16), "#FFC43C")]


def tiger():
    fur, stripe = "#FFF3E2", "#6B3420"
    cheek_stripes = [[(0.93, -0.22), (0.76, -0.31), (0.58, -0.35)], [(0.90, -0.42), (0.72, -0.47), (0.50, -0.47)],
                     [(0.80, -0.62), (0.67, -0.63), (0.52, -0.59)]]
    forehead_stripes = [[(0.0, 0.86), (0.0, 0.72), (0.0, 0.57)], [(0.20, 0.86), (0.17, 0.73), (0.12, 0.62)]]
    whisker_roots = [(0.15, -0.535), (0.215, -0.520), (0.19, -0.572)]
    nose = curves.spline([(-0.085, 0.020), (0, 0.036), (0.085, 0.020), (0.05, -0.036), (0, -0.066), (-0.05, -0.036)],
                         48, closed=True) + (0, NOSE_Y)
    return [dab((0, -0.66), (0.33, 0.20), fur, 0.72, blur=0.085),
            mirrored(*(_stroke(path, 0.030, stripe, 0.9) for path in cheek_stripes),
                     *(_stroke(path, 0.032, stripe, 0.9) for path in forehead_stripes),
                     *(dab(root, 0.008, stripe, 0.75) for root in whisker_roots)),
            line(np.array([(0, NOSE_Y - 0.05), (0, MOUTH_Y + 0.08)]), "#B8605A", 0.009, 0.7, blur=0.002),
            patch(nose, "#EE7488", blur=0.004), dab((-0.012, NOSE_Y + 0.012), (0.028, 0.010), "#FFD8DC", 0.8, 0.005)]


def devil():
    flame = curves.spline([(0, -0.06), (0.042, -0.03), (0.036, 0.025), (0.020, 0.012), (0.002, 0.085), (-0.016, 0.03),
                           (-0.042, -0.01), (-0.032, -0.045)], 64, closed=True)
    hearts = [((0.56, -0.43), 0.105, -14), ((0.665, -0.365), 0.055, -24), ((0.47, -0.50), 0.04, 6)]
    return [dab((0, 0.14), 0.06, "#FFD27A", 0.5, blur=0.03), patch(flame + (0, 0.14), "#A81C4C"),
            patch(flame * 0.5 + (0, 0.118), "#FFD25E"),
            mirrored(*(patch(turned(curves.heart(width, 48), tilt) + centre, "#A81C4C", 0.88)
                       for centre, width, tilt in hearts))]
