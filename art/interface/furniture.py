"""Icons of the five groups that the upgrade room offers."""

from interface import finish
from interface.figures import HEART, box, circle, ellipse, line, path, placed, rounded, with_mirror_image
from interface.finish import candy, flat, gloss, shadowed
from interface.sprite import icon


def _part(figure, tone, top, bottom):
    return candy(figure, tone, (top, bottom), bevel=2.2, edge=2)


def _legs(left, top):
    return _part(with_mirror_image(line(f"M{left} {top}L{left - 3} 91", 6)), finish.GOLD, top, 94)


def armchair():
    back = _part(path("M20 66V36C20 8 80 8 80 36V66Z"), finish.PINK, 14, 70)
    studs = flat(circle(39, 34, 2.4) + circle(61, 34, 2.4) + circle(50, 45, 2.4), finish.PINK.dark)
    base = _part(box(16, 64, 68, 18, 7), finish.PINK, 50, 82)
    arms = _part(with_mirror_image(box(7, 46, 19, 35, 9.5)), finish.PINK, 46, 82)
    return _legs(25, 78) + back + studs + base + _part(box(25, 57, 50, 14, 7), finish.BLUSH, 57, 71) + arms


def _table():
    mirror = _part(ellipse(50, 30, 22, 25), finish.GOLD, 5, 55) + _part(ellipse(50, 30, 15, 18), finish.SKY, 20, 80)
    drawer = _part(box(16, 60, 68, 17, 5), finish.BLUSH, 60, 77) + flat(circle(50, 70, 3), finish.GOLD.dark)
    top = _part(box(9, 54, 82, 9, 4.5), finish.PINK, 54, 63)
    return _legs(23, 74) + mirror + gloss(line("M43 29L51 20M46 36L57 24", 3)) + drawer + top


def _paint_roller():
    arm = _part(line("M76 23H88V46H50V62", 5), finish.GREY, 20, 62)
    roller = _part(box(10, 9, 70, 28, 10) + line("M24 30V44M36 30V39", 8), finish.TEAL, 9, 48)
    return arm + roller + gloss(line("M20 17H60", 4), 0.6) + _part(box(42, 59, 16, 36, 7), finish.PINK, 59, 95)


def _cupboard():
    doors = _part(with_mirror_image(box(24, 22, 23, 55, 5)), finish.CREAM, 22, 77)
    knobs = flat(with_mirror_image(circle(41, 52, 3.2)), finish.GOLD.dark)
    cornice = _part(box(13, 8, 74, 10, 5), finish.LILAC, 8, 18)
    return _legs(28, 80) + _part(box(18, 12, 64, 72, 6), finish.LILAC, 12, 84) + doors + knobs + cornice


def _lamp():
    cord = _part(line("M50 6V26", 5), finish.GOLD, 4, 26)
    shade = _part(rounded("M13 60C13 14 87 14 87 60Z", 3), finish.TEAL, 22, 62)
    rays = flat(line("M50 87V95M28 79L22 86M72 79L78 86", 5), finish.GOLD.dark)
    return cord + rays + _part(circle(50, 64, 14), finish.GOLD, 60, 90) + shade + placed(gloss(HEART, 0.9), 50, 44, 19)


def sprites():
    groups = {"tables": _table, "floor_and_walls": _paint_roller, "relax_place": armchair, "cupboard": _cupboard,
              "light": _lamp}
    for name, draw in groups.items():
        yield f"group_{name}", icon(shadowed(draw()))
