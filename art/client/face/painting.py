"""Brushes for painting SVG in head units, y upwards, so that landmarks can be used as they are."""

import numpy as np
from scipy import ndimage

from client.face.landmarks import TEXTURE_BOTTOM, TEXTURE_LEFT, TEXTURE_SIDE
from kit import svg
from kit.vectors import unit

FACE_VIEW = (TEXTURE_LEFT, TEXTURE_BOTTOM, TEXTURE_SIDE)
FACE_PIXELS = 768

# Parameters for the landmark curves, closer together at the corners where those bend most.
ALONG = np.sin(np.linspace(-np.pi / 2, np.pi / 2, 81))


def view_coordinates(view, xy):
    """The texture coordinates of points in a picture of `view`, a square given as (left, bottom, side)."""
    left, bottom, side = view
    return np.column_stack([(xy[:, 0] - left) / side, 1 - (xy[:, 1] - bottom) / side])


def group(*children, **attributes):
    return svg.element("g", *children, **attributes)


def picture(*children, view=FACE_VIEW):
    left, bottom, side = view
    return svg.document((left, -bottom - side, side, side), group(*children, transform="scale(1 -1)"))


def mirrored(*children):
    """On both sides of the face."""
    return group(*children) + group(*children, transform="scale(-1 1)")


def clipped(name, outline, *children):
    mask = svg.element("clipPath", svg.element("path", d=svg.path_data(outline)), id=name)
    return mask + group(*children, clip_path=f"url(#{name})")


def _soft_path(points, blur, closed=True, **attributes):
    path = svg.element("path", d=svg.path_data(points, closed), **attributes)
    if not blur:
        return path
    margin = 3 * blur + attributes.get("stroke_width", 0)
    low, size = np.min(points, axis=0) - margin, np.ptp(points, axis=0) + 2 * margin
    name = "blur" + "_".join(f"{value:.4f}" for value in (blur, *low, *size))
    softening = svg.element("filter", svg.element("feGaussianBlur", stdDeviation=blur), id=name,
                            filterUnits="userSpaceOnUse", color_interpolation_filters="sRGB",
                            x=low[0], y=low[1], width=size[0], height=size[1])
    return softening + group(path, filter=f"url(#{name})")


def patch(outline, colour, opacity=1.0, blur=0.0):
    return _soft_path(outline, blur, fill=colour, opacity=opacity)


def between(first, second):
    """The outline of the area between two curves that run the same way."""
    return np.vstack([first, second[::-1]])


def line(points, colour, width, opacity=1.0, blur=0.0, **attributes):
    return _soft_path(points, blur, closed=False, fill="none", stroke=colour, stroke_width=width, opacity=opacity,
                      stroke_linecap="round", stroke_linejoin="round", **attributes)


def tapered(points, half_widths, colour, opacity=1.0, blur=0.0):
    """A stroke whose width changes from point to point."""
    tangents = unit(np.gradient(points, axis=0))
    offsets = np.column_stack([-tangents[:, 1], tangents[:, 0]]) * np.reshape(half_widths, (-1, 1))
    return patch(between(points + offsets, points - offsets), colour, opacity, blur)


def turned(outline, degrees):
    cosine, sine = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    return outline @ np.array([[cosine, sine], [-sine, cosine]])


def dab(centre, radii, colour, opacity=1.0, blur=0.0, tilt=0.0):
    """An ellipse, or with one radius a disc."""
    angles = np.linspace(0, 2 * np.pi, 48, endpoint=False)
    outline = np.column_stack([np.cos(angles), np.sin(angles)]) * radii
    return patch(turned(outline, tilt) + centre, colour, opacity, blur)


def write_opaque(relative_path, drawing, pixels=FACE_PIXELS):
    svg.write_pixels(relative_path, svg.rasterize(drawing, pixels)[..., :3])


def write_layer(relative_path, drawing, pixels=FACE_PIXELS):
    """Faint and clear pixels take the nearest solid colour, so that filtering draws no dark fringe."""
    image = svg.rasterize(drawing, pixels)
    rows, columns = ndimage.distance_transform_edt(image[..., 3] < 16, return_distances=False, return_indices=True)
    nearby = ndimage.binary_dilation(image[..., 3] > 0, iterations=8)
    image[..., :3] = np.where(nearby[..., None], image[rows, columns, :3], image[image[..., 3] > 0, :3].mean(axis=0))
    svg.write_pixels(relative_path, image)
