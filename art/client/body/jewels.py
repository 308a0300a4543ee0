"""The jewels. Each is a dictionary of its pieces, in the order in which they appear."""

import numpy as np
from scipy.ndimage import gaussian_filter1d

from client.body.fitting import draped, facing, on_head, on_scalp
from client.body.ornaments import bead, cut_stone, petal, string_of_beads, teardrop
from client.face.landmarks import EARLOBE
from kit.curves import circle, evenly_spaced, heart, in_plane, spline, star
from kit.finish import STEEL, glossy, metal
from kit.mesh import merge
from kit.palette import GOLD
from kit.shapes import tube
from kit.vectors import smoothstep

PEARL, DIAMOND = "#FFE9E4", "#DDF6FF"
RUBY, SAPPHIRE, EMERALD, AMETHYST, ROSE_QUARTZ = "#F0205A", "#2F7BFF", "#12C98A", "#B060FF", "#FF6FB1"


def _set_stone(outline, colour, setting=GOLD):
    """A cut stone in a metal rim. Its facets differ in tone, as light inside a real one does."""
    size = np.ptp(outline, axis=0).min()
    stone = glossy(cut_stone(outline, size * 0.26), colour)
    facet = np.repeat(np.arange(len(stone.triangles)) * 0.382 % 1, 3)
    stone = stone.painted(stone.colours[:, :3] * (0.55 + 0.6 * facet[:, None]))
    stone = stone.painted("#FFFFFF", 0.45 * (facet > 0.85))
    return merge([stone, metal(tube(in_plane(outline), size * 0.085, 4, closed=True), setting)])


def _earrings(earring):
    """A pair, from one in head units that hangs from the origin."""
    left = earring.moved(*EARLOBE).moved(0.01, 0.01, 0.07)
    return {"LeftEarring": on_head(left), "RightEarring": on_head(left.scaled(-1, 1, 1))}


def _necklace_line(drop, count, lift=0.014, half_width=0.060):
    """Evenly spaced points and normals, from one side of the neck over the chest to the other."""
    half = [(half_width - 0.014, 1.492, -0.052), (half_width, 1.472, -0.008),
            (half_width * 0.78, 1.462 - drop * 0.58, 0.045)]
    points = [*np.multiply(half, (-1, 1, 1)), (0, 1.462 - drop, 0.045 + drop * 0.4), *half[::-1]]
    dense, _ = draped(spline(points, 80), 0)
    # Clear of any collar on the chest, but against the skin where it goes round the neck.
    lifted = np.column_stack(draped(dense, lift - 0.008 * smoothstep(1.45, 1.49, dense[:, 1])))
    line = evenly_spaced(gaussian_filter1d(lifted, 3, axis=0, mode="nearest"), count)
    return line[:, :3], line[:, 3:]


def _hung(pendant, place, normal):
    return facing(pendant, place + (0, 0, 0.006), normal + (0, 0, 1.2))


def _tiara():
    band = on_scalp(spline([(-62, 48, 0.27), (-36, 55, 0.35), (0, 57, 0.37), (36, 55, 0.35), (62, 48, 0.27)], 29))
    parts = [metal(tube(band, 0.036, 5))]
    for index, height in zip(range(2, 27, 4), (0.20, 0.28, 0.38, 0.54, 0.38, 0.28, 0.20)):
        arch = tube(in_plane(petal(height, 0.14 + height * 0.3, 14, pointed=1)), 0.02, 4, closed=True)
        colour = ROSE_QUARTZ if index % 8 == 6 else DIAMOND
        stone = glossy(cut_stone(teardrop(height * 0.66, 8), 0.05), colour).moved(0, height * 0.78, 0.01)
        point = merge([metal(arch), stone, glossy(bead(0.045, 6).moved(y=height + 0.04), PEARL)])
        parts.append(point.rotated(z=-24 * band[index, 0]).moved(*band[index]))
    drop = merge([metal(bead(0.045)), _set_stone(teardrop(0.32), ROSE_QUARTZ).moved(y=-0.03)])
    return {"Tiara": on_head(merge(parts)), **_earrings(drop)}


