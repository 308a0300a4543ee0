"""The costumes of the fantastic clients, in the order of their faces."""

import numpy as np

from client.body import hats
from client.body.figure import WAIST_Y, figure
from client.body.fitting import following, in_hair, on_head, on_scalp, pinned
from client.body.ornaments import bead, bow, cushion, cut_stone, flower, horn, petal, string_of_beads, teardrop
from client.body.pieces import belt, bodice, choker, cuff_bands, fabric, neck_edge, shoulder_straps, trousers
from client.body.shoes import boots, pumps
from client.body.skeleton import influence
from client.body.skirts import FULL, STRAIGHT, TUTU, Skirt
from client.body.tailoring import above, edges, garment, neckline, puff, sleeves, sweetheart
from kit.curves import circle, heart, spline, star
from kit.finish import STEEL, glossy, glowing, matte, metal, satin
from kit.mesh import merge
from kit.palette import CREAM, GOLD, HOT_PINK, MINT, ROSE, WHITE
from kit.shapes import grid_surface, tube
from kit.vectors import smoothstep

NIGHT = "#2E1C3C"
BLOOD = "#C0153F"
NEON = "#FF6FD0"


def _standing_collar(height, spread, spikes=0, opening=62):
    """A collar that fans out behind the head from the base of the neck. Returns it and its upper edge."""
    angles = np.radians(np.linspace(opening, 360 - opening, 37))[None, :]
    up = np.linspace(0, 1, 6)[:, None]
    tall = 0.35 + 0.65 * smoothstep(np.radians(180 - opening), np.radians(85), np.abs(angles - np.pi))
    if spikes:
        tall = tall * (1.12 - 0.24 * np.abs(np.sin(np.linspace(0, spikes * np.pi, 37))))
    radius = 0.072 + spread * tall * up**0.9
    points = np.stack([radius * np.sin(angles), 1.445 + height * tall * up**1.5,
                       -0.025 - 0.035 * up + 0.45 * radius * np.cos(angles)], axis=-1)
    rim = np.concatenate([points[:-1, 0], points[-1], points[-2::-1, -1]])
    return grid_surface(points).flipped(), rim


def _round_neck(mesh):
    """Rooted on the shoulders, and higher up square to the head, so that it never turns into her cheek."""
    upper = smoothstep(1.45, 1.54, mesh.positions[:, 1])
    return mesh.weighted(influence(len(upper), Chest=1 - upper, Neck=upper))


def _tail_path(count):
    """Up from the small of the back and out to her side, where it shows above the arm rest."""
    return spline([(0.0, 0.99, -0.09), (0.14, 1.00, -0.13), (0.25, 1.12, -0.15), (0.29, 1.27, -0.14),
                   (0.35, 1.38, -0.13), (0.42, 1.39, -0.13)], count)


def _as_tail(mesh):
    """Put on her right, which trails as she walks."""
    return following("Hips", mesh.scaled(-1, 1, 1))


def _on_back(wing):
    """A left wing made about its root in the xy plane, and its mirror image."""
    return following("Chest", wing.rotated(y=6).moved(0.03, 1.34, -0.115).with_mirror_image())


