"""Silhouettes. They take the paint of the group they are put in, unless given their own."""

import math

from kit.svg import element, path_data


def path(data, **style):
    return element("path", d=data, **style)


def line(data, width, **style):
    return path(data, fill="none", stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **style)


def rounded(data, radius, **style):
    """A filled path grown by `radius`, which rounds its corners."""
    return path(data, stroke_width=2 * radius, stroke_linejoin="round", **style)


def box(left, top, width, height, radius, **style):
    return element("rect", x=left, y=top, width=width, height=height, rx=radius, **style)


def circle(x, y, radius, **style):
    return element("circle", cx=x, cy=y, r=radius, **style)


def ellipse(x, y, radius_x, radius_y, **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, **style)


def ring(x, y, radius, width, **style):
    return circle(x, y, radius, fill="none", stroke_width=width, **style)


def group(*children, **style):
    return element("g", *children, **style)


def placed(drawing, x, y, size, turn=0):
    """A drawing made from 0 to 100, centred on a point, scaled to `size` and turned clockwise."""
    return group(drawing, transform=f"translate({x:.2f} {y:.2f}) rotate({turn:.1f}) "
                                    f"scale({size / 100:.4f}) translate(-50 -50)")


def with_mirror_image(drawing, axis=50):
    return drawing + group(drawing, transform=f"translate({2 * axis} 0) scale(-1 1)")


def around(x, y, radius, degrees):
    """The point at an angle clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


HEART = path("M50 90C44 90 5 66 5 36C5 20 17 11 29 11C39 11 46 16 50 24C54 16 61 11 71 11"
             "C83 11 95 20 95 36C95 66 56 90 50 90Z")
STAR = rounded(path_data([around(50, 53, 22 if corner % 2 else 41, 36 * corner) for corner in range(10)]), 6)
TWINKLE = path("M50 0C54 34 66 46 100 50C66 54 54 66 50 100C46 66 34 54 0 50C34 46 46 34 50 0Z")
CHECK = line("M19 52L41 73L82 28", 19)
CROSS = line("M25 25L75 75M75 25L25 75", 19)
UP_ARROW = rounded("M50 12L84 50H64V86H36V50H16Z", 5)