def _pearls():
    inner, _ = _necklace_line(0.038, 19, half_width=0.056)
    outer, _ = _necklace_line(0.064, 23, half_width=0.068)
    drop = merge([metal(bead(0.04)), metal(tube([(0, 0, 0), (0, -0.14, 0)], 0.012, 4)),
                  glossy(bead(0.088, 12).moved(y=-0.19), PEARL)])
    strands = string_of_beads(np.concatenate([inner, outer]), 0.0080, 8)
    fronts = strands.subset(strands.normals[strands.triangles, 2].mean(axis=1) > -0.35)
    return {"Necklace": glossy(fronts, PEARL), **_earrings(drop)}


def _heart_pendant():
    chain, normals = _necklace_line(0.048, 31)
    pendant = merge([_set_stone(heart(0.052, 16), RUBY).moved(y=-0.022), metal(bead(0.0055))])
    links = merge([tube(chain, 0.0018, 5), string_of_beads(chain, 0.0038, 6)])
    return {"Chain": metal(links), "Heart": _hung(pendant, chain[15], normals[15])}


def _star_hoops():
    hoop = merge([metal(tube(in_plane(circle(0.19, 20, (0, -0.19))), 0.024, 6, closed=True)),
                  _set_stone(star(0.135, 0.068), AMETHYST).moved(0, -0.20, 0.01)])
    chain, normals = _necklace_line(0.042, 25)
    stars = [_hung(_set_stone(star(size, size / 2), AMETHYST).moved(y=-size * 0.7), chain[index], normals[index])
             for index, size in ((7, 0.012), (12, 0.021), (17, 0.012))]
    return {**_earrings(hoop), "Necklace": merge([metal(tube(chain, 0.0024, 5)), *stars])}


def _butterflies():
    def butterfly(size):
        wings = [_set_stone(petal(length * size, width * size, 8), colour).rotated(z=-angle)
                 for length, width, angle, colour in ((1.0, 0.66, 52, EMERALD), (0.68, 0.5, 128, "#8CF0D8"))]
        body = tube(np.array([(0, 0.32, 0.12), (0, 0, 0.16), (0, -0.36, 0.12)]) * size, size * 0.09, 5)
        return merge([merge(wings).rotated(y=-14).with_mirror_image(), metal(body)])

    chain, normals = _necklace_line(0.050, 25)
    necklace = merge([metal(tube(chain, 0.0024, 5)), _hung(butterfly(0.033).moved(y=-0.008), chain[12], normals[12])])
    drop = merge([metal(bead(0.04)), metal(tube([(0, 0, 0), (0, -0.16, 0)], 0.012, 4)), butterfly(0.19).moved(y=-0.21)])
    return {"Necklace": necklace, **_earrings(drop)}


def _sapphire_collar():
    line, normals = _necklace_line(0.034, 19)
    diamonds = [_hung(_set_stone(circle(0.0056, 6), DIAMOND, STEEL), place, normal)
                for place, normal in zip(line[2:-2], normals[2:-2])]

    def drop(index, length):
        stone = _set_stone(teardrop(length, 8), SAPPHIRE, STEEL).moved(y=-0.004).rotated(z=(index - 9) * 7)
        return _hung(stone, line[index] + (0, 0, 0.003), normals[index])

    return {"Collar": merge([metal(tube(line, 0.003, 5), STEEL), *diamonds]),
            "Drops": merge(drop(index, length) for index, length in ((5, 0.023), (7, 0.031), (11, 0.031), (13, 0.023))),
            "Centrepiece": drop(9, 0.048)}


# Those without earrings are the ones that can be offered to a client in a hat, so they stay off the head.
JEWELS = {"Tiara": _tiara, "Pearls": _pearls, "HeartPendant": _heart_pendant, "StarHoops": _star_hoops,
          "Butterflies": _butterflies, "SapphireCollar": _sapphire_collar}
