"""The floors' pictures: a square tile 100 units wide that repeats, and a round rug of radius 100."""

import numpy as np

from kit import curves
from kit.palette import BLUSH, CREAM, GOLD, LILAC, MINT, ROSE, WHITE, mix
from kit.svg import blur_filter, document, element, path_data, radial_gradient


def _plank(x, y, width, length, colour):
    seam = mix(colour, "#8A4A38", 0.3)
    grain = [
        element(
            "path",
            d=f"M{x + width * share:.2f} {y + length * start:.2f}q0.7 {length * 0.15:.2f} 0 {length * 0.4:.2f}",
            stroke=seam,
            stroke_width=0.3,
            opacity=0.35,
            fill="none",
        )
        for share, start in ((0.25, 0.1), (0.55, 0.5), (0.78, 0.25))
    ]
    return element(
        "rect", x=x, y=y, width=width, height=length, rx=0.6, fill=colour, stroke=seam, stroke_width=0.45
    ) + "".join(grain)


def old_boards():
    tones = ("#E8B583", "#EFC293", "#E2AB78", "#ECBC8A", "#F1C89C")
    starts = (0, 55, 20, 75, 35, 90, 12, 62)
    return [
        _plank(column * 12.5, start + lap, 12.5, 100, tones[column * 3 % 5])
        for column, start in enumerate(starts)
        for lap in (-100, 0)
    ]


def chequers():
    return [
        element(
            "rect",
            x=column * 25,
            y=row * 25,
            width=25,
            height=25,
            stroke="#F5DCD5",
            stroke_width=0.5,
            fill=("#FFF6EC", "#FBC9C4")[(row + column) % 2],
        )
        for row in range(4)
        for column in range(4)
    ]


def herringbone():
    tones = ("#F7DDBE", "#F1D0AB", "#FAE5CB", "#EFCBA6")
    unit = 100 / 16
    pieces = []
    for step in range(-6, 22):
        for course in range(-3, 4):
            x, y = (step + course * 8) * unit, step * unit
            pieces += [
                _plank(x, y + unit, unit, 4 * unit, tones[(step + 2) % 4]),
                element("g", _plank(y, x, unit, 4 * unit, tones[step * 3 % 4]), transform="matrix(0 1 1 0 0 0)"),
            ]
    return pieces


def inlaid_marble():
    random = np.random.default_rng(4)
    pieces = [blur_filter("vein", 0.35)]
    for x, y, colour in ((0, 0, "#FFFAF8"), (50, 0, "#F1E3F6"), (0, 50, "#F1E3F6"), (50, 50, "#FFFAF8")):
        pieces.append(element("rect", x=x, y=y, width=50, height=50, fill=colour))
        for _ in range(3):
            heights = np.clip(random.uniform(8, 42) + np.cumsum(random.uniform(-7, 7, 6)), 2, 48)
            vein = curves.spline(np.column_stack([np.linspace(0, 50, 6), heights]), 24) + (x, y)
            pieces.append(
                element(
                    "path",
                    d=path_data(vein, closed=False),
                    fill="none",
                    stroke="#D9C0E2",
                    stroke_width=0.5,
                    opacity=0.6,
                    filter="url(#vein)",
                )
            )
    pieces.append(
        element("path", d="M0 0V100M50 0V100M100 0V100M0 0H100M0 50H100M0 100H100", stroke="#EFC060", stroke_width=1)
    )
    return pieces + [
        element("rect", x=x - 4.5, y=y - 4.5, width=9, height=9, fill="#9A6FDB", stroke="#EFC060", stroke_width=1)
        for x in (0, 50, 100)
        for y in (0, 50, 100)
    ]


def _ring(radius, fill="none", **style):
    return element("circle", r=radius, fill=fill, **style)


def _around(motif, count):
    return [element("g", motif, transform=f"rotate({360 * index / count:.2f})") for index in range(count)]


def rag_rug():
    colours = ("#F3A5A0", CREAM, "#9CCFC6", "#FFE0A0", CREAM, "#F3A5A0", "#F8CDBE")
    pieces = []
    for index, radius in enumerate(range(90, 0, -6)):
        colour = colours[index % len(colours)]
        stitch = element("path", d=f"M{radius - 5.4} -1.5l4.8 3", stroke=mix(colour, "#8A4A58", 0.14), stroke_width=0.7)
        pieces += [
            _ring(radius, colour, stroke=mix(colour, "#8A4A58", 0.2), stroke_width=0.5),
            *_around(stitch, radius),
        ]
    return pieces


def scalloped_rug():
    return [
        *_around(element("circle", cy=85, r=10.5, fill=WHITE), 28),
        _ring(87, "#6FD3C3"),
        *_around(element("circle", cy=77, r=2.6, fill=WHITE), 28),
        _ring(66, MINT, stroke=WHITE, stroke_width=2),
        _ring(58, stroke=WHITE, stroke_width=1.2, stroke_dasharray="4 3.3"),
    ]


def flower_rug():
    layers = (("#A98AE4", 70, 26), (LILAC, 56, 23), ("#E2D3FA", 40, 19))
    pieces = []
    for index, (colour, distance, size) in enumerate(layers):
        petal = element("ellipse", cy=distance, rx=size * 0.8, ry=size, fill=colour, stroke=WHITE, stroke_width=1.3)
        pieces.append(element("g", *_around(petal, 12), transform=f"rotate({15 * index})"))
    return [*pieces, _ring(38, CREAM, stroke=WHITE, stroke_width=1.3)]


def medallion_rug():
    tassel = element("path", d="M0 90V97", stroke=GOLD, stroke_width=1.7, stroke_linecap="round")
    heart = element("path", d=path_data(curves.heart(10) * (1, -1) + (0, 78)), fill=BLUSH)
    pearl = element("path", d=path_data(curves.star(3.4, 1.4, 4) + (0, 78)), fill=GOLD, transform="rotate(9)")
    petal = element("path", d="M0 22Q15 44 0 63Q-15 44 0 22Z", fill=ROSE, stroke="#FFE19A", stroke_width=1)
    return [
        *_around(tassel, 130),
        _ring(92, "#7D3F94"),
        _ring(88, stroke=GOLD, stroke_width=1.6),
        *_around(heart + pearl, 20),
        _ring(68, "#A35BB5", stroke=GOLD, stroke_width=2),
        *_around(petal, 16),
    ]


def floor_tile(level):
    return document((100, 100), *(old_boards, chequers, herringbone, inlaid_marble)[level]())


def rug(level):
    """With its own thin shadow, and the shade under the chair that always stands on its middle."""
    pattern = element("g", *(rag_rug, scalloped_rug, flower_rug, medallion_rug)[level]())
    under_chair = radial_gradient("chair", [(0.4, "#5B2A5E", 0.5), (0.65, "#5B2A5E", 0.2), (1, "#5B2A5E", 0)])
    darken = element("feColorMatrix", values="0 0 0 0 0.15  0 0 0 0 0.03  0 0 0 0 0.09  0 0 0 0.5 0")
    edge = element("filter", darken, element("feGaussianBlur", stdDeviation=0.9), id="edge")
    return document(
        (-100, -100, 200, 200),
        under_chair,
        edge,
        element("g", pattern, filter="url(#edge)", transform="translate(0 1)"),
        pattern,
        _ring(54, "url(#chair)"),
    )
