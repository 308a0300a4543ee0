"""The walls' pictures: one strip from floor to ceiling, drawn in centimetres and repeated sideways."""

from kit import curves
from kit.palette import CREAM, WHITE, mix
from kit.svg import document, element, path_data
from salon.layout import BACK_WALL_HALF_WIDTH, WALL_HEIGHT

WIDTH = round(BACK_WALL_HALF_WIDTH * 100)
HEIGHT = round(WALL_HEIGHT * 100)
DADO = 100
GILT = "#EDB84E"


def _band(bottom, top, colour, left=0, width=WIDTH, **style):
    return element("rect", x=left, y=HEIGHT - top, width=width, height=top - bottom, fill=colour, **style)


def _half_drop(motif, across, rise):
    """A motif repeated `across` times in a row, every other row shifted by half."""
    step = WIDTH / across
    return [
        element("g", motif, transform=f"translate({(column + row % 2 / 2) * step:.2f} {row * rise})")
        for row in range(round(HEIGHT / rise))
        for column in range(-1, across + 1)
    ]


def _boards(colours, count):
    width = WIDTH / count
    return [
        _band(
            0,
            DADO,
            colours[index % len(colours)],
            index * width,
            width,
            stroke=mix(colours[0], "#6B2F55", 0.16),
            stroke_width=0.8,
        )
        for index in range(count)
    ]


def _panels(ground, line, count):
    width = WIDTH / count
    pieces = [_band(0, DADO, ground)]
    for left in (index * width for index in range(count)):
        pieces += [
            _band(
                24, DADO - 13, mix(ground, "#6B2F55", 0.07), left + 6, width - 12, rx=4, stroke=line, stroke_width=1.8
            ),
            _band(30, DADO - 19, mix(ground, WHITE, 0.3), left + 11.5, width - 23, rx=2),
        ]
    return pieces


def faded_stripes():
    sprig = element("path", d="M0 3Q-4 1 -4-2Q-1-2 0 3Q1-2 4-2Q4 1 0 3", fill="#B5CFA0") + element(
        "circle", cy=-3.5, r=2.1, fill="#F7A79B"
    )
    stripes = [_band(0, HEIGHT, "#FFEBD2", (index + 0.25) * WIDTH / 4, WIDTH / 8) for index in range(4)]
    return [
        _band(0, HEIGHT, "#FFD9B8"),
        *stripes,
        element("g", *_half_drop(sprig, 2, 26), transform="translate(11.5 0)"),
        *_boards(("#A9D6C6", "#B7DECF", "#A2CFC1", "#B0DACB", "#BCE0D0"), 5),
    ]


def polka_dots():
    return [
        _band(0, HEIGHT, "#B4EBDB"),
        *_half_drop(element("circle", r=2.7, fill="#F2FFFA"), 4, 11.5),
        *_boards((CREAM,), 8),
    ]


def fans():
    ribs = "".join(f"M0 23L{x:.2f} {y:.2f}" for x, y in curves.arc(13.5, 215, 325, 5))
    fan = element("circle", r=WIDTH / 6, fill="#FBC1D5", stroke="#FFE6EE", stroke_width=1.2) + element(
        "path", d=ribs, stroke="#FDD4E2", stroke_width=0.8
    )
    return [_band(0, HEIGHT, "#FBC1D5"), *_half_drop(fan, 3, 15.3), *_panels("#FFF5F5", WHITE, 2)]


def gilded_trellis():
    half = WIDTH / 4
    ogee = f"M0 -32C0 -16 {half} -16 {half} 0S0 16 0 32"
    lily = "M0-11Q5-4 1.2 2Q6-5 9-1Q10 3 6 4Q6 1 2 4Q3 8 0 11Q-3 8-2 4Q-6 1-6 4Q-10 3-9-1Q-6-5-1.2 2Q-5-4 0-11Z"
    motif = (
        element("path", d=ogee, fill="none", stroke="#DCCBFA", stroke_width=1.6)
        + element("path", d=lily, fill="#FFE19A")
        + element("path", d=path_data(curves.star(3.2, 1.3, 4) + (half, 0)), fill=WHITE)
    )
    return [_band(0, HEIGHT, "#BDA0EC"), *_half_drop(motif, 2, 32), *_panels("#FFF7EE", GILT, 2)]


def wallpaper(level):
    return document((WIDTH, HEIGHT), *(faded_stripes, polka_dots, fans, gilded_trellis)[level]())
