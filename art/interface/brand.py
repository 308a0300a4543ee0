"""The game's logo, its boot screen and its window icon."""

from interface import backdrops, emblems, finish
from interface.figures import (TWINKLE, around, box, circle, ellipse, group, line, path, placed, rounded,
                               with_mirror_image)
from interface.finish import blurred, candy, flat, gloss, graded, outlined, puffy, radiant, shadowed
from interface.sprite import Sprite, icon
from kit.palette import WHITE
from kit.svg import element

# Each letter's left edge and the pen's path from there; the baseline is at 0 and small letters are 110 high.
_SMALL_A = "M92 -84C76 -124 0 -120 0 -48C0 16 80 18 92 -50M94 -108V-36C94 10 138 12 164 -32"
_LETTERS = [
    (0, "M150 -168C196 -176 196 -240 128 -238C56 -236 8 -160 8 -88C8 -24 44 2 84 2C134 2 170 -44 176 -108"
        "M108 -98Q140 -112 178 -110"),
    (258, "M0 -222V-42C0 10 44 10 72 -30"),
    (332, _SMALL_A),
    (502, "M0 -108V0M0 -50C6 -122 76 -128 76 -66V0M76 -50C82 -122 152 -128 152 -66V-36C152 10 196 10 224 -32"),
    (728, "M46 -110C-14 -110 -18 2 44 2C106 2 110 -110 46 -110"),
    (888, "M0 -108V0M0 -50C4 -96 30 -118 62 -106"),
    (998, _SMALL_A),
]
_FLOURISH = "M176 -108V10C176 84 140 116 96 116C44 116 40 60 130 60C300 60 520 94 760 86C880 82 980 74 1060 60"
_GLINTS = ("M22 -146Q44 -204 88 -228M252 -214V-160M330 -70Q336 -96 356 -107M496 -106V-84M552 -106Q562 -112 572 -108"
           "M628 -106Q638 -112 648 -108M726 -72Q732 -98 752 -109M882 -106V-84M996 -70Q1002 -96 1022 -107")
# Closes the gaps between the letters, so that they stand on one plate.
_BACKING = "M20 -90L110 -220H250V-100H1090V-20L1040 60L700 80L90 100Z"


def _broad_nib(left, data, width):
    """A pen wider than it is high, which gives thick downstrokes and slim joins."""
    return "".join(line(data, width, transform=f"translate({left + shift} 0)") for shift in range(-8, 9, 2))


def _crown():
    points = rounded("M20 76L10 34L34 52L50 22L66 52L90 34L80 76Z", 4)
    pearls = candy(circle(10, 30, 7) + circle(50, 16, 8) + circle(90, 30, 7), finish.GOLD, (8, 40), bevel=2)
    band = candy(box(15, 72, 70, 13, 6.5), finish.GOLD, (72, 85), bevel=2)
    return candy(points, finish.GOLD, (20, 80)) + pearls + band + placed(emblems.heart(), 50, 56, 22)


def _twinkles(*spots):
    return "".join(placed(shadowed(gloss(TWINKLE, 1), 0, 8, WHITE, 0.9), *spot) for spot in spots)


def _slanted(drawing):
    return group(drawing, transform="translate(70 400) rotate(-5) skewX(-10) scale(0.89)")


def _logo():
    strokes = "".join(_broad_nib(left, data, 25) for left, data in _LETTERS) + _broad_nib(0, _FLOURISH, 20)
    icing = finish.Tone("#FF9FCB", "#F9479A", "#CF1F74", "#8F1656")
    word = _slanted(puffy(strokes, icing, (-215, 110), bevel=5.5) + gloss(line(_GLINTS, 7), 0.85))
    embossed = shadowed(outlined(word, 4, icing.edge), 7, 0.5, icing.edge, 1)
    plate = outlined(_slanted(flat(path(_BACKING), WHITE)) + embossed, 15, WHITE)
    crown = placed(outlined(_crown(), 7, WHITE), 176, 112, 150, -18)
    gilded = shadowed(outlined(plate + crown, 7, finish.GOLD.main), 9, 0.5, finish.GOLD.dark, 1)
    twinkles = _twinkles((1040, 136, 84), (1102, 92, 44), (420, 196, 50))
    return Sprite(1160, 580, shadowed(gilded, 12, 9, opacity=0.35) + twinkles)


def _made_up_face():
    eye_shadow = [(0, "#F6A6DC"), (1, "#9B5BE0")]
    lid = blurred(graded(path("M13 40C14 19 41 19 43 41Q28 52 13 40Z"), eye_shadow, (24, 46)), 1.2)
    lashes = path("M7 35Q26 51 44 40Q38 50 26 49Q14 48 7 35Z") + "".join(
        path(f"M{x} {y}q-1.5 4 {-reach} {drop}q{reach} 0 {reach + 3.5} {1 - drop}Z")
        for x, y, reach, drop in [(13, 41, 7, 4), (18, 45, 6, 6), (24, 47, 4.5, 7), (30, 47.5, 3, 6.5)])
    brow = path("M12 22Q22 9 41 17Q43 20 40 20.5Q24 14 12 22Z")
    cheek = blurred(flat(ellipse(17, 63, 11, 7), "#FF7FA6", 0.5), 3.5)
    lips = path("M30 74Q39 70 43 66.5Q47 64.5 50 68Q53 64.5 57 66.5Q61 70 70 74Q63 88 50 88Q37 88 30 74Z")
    cherry = finish.Tone("#FF5C94", "#EE2A6E", "#B81450", "#8F1040")
    mouth = puffy(lips, cherry, (64, 88), 1.4) + flat(path("M30 74Q42 75 50 75Q58 75 70 74Q50 81 30 74Z"), cherry.edge)
    nose = flat(line("M46.5 58Q50 60.5 53.5 58", 1.5), finish.SKIN.dark)
    half = cheek + lid + flat(lashes, finish.PLUM.edge) + flat(brow, finish.COCOA.dark)
    return with_mirror_image(half) + nose + mouth + gloss(line("M43 81.5Q47 83.5 52 83", 1.8), 0.7)


