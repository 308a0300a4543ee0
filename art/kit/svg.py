"""SVG written from Python, and its conversion to PNG."""

import io
import subprocess

import numpy as np
from PIL import Image

from kit.paths import asset_path


def element(tag, *children, **attributes):
    """An element's text. `stroke_width=2` becomes stroke-width="2"; a trailing underscore is dropped."""
    def text(value):
        return f"{value:.5g}" if isinstance(value, float) else value

    pairs = "".join(f' {name.rstrip("_").replace("_", "-")}="{text(value)}"' for name, value in attributes.items())
    return f"<{tag}{pairs}>{''.join(children)}</{tag}>"


def document(view_box, *children):
    """A whole picture; `view_box` is (width, height) or (left, top, width, height)."""
    box = (0, 0, *view_box)[-4:]
    return element("svg", *children, xmlns="http://www.w3.org/2000/svg", viewBox=" ".join(map(str, box)),
                   preserveAspectRatio="none")


def path_data(points, closed=True):
    """The `d` of straight lines through the points."""
    return "M" + "L".join(f"{x:.5g} {y:.5g}" for x, y in points) + ("Z" if closed else "")


def _stops(stops):
    return [element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else 1)
            for offset, colour, *opacity in stops]


def linear_gradient(name, stops, start=(0, 0), end=(0, 1), **attributes):
    """Used as "url(#name)". A stop is (offset, colour) or (offset, colour, opacity)."""
    return element("linearGradient", *_stops(stops), id=name, x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                   **attributes)


def radial_gradient(name, stops, centre=(0.5, 0.5), radius=0.5, **attributes):
    return element("radialGradient", *_stops(stops), id=name, cx=centre[0], cy=centre[1], r=radius, **attributes)


def blur_filter(name, deviation):
    return element("filter", element("feGaussianBlur", stdDeviation=deviation), id=name,
                   x="-100%", y="-100%", width="300%", height="300%")


def rasterize(svg, width, height=None):
    """The picture as a (height, width, 4) array of bytes with straight alpha."""
    command = ["rsvg-convert", "--width", str(width), "--height", str(height or width)]
    png = subprocess.run(command, input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    return np.array(Image.open(io.BytesIO(png)).convert("RGBA"))


def write_pixels(relative_path, pixels):
    """Writes an array of bytes (grey, RGB or RGBA) as a PNG under assets/."""
    Image.fromarray(np.asarray(pixels, np.uint8)).save(asset_path(relative_path), compress_level=9)


def write_png(relative_path, svg, width, height=None):
    """Draws SVG text to a path under assets/, such as "textures/ui/coin.png"."""
    write_pixels(relative_path, rasterize(svg, width, height))
