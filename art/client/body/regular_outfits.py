"""The everyday clients' outfits. Every neckline leaves room for a necklace."""

import numpy as np

from client.body import hats
from client.body.figure import WAIST_Y, figure
from client.body.fitting import from_head_units, following, in_hair, on_head, pinned
from client.body.hairstyles import BRAID_TIE, PONYTAIL_TIE
from client.body.ornaments import bead, bow, cushion, flower, string_of_beads
from client.body.pieces import belt, bodice, cuff_bands, fabric, lapel, neck_edge, shoulder_straps, trousers
from client.body.shoes import boots, pumps
from client.body.skirts import FULL, STRAIGHT, Skirt
from client.body.tailoring import above, edges, garment, neckline, puff, sleeves, sweetheart
from kit.curves import circle, heart, star
from kit.finish import glossy, matte, metal, satin
from kit.mesh import merge
from kit.palette import CREAM, GOLD, HOT_PINK, PLUM, ROSE, WHITE
from kit.vectors import smoothstep

DENIM = "#5C8FD6"
CHERRY = "#E8375A"


def _ankle_bands(legs, radius):
    return merge(edge.piping(radius, count=10) for edge in edges(legs)[1:])


def _sundress():
    top = bodice(neckline(0.102, 0.105, 2.4), sleeves(0.115), ease=0.005 + puff(0.045, 0.08, 0.024))
    skirt = Skirt(FULL, hem=0.42)
    return [fabric(top, skirt.panel()), matte(skirt.border(0.035), WHITE),
            matte(neck_edge(top).frill(0.017, 26, flare=0.003, outwards=True), WHITE),
            matte(neck_edge(top).piping(0.0035, 40), WHITE), matte(cuff_bands(top, 0.007), WHITE),
            satin(belt(), WHITE), satin(pinned(bow(0.11), 0, WAIST_Y, 0.024), WHITE),
            on_head(in_hair(flower(0.30, WHITE, GOLD, 6, smoothness=16), -56, 37, 0.31)), *pumps(WHITE)]


def _collar_dress():
    top = bodice(neckline(0.066, 0.040), sleeves(0.43), ease=0.005 + puff(0.035, 0.085, 0.013))
    collar = lapel([(0.060, 1.466), (0.058, 1.443), (0.036, 1.424), (0.002, 1.418)],
                   [(0.094, 1.442), (0.102, 1.404), (0.068, 1.370), (0.022, 1.375)], thickness=0.005)
    skirt = Skirt(FULL, hem=0.45, folds=14, fold_depth=0.05)
    buttons = merge(pinned(bead(0.007), 0, y, 0.008) for y in (1.33, 1.28, 1.23, 1.18))
    return [fabric(top, skirt.panel()), matte(collar.with_mirror_image(), WHITE),
            matte(neck_edge(top).piping(0.004, 28), WHITE), matte(cuff_bands(top, 0.009), WHITE),
            glossy(buttons, CREAM), glossy(belt(0.013), PLUM), matte(skirt.border(0.02), WHITE),
            fabric(on_head(in_hair(bow(0.66, tails=0).rotated(z=-38), 56, 44, 0.35))), *pumps(PLUM)]


def _sporty():
    top = garment(above(1.07), neckline(0.078, 0.085), sleeves(0.085), ease=0.008)
    leggings = trousers(0.24, ease=0.004, top=1.09)
    band = hats.scrunchie(0.21, 0.10).rotated(z=-24).moved(*PONYTAIL_TIE)
    badge = pinned(cushion(star(0.034, 0.017), 0.008), 0, 1.305, 0.014)
    return [fabric(top, on_head(band)), matte(leggings, "#4B3A78"), matte(_ankle_bands(leggings, 0.006), WHITE),
            matte(neck_edge(top).piping(0.0075, 36, 6, 0.6), WHITE), matte(cuff_bands(top, 0.007), WHITE),
            matte(belt(0.016, 1.075, (0.112, 0.082)), WHITE), satin(badge, WHITE),
            *boots(0.165, WHITE, HOT_PINK, satin)]


def _evening_gown():
    top = bodice(sweetheart())
    shoulder_wraps = garment(figure().sleeve - 0.045, sleeves(0.125), ease=0.004 + puff(0.085, 0.048, 0.016))
    skirt = Skirt(FULL, hem=0.20, fold_depth=0.09)
    x, z = circle(0.53, 22).T
    pearls = string_of_beads(np.column_stack([x, np.full(len(x), 1.46), z - 0.24])[z > -0.2], 0.078, 9)
    return [fabric(top, shoulder_wraps, skirt.panel(rows=14)), metal(neck_edge(top).piping(0.0045, 48)),
            metal(belt(0.010)), metal(skirt.border(0.018)), glossy(on_head(pearls), CREAM),
            metal(merge(edge.piping(0.003, 12, 4) for edge in edges(shoulder_wraps))), *pumps(GOLD)]


