"""The repeating prints of the fabrics, the strands of the hair and the shadow under her feet.

A print is laid over the fabric's colour by its alpha, so white lightens any colour and black shades it.
"""

import numpy as np
from scipy.ndimage import gaussian_filter, gaussian_filter1d

from kit.curves import star
from kit.svg import document, element, linear_gradient, path_data, radial_gradient, write_pixels, write_png

FOLDER = "textures/client/clothes"
_SIZE = 128


def _tiled(*shapes):
    """Shapes over a square of 100, repeated so that they may cross its edges."""
    return [element("g", *shapes, transform=f"translate({x} {y})") for y in (100, 0, -100) for x in (-100, 0, 100)]


def _bar(x, y, width, height, colour, opacity=1.0):
    return element("rect", x=x, y=y, width=width, height=height, fill=colour, opacity=opacity)


def _dots():
    return [element("circle", cx=centre, cy=centre, r=12, fill="#FFFFFF") for centre in (25, 75)]


def _gingham():
    return [_bar(0, 0, 50, 100, "#FFFFFF", 0.42), _bar(0, 0, 100, 50, "#FFFFFF", 0.42),
            _bar(0, 0, 50, 50, "#FFFFFF", 0.9)]


def _knit():
    stitches = [element("path", d=f"M{x} {y}q8 26 25 36q17 -10 25 -36", fill="none", stroke="#40102A", stroke_width=5,
                        opacity=0.22) for x in (0, 50) for y in (0, 33.3, 66.6)]
    return _tiled(*stitches, *(_bar(x - 3, 0, 6, 100, "#40102A", 0.25) for x in (0, 50)))


def _scales():
    shine = linear_gradient("shine", [(0.35, "#0B5C8C"), (0.75, "#2FD0C8"), (1, "#C8FFF0")])
    rows = [element("circle", cx=x + 50 * (row % 2), cy=50 * row, r=52, fill="url(#shine)", stroke="#E8FFFA",
                    stroke_width=3) for row in (3, 2, 1, 0, -1) for x in (-100, 0, 100)]
    return [shine, element("g", *rows, opacity=0.8)]


def _sparkles():
    return [element("path", d=path_data(star(size, size * 0.3, 4) + centre), fill="#FFFFFF", opacity=0.85)
            for size, centre in ((9, (20, 24)), (5, (66, 14)), (7, (76, 62)), (4, (34, 72)), (3, (50, 44)))]


def _tiger():
    stripes = [element("path", fill="#47281E",
                       d=f"M{x} {y}q{length * 0.45} {bend - 9} {length} 3q{-length * 0.55} {bend + 6} {-length} -3")
               for x, y, length, bend in ((8, 10, 62, -4), (52, 34, 70, 5), (14, 58, 56, 4), (58, 82, 66, -5))]
    return _tiled(*stripes)


_DRAWN = {"dots": _dots, "stripes": lambda: [_bar(0, 0, 100, 56, "#FFFFFF")], "gingham": _gingham,
          "knit": _knit, "scales": _scales, "sparkles": _sparkles, "tiger": _tiger}


def _normalised(values):
    return (values - values.min()) / np.ptp(values)


def write_prints():
    for name, shapes in _DRAWN.items():
        write_png(f"{FOLDER}/{name}.png", document((100, 100), *shapes()), _SIZE)

    random = np.random.default_rng(7)
    loops = _normalised(gaussian_filter(random.random((_SIZE, _SIZE)), 1.6, mode="wrap"))
    write_pixels(f"{FOLDER}/towelling.png", np.dstack([np.full((_SIZE, _SIZE, 3), 255), loops**2 * 110]))

    # Red is the strands' tone, and green how far each bundle of them shifts the sheen.
    tone, shift = (_normalised(gaussian_filter1d(random.random(256), width, mode="wrap")) for width in (2.2, 3.0))
    write_pixels(f"{FOLDER}/strands.png", np.tile(np.column_stack([tone, shift, tone]) * 255, (4, 1, 1)))

    shade = radial_gradient("shade", [(0, "#5B2A5E", 0.42), (0.45, "#5B2A5E", 0.26), (1, "#5B2A5E", 0)])
    write_png(f"{FOLDER}/contact_shadow.png", document((100, 100), shade, _bar(0, 0, 100, 100, "url(#shade)")), 64)
