"""The three faces that float up from the win screen: delighted, so-so and upset."""

from interface import emblems, finish
from interface.figures import circle, ellipse, line, path, placed, rounded, with_mirror_image
from interface.finish import blurred, candy, flat, gloss, outlined, shadowed
from interface.sprite import icon
from kit.palette import WHITE

_INK = "#6B2D2A"


def _face(tone, *features):
    cheeks = blurred(flat(with_mirror_image(ellipse(23, 60, 9, 6)), "#FF6F8E", 0.6), 2)
    ball = candy(circle(50, 50, 43), tone, bevel=5, edge=1.6) + gloss(line("M21 28Q28 17 41 14", 4), 0.7)
    return icon(shadowed(outlined(ball + cheeks + "".join(features), 3.5, WHITE)), size=256)


def _open_eyes():
    eye = ellipse(35, 46, 6, 8) + line("M31 42L25.5 39.5M30 46L25 45", 2)
    return flat(with_mirror_image(eye), _INK) + gloss(circle(33.5, 43, 2.4) + circle(63.5, 43, 2.4), 1)


def _delighted():
    eyes = placed(emblems.heart(), 31, 42, 32, -12) + placed(emblems.heart(), 69, 42, 32, 12)
    mouth = flat(rounded("M32 62Q50 66 68 62C66 86 34 86 32 62Z", 1.5), _INK)
    teeth = gloss(path("M34 63.5Q50 67.5 66 63.5L64.5 68Q50 72 35.5 68Z"), 1)
    return _face(finish.GOLD, eyes, mouth, teeth, flat(path("M40 77.5Q50 70 60 77.5Q50 84 40 77.5Z"), "#FF7C9C"))


def _so_so():
    brows_and_mouth = line("M28 31Q34 28 41 30M59 30Q66 28 72 31M39 69L61 67.5", 3.8)
    return _face(finish.GOLD, _open_eyes(), flat(brows_and_mouth, _INK))


def _upset():
    brows_and_mouth = with_mirror_image(line("M26 34Q35 33 41 27", 3.6)) + line("M37 74Q50 60 63 74", 4.4)
    tear = candy(path("M72 54C76 61 80 65 80 70A8 8 0 0 1 64 70C64 65 68 61 72 54Z"), finish.SKY, (54, 78), 1.5, 1.2)
    flushed = finish.Tone("#FFD98F", "#FFA45C", "#F2703F", "#B5482A")
    return _face(flushed, _open_eyes(), flat(brows_and_mouth, _INK), tear)


def sprites():
    yield "mood_1", _delighted()
    yield "mood_2", _so_so()
    yield "mood_3", _upset()
