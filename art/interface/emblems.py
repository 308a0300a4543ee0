"""Coloured icons: money, ratings, marks and the main menu's entries."""

from interface import finish, furniture
from interface.figures import CROSS, HEART, STAR, TWINKLE, UP_ARROW, box, circle, group, line, path, placed, rounded
from interface.finish import candy, flat, gloss, outlined, puffy, shadowed, sunken
from interface.glyphs import GEAR, white
from interface.sprite import icon
from kit.palette import WHITE

QUESTION_MARK = line("M33 34C33 13 68 13 68 35C68 48 50 47 50 61", 14) + circle(50, 82, 8.5)


def disc(tone, symbol, size=58):
    """A white symbol on a small glossy disc with a white edge."""
    return outlined(puffy(circle(50, 50, 42), tone), 5, WHITE) + placed(white(symbol), 50, 49, size)


def heart(tone=finish.PINK):
    return candy(HEART, tone, bevel=4) + gloss(line("M16 35Q17 24 28 22", 6))


def star():
    return candy(STAR, finish.GOLD, bevel=4) + gloss(line("M49 19L41 37L22 41", 4.5))


def diamond():
    facets = [
        ("M27 18H50L33 40Z", "#E6FCFF"), ("M50 18H73L67 40Z", "#B5F0FF"), ("M50 18L67 40H33Z", WHITE),
        ("M27 18L33 40H8Z", "#A2E8FF"), ("M73 18L92 40H67Z", "#6FD2F8"), ("M8 40H33L50 89Z", "#5CC6F5"),
        ("M33 40H67L50 89Z", "#9BE6FF"), ("M67 40H92L50 89Z", "#3A9FE8"),
    ]
    body = flat(rounded("M27 18H73L92 40L50 89L8 40Z", 3.5), finish.SKY.edge)
    return body + "".join(path(data, fill=colour) for data, colour in facets)


def lipstick():
    stick = candy(rounded("M41 42V22Q42 13 58 6Q60 6 60 10V42Z", 1), finish.PINK, (0, 40), bevel=2, edge=2)
    collar = candy(box(37, 38, 27, 22, 3), finish.GOLD, (38, 60), bevel=2, edge=2)
    case = candy(box(33, 56, 35, 40, 6), finish.PLUM, (56, 96), bevel=2, edge=2)
    return stick + collar + case + gloss(line("M45 24V33M43 43V51M40 64V86", 3), 0.6)


def brush():
    tuft = candy(path("M42 42C22 22 30 3 50 3C70 3 78 22 58 42Z"), finish.BLUSH, (0, 42), edge=2)
    handle = candy(rounded("M43 54H57L53 95H47Z", 2), finish.LILAC, bevel=2, edge=2)
    hairs = flat(line("M45 34L39 17M50 33V13M55 34L61 17", 1.8), finish.BLUSH.dark)
    return tuft + hairs + handle + candy(box(40, 39, 20, 17, 3), finish.GOLD, (39, 56), bevel=2, edge=2)


def _coin():
    tone = finish.GOLD
    edge = outlined(flat(circle(50, 53, 44), "#E58A1B") + puffy(circle(50, 48, 44), tone), 2.4, tone.edge)
    field = sunken(circle(50, 48, 32), "#FFB52E", "#C96F10", 2.5)
    bright = tone._replace(light="#FFFCE0", main="#FFE680", dark=tone.main)
    stamp = shadowed(puffy(HEART, bright, bevel=5), drop=5, softness=2, colour=tone.edge, opacity=0.7)
    return edge + field + placed(stamp, 50, 49, 44) + gloss(line("M15 36Q20 21 35 13", 4), 0.9)


def _lock():
    shackle = candy(line("M32 48V31A18 18 0 0 1 68 31V48", 11), finish.GREY, (8, 60), bevel=2)
    keyhole = circle(50, 62, 7.5) + rounded("M50 62L54 78H46Z", 1.5)
    body = candy(box(16, 42, 68, 51, 15), finish.GOLD, (42, 93))
    return shackle + body + flat(keyhole, "#96500F") + gloss(line("M24 59Q24 50 33 50", 4))


def _video():
    body = outlined(puffy(box(6, 18, 88, 66, 18), finish.CREAM), 2.4, finish.PLUM.main)
    holes = "".join(box(left, top, 9, 8, 2.5) for left in (13, 78) for top in (31, 46, 61))
    return body + flat(holes, finish.LILAC.main) + puffy(rounded("M41 36L63 50L41 64Z", 5), finish.PINK, (30, 70), 2)


def _thumb():
    hand = rounded("M34 48C44 40 47 28 48 13C60 11 63 24 58 43H84Q93 50 85 56Q91 63 82 68Q87 75 78 79"
                   "Q80 87 70 87H46L34 82Z", 3)
    return hand + box(8, 44, 18, 45, 6)


def _make_up_bag():
    contents = placed(brush(), 32, 37, 72, -18) + placed(lipstick(), 66, 38, 68, 14)
    bag = candy(path("M18 49H82Q89 49 90 56L93 80Q94 93 80 93H20Q6 93 7 80L10 56Q11 49 18 49Z"), finish.PINK, (49, 93))
    zipper = candy(box(10, 46, 80, 8, 4), finish.GOLD, (46, 54), bevel=1.3, edge=1.6)
    return contents + bag + zipper + placed(white(HEART), 50, 73, 27)


def _upgrade_room():
    arrow = outlined(candy(UP_ARROW, finish.TEAL, bevel=5, edge=4), 6, WHITE)
    return placed(furniture.armchair(), 45, 54, 92) + placed(arrow, 79, 24, 46)


def _offline():
    waves = line("M10 38Q50 2 90 38M25 55Q50 32 75 55", 12) + circle(50, 72, 10)
    return candy(waves, finish.LILAC, bevel=2) + placed(disc(finish.PINK, CROSS), 77, 75, 42)


def sprites():
    exclamation_mark = line("M50 16V54", 21) + circle(50, 85, 12)
    drawings = {
        "coin": _coin(),
        "icon_settings": candy(GEAR, finish.LILAC) + gloss(line("M24 43Q28 29 41 24", 4), 0.6),
        "icon_tools": _make_up_bag(),
        "icon_upgrade_room": _upgrade_room(),
        "icon_video": _video(),
        "icon_lock": _lock(),
        "icon_heart": heart(),
        "icon_thumb_up": disc(finish.TEAL, _thumb(), 54),
        "icon_thumb_down": disc(finish.PINK, group(_thumb(), transform="rotate(180 50 52)"), 54),
        "icon_diamond": diamond() + placed(gloss(TWINKLE, 1), 74, 23, 30),
        "icon_mystery": disc(finish.LILAC, QUESTION_MARK, 64),
        "badge": disc(finish.Tone("#FF8A8A", "#FF3D5E", "#D91E48", "#A01235"), exclamation_mark, 52),
        "star_full": star(),
    }
    for name, drawing in drawings.items():
        yield name, icon(shadowed(drawing), size=192)
    yield "icon_offline", icon(shadowed(_offline()), size=256)
    yield "star_empty", icon(outlined(sunken(STAR, "#F3DCE7", "#CE9BB8", 3.5), 2.4, "#DDB2C9"), size=192)