def _alien():
    suit = garment(above(0.36), neckline(0.062, 0.035), sleeves(0.45), ease=0.005)
    pads = garment(figure().sleeve + 0.04, sleeves(0.06), above(1.3), ease=0.009 + puff(0.03, 0.075, 0.018))
    collar, rim = _standing_collar(0.095, 0.115, opening=60)
    stalk = spline([(0.26, 1.15, 0.22), (0.30, 1.55, 0.26), (0.42, 1.85, 0.28), (0.60, 1.98, 0.30)], 9)
    antenna = merge([metal(tube(stalk, np.linspace(0.05, 0.025, 9), 6), STEEL),
                     glowing(bead(0.14, 12).moved(*stalk[-1]), NEON, 0.6)])
    badge = merge([metal(cushion(circle(0.034, 16), 0.006), STEEL),
                   glowing(cushion(star(0.027, 0.013), 0.008).moved(z=0.005), NEON, 0.7)])
    skirt = Skirt(TUTU, hem=0.90, fold_depth=0.0, folds=8)
    return [fabric(suit), metal(pads, STEEL), metal(_round_neck(collar), STEEL),
            glowing(_round_neck(tube(rim, 0.005, 5)), NEON, 0.7), metal(neck_edge(suit).piping(0.006, 24), STEEL),
            glowing(merge(edge.piping(0.004, 14, 4) for edge in edges(pads)), NEON, 0.7), pinned(badge, 0, 1.355),
            on_head(antenna.with_mirror_image()), metal(skirt.panel(rows=5), STEEL), glowing(belt(0.012), NEON, 0.7),
            glowing(cuff_bands(suit, 0.009), NEON, 0.7), *boots(0.40, WHITE, NEON)]


def _vampire():
    flare = 0.03 * smoothstep(0.33, 0.46, figure().sleeve)
    top = bodice(neckline(0.098, 0.125, 1.7), sleeves(0.45), ease=0.005 + puff(0.035, 0.07, 0.02) + flare)
    collar, rim = _standing_collar(0.215, 0.20, spikes=6, opening=80)
    skirt = Skirt(FULL, hem=0.17, fold_depth=0.09)
    brooch = merge([metal(cushion(teardrop(0.036), 0.003)),
                    glossy(cut_stone(teardrop(0.028), 0.006).moved(0, -0.005, 0.002), BLOOD)])
    corset = garment(above(WAIST_Y - 0.02), 1.265 - figure().mesh.positions[:, 1], sleeves(-0.02), ease=0.009)
    rose = merge(flower(radius, BLOOD, NIGHT).painted(BLOOD, 0.85).rotated(z=36 * layer).moved(z=0.04 * layer)
                 for layer, radius in enumerate((0.28, 0.20, 0.13)))
    return [fabric(top, skirt.panel(rows=14)), matte(_round_neck(collar.moved(z=-0.02)), BLOOD),
            metal(_round_neck(tube(rim, 0.005, 4).moved(z=-0.018))), satin(corset, BLOOD),
            satin(neck_edge(top).frill(0.016, 24, flare=0.003, outwards=True), BLOOD),
            metal(neck_edge(top).piping(0.003, 40, 4)), satin(choker(0.008), NIGHT), brooch.moved(0, 1.493, 0.034),
            satin(skirt.border(0.05), BLOOD), satin(cuff_bands(top, 0.006), BLOOD),
            on_head(in_hair(rose, 56, 44, 0.34)), *pumps(BLOOD)]


def _scallop(radius, colour):
    """A ribbed shell that fans upwards from its hinge at the origin."""
    angles, out = np.radians(np.linspace(-68, 68, 22))[None, :], np.linspace(0.05, 1, 5)[:, None]
    rib = np.abs(np.sin(np.linspace(0, 7 * np.pi, 22)))[None, :]
    reach = out * (0.9 + 0.1 * rib) * (1 - 0.16 * angles**2)
    dome = np.sin(np.pi * out**1.3 * 0.94) * 0.2 * np.cos(angles) + 0.05 * rib * out
    shell = grid_surface(np.stack([reach * np.sin(angles), reach * np.cos(angles), dome], axis=-1) * radius)
    return glossy(shell, colour).painted(WHITE, 0.6 * (out**2 * rib).ravel())