def _client():
    """A bust that fills a circle from 0 to 100."""
    hair = path("M50 5C20 5 13 30 14 50C14 62 7 70 13 80C22 92 78 92 87 80C93 70 86 62 86 50C87 30 80 5 50 5Z")
    shoulders = path("M16 106Q20 90 43 86V74H57V86Q80 90 84 106Z")
    face = path("M50 17C28 17 23 34 23 48C23 68 38 81 50 81C62 81 77 68 77 48C77 34 72 17 50 17Z")
    fringe = path("M20 56C12 22 30 9 42 10C70 2 88 26 80 56C77 36 56 34 41 21C34 32 23 36 20 56Z")
    shine = line("M49 14Q68 14 76 33M50 20Q62 24 69 30M35 15Q24 21 21 34", 1.5)
    skin = finish.SKIN._replace(main="#FFD9C2")
    earrings = candy(with_mirror_image(circle(23.5, 64, 3)), finish.GOLD, (61, 67), bevel=0.7, edge=0.5)
    necklace = "".join(circle(*around(50, 81, 12, turn), 1.9) for turn in range(126, 235, 18))
    return "".join([
        puffy(hair, finish.COCOA, (0, 80), bevel=2),
        graded(shoulders, [(0, skin.dark), (0.6, skin.main)], (78, 96)),
        shadowed(flat(necklace, WHITE), 0.6, 0.3),
        shadowed(puffy(face, skin, (17, 81), bevel=1.2), 1, 1, finish.COCOA.edge),
        placed(_made_up_face(), 50, 53, 50),
        shadowed(graded(fringe, [(0, finish.COCOA.light), (1, finish.COCOA.main)], (0, 50)), 1, 0.7, finish.COCOA.edge),
        flat(shine, "#EDAA7A", 0.8),
        earrings,
    ])


def _in_mirror(drawing):
    """The drawing in a round glass from 0 to 100."""
    glass = radiant(circle(50, 50, 50), [(0.5, WHITE), (1, "#A5E8DC")], (50, 50), 50)
    return element("clipPath", circle(50, 50, 50), id="glass") + group(glass, drawing, clip_path="url(#glass)")


def _looking_glass():
    """A client in a gilded mirror, between a brush and a lipstick."""
    turns = range(0, 360, 15)
    scallops = "".join(circle(*around(400, 330, 258, turn), 38) for turn in turns)
    frame = candy(scallops + circle(400, 330, 260), finish.GOLD, (40, 620), bevel=8, edge=4)
    pearl = puffy(circle(50, 50, 46), finish.CREAM, bevel=12)
    pearls = "".join(placed(pearl, *around(400, 330, 266, turn), 28) for turn in turns)
    glass = outlined(placed(_in_mirror(placed(_client(), 50, 51, 96)), 400, 330, 470), 6, finish.GOLD.dark)
    tools = placed(emblems.brush(), 130, 496, 320, -26) + placed(emblems.lipstick(), 672, 510, 280, 22)
    drawing = outlined(frame + shadowed(pearls, 3, 2, finish.GOLD.edge, 0.6) + glass + tools, 10, WHITE)
    return Sprite(800, 720, shadowed(drawing, 12, 10) + _twinkles((700, 100, 96), (86, 150, 60)))


def _boot_background():
    dawn = [(0, "#B99AF2"), (0.42, "#FBA5CB"), (0.75, "#FFB9CB"), (1, "#FFD8BE")]
    sky = graded(box(0, 0, 1080, 1920, 0), dawn, (0, 1920))
    light = backdrops.rays(540, 720, 1300, 0.36) + backdrops.glow(540, 800, 760, 0.6)
    return Sprite(540, 960, sky + light + backdrops.scattered_charms(0.55), view_box=(1080, 1920))


def _window_icon():
    tile = puffy(box(-3, -3, 106, 106, 26), finish.PINK, bevel=2.5)
    portrait = outlined(placed(_in_mirror(placed(_client(), 50, 50, 106)), 50, 52, 86), 3, WHITE)
    crown = placed(outlined(_crown(), 6, WHITE), 25, 16, 34, -30)
    return icon(tile, shadowed(portrait), shadowed(crown), size=256)


def sprites():
    yield "logo", _logo()
    yield "boot_emblem", _looking_glass()
    yield "boot_background", _boot_background()
    yield "window_icon", _window_icon()
