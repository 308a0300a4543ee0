"""The hairstyles, in head units. All leave the brows and the ears clear, and have the same height at the front of
the crown, so that one tiara sits well on each."""

import numpy as np

from client.body.locks import braid, bun, cap, dyed, fan, filling, lock, ringlet, route, tail, tendril, waved
from kit.curves import spline
from kit.mesh import merge

SIDES = (1, -1)


def swept_front(parting, side, volume=1.0):
    """The locks that frame the face: from the parting (an azimuth), over the temple and behind the ear."""
    start = parting * side

    def sweep(*points):
        return route(points, side=side)

    routes = [
        sweep((start - 4, 57, 0.0), (start + 8, 52, 0.10), (start / 2 + 33, 44 + start / 6, 0.10), (60, 32, 0.09),
              (78, 14, 0.07), (98, -3, 0.03), (116, -20, 0.0)),
        sweep((start - 3, 59, 0.05), (start + 12, 58, 0.23), (start / 2 + 42, 51, 0.25), (69, 37, 0.21 * volume),
              (86, 19, 0.18 * volume), (103, -1, 0.12), (120, -20, 0.03)),
        sweep((start - 4, 70, 0.12), (start + 26, 70, 0.28), (start / 2 + 62, 60, 0.29), (85, 44, 0.26 * volume),
              (97, 24, 0.22 * volume), (108, 2, 0.16 * volume), (122, -20, 0.06)),
    ]
    locks = [lock(path, width, 0.46, root=0.42, taper=0.62, sides=10)
             for path, width in zip(fan(routes, 4, 22), (0.14, 0.17, 0.19, 0.20))]
    sideburn = sweep((62, 42, 0), (73, 22, 0.035), (79, 4, 0.035), (80, -8, 0.02), (79, -17, 0))
    return merge([*locks, lock(spline(sideburn, 10), 0.10, 0.4, taper=0.45, sides=6)])


def _stray_lock(parting):
    """One fine lock over the parting, which keeps the outline from looking like a helmet."""
    side = -np.sign(parting)
    start = parting * side
    points = route([(start, 62, 0.10), (start + 10, 61, 0.33), (start + 32, 52, 0.33), (42, 42, 0.25), (63, 29, 0.22),
                    (82, 14, 0.19), (98, 0, 0.12)], side=side)
    return lock(spline(points, 22), 0.062, 0.6, taper=0.35, sides=6)


def parted_crown(parting, volume=1.0):
    parts = [cap(), filling((0, 1.15, -0.05), (0.45, 0.22, 0.4)),
             *(swept_front(parting, side, volume) for side in SIDES)]
    return merge(parts + ([_stray_lock(parting)] if parting else []))


def lengths(parting, side, outer, inner, count=5, samples=30, tip_detail=1.0):
    """Paths from the crown down: the `outer` points are behind the ear, the `inner` ones behind the neck."""
    start = parting * side
    routes = [
        route([(start, 80, 0.15), (start + 66, 75, 0.28), (94, 54, 0.27), (102, 28, 0.23)], outer, side),
        route([(90, 89, 0.18), (122, 74, 0.25), (126, 52, 0.20), (128, 26, 0.19)],
              (np.add(outer, inner) / 2) * (1.22, 1, 1.12), side),
        route([(170, 88, 0.08), (168, 72, 0.16), (168, 50, 0.15), (168, 24, 0.14)], inner, side),
    ]
    return fan(routes, count, samples, tip_detail=tip_detail)


def _nape(side, tips):
    """Short locks behind the jaw, which fill the gap between the neck and the lengths."""
    routes = [route(loose=[(x, -0.1, z), (x * 1.06, -0.65, z), (x * 1.04, tips + 0.3, z), (x * 0.72, tips, z + 0.12)],
                    side=side) for x, z in ((0.78, -0.22), (0.56, -0.42), (0.28, -0.54))]
    return merge(lock(path, 0.17, 0.6, sides=7) for path in fan(routes, 3, 12))