def _mermaid():
    top = bodice(sweetheart())
    fishtail = Skirt(STRAIGHT, hem=0.30, fold_depth=0.0, folds=8)
    fin = Skirt([(0.36, 0.183, 0.180), (0.25, 0.215, 0.230), (0.0, 0.31, 0.33)], hem=0.13, points=0.07, fold_depth=0.1)
    flounce = fin.panel(top=0.36, rows=5)
    cup = pinned(_scallop(0.092, "#C79BFF").rotated(z=-16).moved(-0.012, -0.045, 0), 0.054, 1.305, 0.012)
    pearls = on_scalp(spline([(-74, 36, 0.31), (-44, 55, 0.36), (0, 62, 0.35), (44, 55, 0.36), (74, 36, 0.31)], 19))
    crown = merge([glossy(string_of_beads(pearls, 0.06, 6), CREAM), in_hair(_scallop(0.46, "#D9B8FF"), 0, 61, 0.35),
                   in_hair(satin(cushion(spline(star(0.30, 0.13), 20, closed=True), 0.09), GOLD), 62, 32, 0.38)])
    return [fabric(top, fishtail.panel()), cup.with_mirror_image(), glossy(shoulder_straps(0.004), CREAM),
            satin(flounce, "#27B9C9").painted("#D9B8FF", smoothstep(0.34, 0.12, flounce.positions[:, 1])),
            glossy(belt(0.010), CREAM), glossy(pinned(bead(0.011), 0, 1.295, 0.016), CREAM),
            glossy(neck_edge(top).piping(0.004, 36), CREAM), on_head(crown), *pumps("#27B9C9")]


def _fairy():
    def wing(length, width, angle):
        outline = petal(length, width, 26)
        blade = cushion(outline, 0.012, rings=3)
        spread = np.linalg.norm(blade.positions, axis=1) / length
        blade = glowing(blade, "#FFD3F0", 0.55).painted("#9FE8FF", smoothstep(0.25, 0.9, spread))
        rim = glowing(tube(np.column_stack([outline, 0 * outline[:, 0]]), 0.005, 4, closed=True), WHITE, 0.6)
        spots = [glowing(cushion(circle(size * width, 12), 0.002, 1).moved(x * width, y * length, 0.013), WHITE, 0.8)
                 for x, y, size in ((0, 0.84, 0.10), (-0.24, 0.72, 0.06), (0.24, 0.72, 0.06))]
        return merge([blade, rim, *spots]).rotated(z=-angle)

    top = bodice(sweetheart())
    petals, under = Skirt(TUTU, hem=0.78, folds=8, points=0.10), Skirt(FULL, hem=0.46, folds=10, points=0.09)
    garland = [in_hair(flower(size, colour, GOLD), azimuth, elevation, 0.36) for azimuth, elevation, size, colour in (
        (-66, 35, 0.17, WHITE), (-54, 48, 0.21, ROSE), (-27, 58, 0.17, "#9FE8FF"), (6, 61, 0.22, WHITE),
        (36, 56, 0.17, ROSE), (56, 45, 0.21, "#B892FF"), (68, 30, 0.16, WHITE))]
    leaves = neck_edge(top).frill(0.034, 14, flare=0.010)
    return [fabric(top, petals.panel(rows=7, lift=0.012)), satin(under.panel(rows=10), "#FFC4E4"),
            satin(leaves, "#FFC4E4"), satin(shoulder_straps(0.005), "#6FCF8F"),
            satin(belt(0.010, radii=(0.107, 0.085)), "#6FCF8F"),
            pinned(flower(0.026, WHITE, GOLD), 0, 1.312, 0.018),
            pinned(flower(0.028, ROSE, GOLD), 0.105, 1.425, 0.014).with_mirror_image(),
            _on_back(merge([wing(0.50, 0.24, 52), wing(0.33, 0.17, 98).moved(z=-0.006)])), on_head(merge(garland)),
            *pumps(MINT, flower(0.022, WHITE, GOLD))]


