"""The game's logo, its boot screen and its window icon."""

from interface import backdrops, emblems, finish
from interface.figures import (TWINKLE, around, box, circle, ellipse, group, line, path, placed, rounded,
                               with_mirror_image)
from interface.finish import blurred, candy, flat, gloss, graded, outlined, puffy, radiant, rim, shadowed
from interface.sprite import Sprite, icon
from kit.palette import WHITE

# The pen's path through each letter; the baseline is at 0 and small letters are 110 high.
_LETTERS = [
    "M150 -168C196 -176 196 -240 128 -238C56 -236 8 -160 8 -88C8 -24 44 2 84 2C134 2 170 -44 176 -108"
    "M108 -98Q140 -112 178 -110",
    "M250 -222V-42C250 10 292 10 318 -30",
    "M408 -84C392 -124 318 -120 318 -48C318 16 396 18 408 -50M410 -108V-36C410 10 452 10 480 -36",
    "M484 -108V0M484 -50C490 -122 558 -128 558 -66V0M558 -50C564 -122 632 -128 632 -66V-36C632 10 676 10 702 -32",
    "M748 -110C688 -110 684 2 746 2C808 2 812 -110 748 -110M764 -104C790 -76 836 -76 862 -108",
    "M864 -112V0M864 -50C868 -96 894 -118 926 -106",
    "M1040 -84C1024 -124 950 -120 950 -48C950 16 1028 18 1040 -50M1042 -108V-36C1042 10 1084 12 1108 -30",
]
_FLOURISH = "M176 -108V10C176 84 140 116 96 116C44 116 40 60 130 60C300 60 520 104 760 92C860 87 940 76 1000 62"


def _broad_nib(data, width):
    """A pen wider than it is high, which gives thick downstrokes and slim joins."""
    return "".join(line(data, width, transform=f"translate({shift} 0)") for shift in (-8, -4, 0, 4, 8))


def _crown():
    points = rounded("M20 76L10 34L34 52L50 22L66 52L90 34L80 76Z", 4)
    pearls = candy(circle(10, 30, 7) + circle(50, 16, 8) + circle(90, 30, 7), finish.GOLD, (8, 40), bevel=2)
    band = candy(box(15, 72, 70, 13, 6.5), finish.GOLD, (72, 85), bevel=2)
    return candy(points, finish.GOLD, (20, 80)) + pearls + band + placed(emblems.heart(), 50, 56, 22)


def _twinkles(*spots):
    return "".join(placed(shadowed(gloss(TWINKLE, 1), 0, 5, "#FFB627", 0.9), *spot) for spot in spots)


def _logo():
    strokes = "".join(_broad_nib(letter, 26) for letter in _LETTERS) + _broad_nib(_FLOURISH, 21)
    icing = finish.Tone("#FFB3D4", "#F9479A", "#CF1F74", "#8F1656")
    word = group(puffy(strokes, icing, (-215, 110), bevel=5.5), transform="translate(74 400) rotate(-5) skewX(-10) scale(0.92)")
    plate = outlined(shadowed(outlined(word, 4, icing.edge), 7, 0.5, icing.edge, 1), 15, WHITE)
    crown = placed(outlined(_crown(), 7, WHITE), 196, 108, 150, -16)
    gilded = shadowed(outlined(plate + crown, 7, finish.GOLD.main), 9, 0.5, finish.GOLD.dark, 1)
    twinkles = _twinkles((1020, 168, 84), (1084, 118, 44), (420, 196, 50), (56, 440, 56))
    return Sprite(1160, 580, shadowed(gilded, 12, 9, opacity=0.35) + twinkles)


def _made_up_face():
    """Closed eyes and lips, the game's sign."""
    lid = blurred(graded(path("M13 40C14 19 41 19 43 41Q28 52 13 40Z"), [(0, "#F6A6DC"), (1, "#9B5BE0")], (24, 46)), 1.2)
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


def _looking_glass():
    """The sign in a gilded mirror, between a brush and a lipstick."""
    scallops = "".join(circle(*around(400, 330, 252, turn), 40) for turn in range(0, 360, 15))
    frame = candy(scallops + circle(400, 330, 255), finish.GOLD, (40, 620), bevel=8, edge=4)
    pearls = "".join(placed(puffy(circle(50, 50, 46), finish.CREAM, bevel=12), *around(400, 330, 258, turn), 28)
                     for turn in range(0, 360, 15))
    glass = radiant(circle(400, 330, 224), [(0.3, "#FFEDE0"), (1, "#FFCDB8")], (400, 310), 240)
    mirror = frame + shadowed(pearls, 3, 2, finish.GOLD.edge, 0.6) + outlined(rim(glass, 9, 8, "#E58A6B", 0.5), 6, finish.GOLD.dark)
    tools = placed(emblems.brush(), 146, 486, 330, -26) + placed(emblems.lipstick(), 660, 500, 290, 22)
    drawing = outlined(mirror + placed(_made_up_face(), 400, 332, 380) + tools, 10, WHITE)
    return Sprite(800, 720, shadowed(drawing, 12, 10) + _twinkles((640, 120, 96), (130, 170, 60)))


def _boot_background():
    sky = graded(box(0, 0, 1080, 1920, 0), [(0, "#B99AF2"), (0.42, "#FBA5CB"), (0.75, "#FFB9CB"), (1, "#FFD8BE")], (0, 1920))
    light = backdrops.rays(540, 720, 1300, 0.36) + backdrops.glow(540, 800, 760, 0.6)
    return Sprite(540, 960, sky + light + backdrops.scattered_charms(0.55), view_box=(1080, 1920))


def _window_icon():
    tile = puffy(box(-3, -3, 106, 106, 26), finish.PINK, bevel=2.5)
    face = outlined(puffy(circle(50, 54, 39), finish.SKIN._replace(main="#FFDCC6"), bevel=2), 3, WHITE)
    crown = placed(outlined(_crown(), 6, WHITE), 25, 16, 34, -28)
    return icon(tile, shadowed(face), placed(_made_up_face(), 50, 55, 70), shadowed(crown), size=256)


def sprites():
    yield "logo", _logo()
    yield "boot_emblem", _looking_glass()
    yield "boot_background", _boot_background()
    yield "window_icon", _window_icon()