def bob(flick=0.0):
    """Chin length and turned under; `flick` turns the tips out instead."""
    parts = [parted_crown(-18), filling((0, -0.55, -0.55), (0.9, 0.8, 0.3))]
    outer = [(1.13, -0.12, -0.20), (1.17, -0.62, -0.12), (1.09 + 0.02 * flick, -1.04, -0.02),
             (0.88 + 0.22 * flick, -1.30 - 0.04 * flick, 0.08), (0.56 + 0.76 * flick, -1.36 - 0.16 * flick, 0.16)]
    inner = [(0.20, -0.12, -1.00), (0.22, -0.62, -0.98), (0.22, -1.04, -0.88), (0.2, -1.32, -0.70), (0.16, -1.42, -0.5)]
    for side in SIDES:
        parts += [lock(path, 0.21, 0.6, taper=0.72) for path in lengths(-18, side, outer, inner, 5, 30, tip_detail=1.5)]
        under = route(loose=[(0.85, 0.0, -0.15), (0.97, -0.5, -0.08), (0.92, -0.92, 0.0), (0.72, -1.16, 0.1),
                             (0.48, -1.2, 0.16)], side=side)
        parts += [lock(spline(under, 20), 0.17, 0.65), _nape(side, -1.42)]
    return merge(parts)


def loose_lengths(parting, wave, tips=-2.55, crowned=True):
    """Hair down her back and over the front of her shoulders. Under a hat it is not `crowned`."""
    parts = [filling((0, -1.0, -0.72), (0.85, 1.1, 0.2))]
    outer = [(1.12, -0.15, -0.26), (1.16, -0.75, -0.34), (1.20, -1.35, -0.52), (1.20, -1.9, -0.66), (1.08, tips, -0.72)]
    inner = [(0.20, -0.15, -1.00), (0.22, -0.75, -0.95), (0.24, -1.35, -0.86), (0.24, -1.9, -0.80), (0.2, tips, -0.78)]
    for side in SIDES:
        for index, path in enumerate(lengths(parting, side, outer, inner, count=4, samples=36, tip_detail=1.25)):
            path = waved(path if crowned else path[15:] * (0.95, 1, 1), wave, phase=0.35 * index)
            parts.append(lock(path, 0.23, 0.6, taper=0.72, sides=7))
        over_shoulder = [
            route(loose=[(0.86, 0.0, -0.22), (1.00, -0.55, -0.18), (1.00, -1.10, -0.02), (0.98, -1.58, 0.28),
                         (0.92, -2.05, 0.50), (0.80, tips, 0.62)], side=side),
            route(loose=[(0.60, -0.1, -0.30), (0.66, -0.60, -0.26), (0.66, -1.10, -0.06), (0.68, -1.55, 0.30),
                         (0.70, -1.92, 0.52), (0.66, tips + 0.25, 0.66)], side=side),
        ]
        for index, path in enumerate(fan(over_shoulder, 3, 26)):
            parts.append(lock(waved(path, wave, phase=0.45 * index), 0.15, 0.7, taper=0.55))
        parts.append(_nape(side, -1.8))
    return merge(parts)


def waves():
    return merge([parted_crown(16), loose_lengths(16, 0.085)])


def _combed_back():
    """Locks combed from the hairline, which comes to a point, up to the back of the crown."""
    parts = [cap()]
    for side in SIDES:
        routes = [
            route([(0, 44, 0.01), (4, 53, 0.16), (10, 67, 0.25), (30, 84, 0.18),
                   (170, 75, 0.1)], side=side),
            route([(30, 48, -0.01), (38, 53, 0.17), (52, 62, 0.25), (95, 74, 0.17), (165, 75, 0.1)],
                  side=side),
            route([(62, 33, -0.01), (69, 38, 0.16), (82, 49, 0.23), (115, 62, 0.16), (160, 75, 0.1)],
                  side=side),
            route([(79, 2, -0.01), (87, 11, 0.11), (102, 27, 0.18), (126, 48, 0.14), (160, 75, 0.1)],
                  side=side),
        ]
        parts += [lock(path, 0.16, 0.5, root=0.3, taper=0.7) for path in fan(routes, 8, 16)]
        hairline = route([(0, 35, 0.0), (7, 45, 0.06), (24, 50, 0.08), (48, 44, 0.08), (68, 26, 0.07), (81, 4, 0.05),
                          (82, -16, 0.0)], side=side)
        parts.append(lock(spline(hairline, 30), 0.15, 0.5, root=0.06))
    return merge(parts)


def _gathered_crown(parting):
    """A parted front, the rest drawn smoothly to the back of the head."""
    parts = [parted_crown(parting, volume=0.8)]
    for side in SIDES:
        over_ear = [(parting * side, 80, 0.15), (70, 75, 0.26), (98, 54, 0.23), (112, 28, 0.14), (135, 0, 0.04)]
        behind = [(150, 88, 0.08), (150, 74, 0.17), (150, 54, 0.15), (155, 28, 0.12), (165, 0, 0.04)]
        routes = [route(over_ear, side=side), route(behind, side=side)]
        parts += [lock(path, 0.24, 0.45) for path in fan(routes, 3, 12)]
    return merge(parts)


