"""The glossy, sweet-like finish that all sprites share: tones, bevels, outlines and shadows."""

import zlib
from typing import NamedTuple

from interface.figures import group
from kit import palette
from kit.svg import element, linear_gradient, radial_gradient


class Tone(NamedTuple):
    light: str
    main: str
    dark: str
    edge: str


PINK = Tone("#FF9CC4", "#F7579A", "#DB2F79", "#A81C5E")
BLUSH = Tone("#FFF0F5", "#FFC9DC", "#F59ABD", "#D4588F")
TEAL = Tone("#7DF2CE", "#26CBA8", "#10A38E", "#0A7669")
GOLD = Tone("#FFF09A", palette.GOLD, "#F59B23", "#B8630F")
LILAC = Tone("#D4B6FF", "#A678F2", "#8250D6", "#57309E")
SKY = Tone("#C9F6FF", "#62CDF7", "#3A9BE6", "#2668B5")
GREY = Tone("#E9E2EE", "#CBBFD5", "#AC9DBA", "#8A7899")
CREAM = Tone(palette.WHITE, "#FFF8F4", "#F2CFDD", "#D993B4")
SKIN = Tone("#FFE9D8", palette.PEACH, "#F2A383", "#B5604C")
COCOA = Tone("#C9794C", "#9C4F2E", "#743520", "#4F2115")
PLUM = Tone("#9A54A0", "#743779", palette.PLUM, "#421B46")


def _name(*parts):
    """Equal definitions get equal ids, so drawings can be combined freely."""
    return f"d{zlib.crc32(repr(parts).encode()):08x}"


def _filtered(drawing, *steps):
    name = _name(steps)
    definition = element("filter", *steps, id=name, filterUnits="userSpaceOnUse", x=-2000, y=-2000,
                         width=4000, height=4000, color_interpolation_filters="sRGB")
    return definition + group(drawing, filter=f"url(#{name})")


def _tint(colour, opacity, inside):
    flood = element("feFlood", flood_color=colour, flood_opacity=opacity)
    return flood + element("feComposite", in2=inside, operator="in")


def _shifted_blur(drop, softness):
    blur = element("feGaussianBlur", in_="SourceAlpha", stdDeviation=softness)
    return blur + element("feOffset", dy=drop, result="shifted")


_BEHIND_SOURCE = element("feComposite", in_="SourceGraphic", operator="over")


def flat(figure, colour, opacity=1):
    return group(figure, fill=colour, stroke=colour, stroke_width=0, opacity=opacity)


def graded(figure, stops, span=(0, 100)):
    """Paints with a gradient that runs down the heights in `span`."""
    name = _name(stops, span)
    gradient = linear_gradient(name, stops, (0, span[0]), (0, span[1]), gradientUnits="userSpaceOnUse")
    return gradient + flat(figure, f"url(#{name})")


def radiant(figure, stops, centre, radius):
    name = _name(stops, centre, radius)
    gradient = radial_gradient(name, stops, centre, radius, gradientUnits="userSpaceOnUse")
    return gradient + flat(figure, f"url(#{name})")


def blurred(drawing, softness):
    return _filtered(drawing, element("feGaussianBlur", stdDeviation=softness))


def shadowed(drawing, drop=2.5, softness=1.6, colour=palette.PLUM, opacity=0.35):
    return _filtered(drawing, _shifted_blur(drop, softness), _tint(colour, opacity, "shifted"), _BEHIND_SOURCE)


def outlined(drawing, width, colour):
    # A blur cut off at a low level grows a shape with round corners; feMorphology would square them.
    blur = element("feGaussianBlur", in_="SourceAlpha", stdDeviation=width / 1.3)
    cut = element("feComponentTransfer", element("feFuncA", type="linear", slope=24, intercept=-1.8), result="grown")
    return _filtered(drawing, blur, cut, _tint(colour, 1, "grown"), _BEHIND_SOURCE)


def rim(drawing, drop, softness, colour, opacity):
    """Tints the inside of the upper edges, or of the lower ones when `drop` is negative."""
    flood = element("feFlood", flood_color=colour, flood_opacity=opacity)
    edge = element("feComposite", in2="shifted", operator="out")
    return _filtered(drawing, _shifted_blur(drop, softness), flood, edge,
                     element("feComposite", in2="SourceGraphic", operator="atop"))


def puffy(figure, tone, span=(0, 100), bevel=3):
    """A rounded body lit from above."""
    body = graded(figure, [(0, tone.light), (0.6, tone.main), (1, palette.mix(tone.main, tone.dark, 0.45))], span)
    return rim(rim(body, -1.4 * bevel, 0.7 * bevel, tone.dark, 0.9), 0.8 * bevel, 0.35 * bevel, palette.WHITE, 0.65)


def candy(figure, tone, span=(0, 100), bevel=3, edge=2.4):
    """A puffy body with an edge in its own darkest tone."""
    return outlined(puffy(figure, tone, span, bevel), edge, tone.edge)


def sunken(figure, colour, shade, depth):
    return rim(flat(figure, colour), depth, depth * 0.6, shade, 0.6)


def gloss(figure, opacity=0.75):
    return flat(figure, palette.WHITE, opacity)