def _tiger():
    orange, stripe = "#FF9430", "#47281E"
    suit = garment(above(0.2), neckline(0.088, 0.075), sleeves(0.44), ease=0.005)
    outline = spline([(-0.30, 0), (0.30, 0), (0.29, 0.30), (0.07, 0.66), (-0.03, 0.67), (-0.25, 0.34)], 18, closed=True)
    outer = cushion(outline, 0.12, rings=3)
    ear = merge([matte(outer, orange).painted(stripe, smoothstep(0.46, 0.58, outer.positions[:, 1])),
                 matte(cushion(outline * 0.6, 0.05).moved(0, 0.07, 0.095), "#FFC2CE")])
    tail = tube(_tail_path(33), 0.026, 7)
    bands = np.repeat(np.arange(35) // 2 % 3 == 1, 8)
    bell = merge([metal(bead(0.016, 12)), matte(tube([(0, -0.004, 0.0155), (0, -0.013, 0.010)], 0.002, 4), stripe)])
    return [fabric(suit), matte(neck_edge(suit).piping(0.010, 32, 6), CREAM), matte(cuff_bands(suit, 0.015), CREAM),
            on_head(ear.rotated(z=-30).moved(0.64, 1.10, 0.34).with_mirror_image()),
            _as_tail(matte(tail, orange).painted(stripe, bands)), glossy(choker(0.008), HOT_PINK),
            bell.moved(0, 1.478, 0.046), glossy(belt(0.014), stripe), *boots(0.24, CREAM, CREAM, matte, 0.016)]


def _devil():
    red = "#F0283C"
    top = bodice(sweetheart())
    gloves = garment(figure().sleeve - 0.17, sleeves(0.47), ease=0.004)
    skirt = Skirt(TUTU, hem=0.80, folds=10, points=-0.07)
    prong = horn([(0.42, 0.98, 0.40), (0.62, 1.26, 0.44), (0.66, 1.52, 0.44), (0.52, 1.76, 0.42)], 0.17, 12, 10)
    prong = glossy(prong, red).painted("#FFC27A", smoothstep(1.35, 1.8, prong.positions[:, 1]))
    tips = np.array([(0.40, 0.16), (0.37, -0.01), (0.26, -0.09), (0.0, -0.05)])
    wrist = np.array([0.20, 0.17])
    edge = np.concatenate([spline([a, (a + b) / 2 + 0.2 * (wrist - (a + b) / 2), b], 6)[:-1]
                           for a, b in zip(tips, tips[1:])])
    outline = np.concatenate([[wrist], edge, [(0, -0.05), (0, 0.02)]])[::-1]
    ribs = [tube(np.column_stack([np.linspace(wrist, tip, 3), np.full(3, 0.008)]), (0.009, 0.006, 0.003), 5)
            for tip in (*tips[:3], (0, 0.02))]
    wing = merge([matte(cushion(outline, 0.004, 1), "#C2246B"), glossy(merge(ribs), NIGHT)])
    barb = cushion(heart(0.075, 16), 0.016).rotated(z=95).moved(*_tail_path(2)[-1])
    return [fabric(top, skirt.panel(rows=7, lift=0.004)), matte(trousers(0.3, 0.003, top=1.0), NIGHT),
            satin(neck_edge(top).frill(0.018, 22, flare=0.003, outwards=True), NIGHT), matte(gloves, NIGHT),
            satin(neck_edge(top).piping(0.004, 40), NIGHT), glossy(belt(0.016, radii=(0.101, 0.079)), NIGHT),
            satin(choker(0.006), NIGHT), glossy(cushion(heart(0.028, 16), 0.007).moved(0, 1.490, 0.034), red),
            satin(pinned(bow(0.06), 0, 1.305, 0.014), NIGHT), on_head(prong.with_mirror_image()), _on_back(wing),
            on_head(satin(hats.scrunchie(0.17, 0.07).rotated(z=-58).moved(0.96, 0.97, -0.26).with_mirror_image(), red)),
            _as_tail(glossy(merge([tube(_tail_path(16), 0.010, 5), barb]).scaled(1, 0.8, 1).moved(y=0.17), red)),
            *boots(0.36, red, NIGHT)]


FANTASTIC = {"Alien": _alien, "Vampire": _vampire, "Mermaid": _mermaid, "Fairy": _fairy, "Tiger": _tiger,
             "Devil": _devil}