PONYTAIL_TIE = (0.46, 1.42, -0.34)


def ponytail():
    points = [(0.32, 1.05, -0.34), (0.55, 1.58, -0.38), (0.98, 1.55, -0.50), (1.24, 0.85, -0.55), (1.20, 0.0, -0.56),
              (1.10, -0.70, -0.52), (1.20, -1.25, -0.50), (1.02, -1.72, -0.56)]
    girths = [0.10, 0.17, 0.29, 0.33, 0.33, 0.29, 0.22, 0.10]
    return merge([_gathered_crown(-20), tail(points, girths, count=8, twist=0.45, samples=30), tendril(-1, 0.9)])


def top_knot():
    return merge([_gathered_crown(14), bun(0.54, 8).rotated(x=8).moved(0, 1.62, -0.30), tendril(1), tendril(-1)])


BRAID_TIE = (-0.66, -2.42, 0.70)


def side_braid():
    plait = [(-0.62, -0.25, -0.38), (-0.78, -0.85, -0.20), (-0.78, -1.40, 0.16), (-0.72, -1.92, 0.52), BRAID_TIE]
    tuft = [BRAID_TIE, np.add(BRAID_TIE, (0.02, -0.25, 0.04)), np.add(BRAID_TIE, (0.12, -0.58, 0.0))]
    return merge([_gathered_crown(20), braid(plait, 0.33, 11), tail(tuft, (0.07, 0.15, 0.06), 5, 0.2, 8),
                  tendril(1, 0.95)])


def space_buns():
    knot = bun(0.44).rotated(z=-38).moved(0.90, 1.24, -0.10)
    return merge([_gathered_crown(0), knot.with_mirror_image(), tendril(1, 0.8), tendril(-1, 0.8)])


def ringlets():
    curls = merge([ringlet((1.00, 0.15, -0.26), 1.55, 0.16), ringlet((0.66, -0.35, -0.36), 1.25, 0.14, 3.0)])
    return merge([_gathered_crown(-14), bun(0.46).rotated(x=8).moved(0, 1.60, -0.30), curls.with_mirror_image()])


def twin_tails():
    points = [(0.72, 0.80, -0.25), (1.08, 1.02, -0.28), (1.32, 0.58, -0.32), (1.24, -0.15, -0.34), (1.30, -0.80, -0.32),
              (1.12, -1.30, -0.30), (1.30, -1.66, -0.40)]
    bunch = tail(points, [0.09, 0.18, 0.26, 0.27, 0.25, 0.18, 0.07], count=6, twist=0.7, samples=24)
    return merge([_gathered_crown(0), bunch.with_mirror_image()])


def widows_peak():
    """Piled high, to leave room for a standing collar."""
    return merge([_combed_back(), bun(0.62, 8).scaled(1.12, 0.9, 1).moved(0, 1.44, -0.30), tendril(1, 1.15),
                  tendril(-1, 1.15)])


REGULAR = {
    "Waves": waves,
    "Bob": bob,
    "Ponytail": ponytail,
    "TopKnot": top_knot,
    "Braid": side_braid,
    "UnderHat": lambda: loose_lengths(0, 0.07, tips=-2.4, crowned=False),
}

# These are dyed in their vertices, so the game tints them white.
FANTASTIC = {
    "AlienHair": lambda: dyed(space_buns(), "#C77DFF", "#6A4BE0", start=1.5, end=0.0),
    "VampireHair": lambda: dyed(widows_peak(), "#4A2F60", "#A3183F", start=0.2, end=-1.0),
    "MermaidHair": lambda: dyed(merge([parted_crown(-18), loose_lengths(-18, 0.12, tips=-2.8)]), "#FF6F7D", "#FFB27A"),
    "FairyHair": lambda: dyed(ringlets(), "#FFD98A", "#FF8FC0", start=0.7, end=-1.0),
    "TigerHair": lambda: dyed(bob(flick=1.0), "#B8481A", "#FFD9A0", start=-0.4, end=-1.4),
    "DevilHair": lambda: dyed(twin_tails(), "#47204F", "#F0307A", start=0.5, end=-1.3),
}