def _sailor():
    top = bodice(neckline(0.112, 0.062, 2.3), sleeves(0.33))
    capris = trousers(0.30, ease=0.007)
    buttons = merge(pinned(bead(0.008, 6), x, y, 0.010) for x in (-0.045, 0.045) for y in (1.08, 1.04))
    tie = following("Chest", from_head_units(bow(0.52, tails=0.6).rotated(z=-10).moved(*BRAID_TIE).moved(z=0.12)))
    return [fabric(top, cuff_bands(top, 0.006)), matte(neck_edge(top).piping(0.005, 40), WHITE), matte(capris, WHITE),
            matte(_ankle_bands(capris, 0.008), WHITE), glossy(belt(0.014), CHERRY), metal(buttons), satin(tie, CHERRY),
            *pumps(CHERRY)]


def _spa_robe():
    flare = 0.014 * smoothstep(0.1, 0.36, figure().sleeve)
    top = bodice(neckline(0.078, 0.165, 1.15), sleeves(0.36), ease=0.010 + flare)
    shawl = lapel([(0.062, 1.464), (0.058, 1.41), (0.030, 1.345), (-0.004, 1.285), (-0.03, 1.22)],
                  [(0.110, 1.436), (0.122, 1.39), (0.096, 1.32), (0.042, 1.255), (-0.005, 1.21)], 0.016, lift=0.012)
    skirt = Skirt(STRAIGHT, hem=0.40, folds=10, fold_depth=0.035)
    puffball = matte(bead(0.026), WHITE)
    return [fabric(top, skirt.panel(), on_head(hats.turban())), matte(shawl, WHITE),
            matte(shawl.scaled(-1, 1, 1).moved(z=-0.004), WHITE), matte(cuff_bands(top, 0.013), WHITE),
            matte(skirt.border(0.04), WHITE), matte(belt(0.018, radii=(0.103, 0.081)), WHITE),
            matte(pinned(bow(0.11, 1.4), 0.03, WAIST_Y, 0.03), WHITE), *pumps(ROSE, puffball)]


def _winter_knit():
    top = garment(above(1.02), neckline(0.080, 0.060), sleeves(0.455), ease=0.011 + puff(0.33, 0.14, 0.012))
    jeans = trousers(0.30, ease=0.004, top=1.04)
    return [fabric(top, cuff_bands(top, 0.010), neck_edge(top).piping(0.011, 32, 6, 0.7),
                   edges(top)[-1].piping(0.011, 22), on_head(hats.beanie())),
            matte(on_head(merge([hats.pompom(), hats.beanie_stripes()])), CREAM), matte(jeans, DENIM),
            on_head(in_hair(satin(cushion(heart(0.19, 22), 0.04), CREAM), 30, 25.5, 0.255)),
            *boots(0.33, "#D9A066", CREAM, matte, cuff_radius=0.018)]


def _picnic_dress():
    top = bodice(sweetheart())
    skirt = Skirt(FULL, hem=0.44)
    knot = bow(0.062, 0.7).rotated(z=-18)
    cherries = merge([glossy(bead(0.085).moved(x, y, 0), CHERRY) for x, y in ((-0.07, -0.08), (0.09, -0.05))]
                     + [satin(bow(0.30, 0).moved(0, 0.10, 0.02), "#58B368")])
    return [fabric(top, skirt.panel(), shoulder_straps(0.014), belt(0.016)),
            matte(neck_edge(top).frill(0.026, 24, flare=0.007), WHITE), matte(neck_edge(top).piping(0.004, 44), WHITE),
            satin(pinned(knot, 0.104, 1.425, 0.012).with_mirror_image(), WHITE), matte(skirt.border(0.03), WHITE),
            on_head(in_hair(cherries, 58, 38, 0.37)), *pumps(CHERRY, satin(bow(0.05, 0), WHITE))]


REGULAR = {
    "Sundress": _sundress,
    "CollarDress": _collar_dress,
    "Sporty": _sporty,
    "EveningGown": _evening_gown,
    "Sailor": _sailor,
    "SpaRobe": _spa_robe,
    "WinterKnit": _winter_knit,
    "PicnicDress": _picnic_dress,
}
