"""The stage strip of a level and the day strip of the main menu."""

from interface import emblems, finish
from interface.figures import CHECK, box, circle, ellipse, line, path, placed, ring, rounded, with_mirror_image
from interface.finish import blurred, flat, outlined, puffy, radiant, rim, shadowed, sunken
from interface.sprite import Sprite, icon
from kit.palette import WHITE


def _slot(frame, centre, edge, shade):
    dish = radiant(circle(50, 49, 37), [(0.3, centre), (1, edge)], (50, 49), 37)
    return shadowed(puffy(circle(50, 49, 45), frame, bevel=2)) + rim(dish, 2.5, 1.6, shade, 0.5)


def _current_marker():
    """Lies over a slot, and is a fifth larger than it."""
    halo = blurred(flat(ring(50, 49, 42, 10), "#FFF3B0"), 3)
    return halo + outlined(puffy(ring(50, 49, 37, 9), finish.GOLD, bevel=1.6), 2.2, WHITE)


def _finished_slot():
    slot = _slot(finish.TEAL, "#F0FFFA", "#A8F0DA", finish.TEAL.dark)
    return slot + placed(shadowed(emblems.disc(finish.TEAL, CHECK)), 84, 83, 38)


def client_portrait():
    """A small smiling client on a disc."""
    hair = path("M50 17C27 17 22 36 22 50C22 58 18 64 22 69C30 75 70 75 78 69C82 64 78 58 78 50C78 36 73 17 50 17Z")
    shoulders = path("M26 81Q32 70 50 70Q68 70 74 81A40 40 0 0 1 26 81Z")
    fringe = path("M28 48C24 14 76 14 72 48C64 44 52 38 46 30C42 38 35 44 28 48Z")
    features = flat(with_mirror_image(line("M37 50Q41 45.5 45 50M37 49L35 47.5", 2)), finish.COCOA.edge)
    cheeks = flat(with_mirror_image(ellipse(37, 56, 4, 2.6)), "#FF8FA8", 0.65)
    smile = flat(rounded("M45 58H55Q54 63.5 50 63.5Q46 63.5 45 58Z", 0.6), finish.PINK.dark)
    head = puffy(box(45, 62, 10, 14, 5) + ellipse(50, 48, 20, 21), finish.SKIN, (25, 90), bevel=1.2)
    ground = shadowed(flat(circle(50, 49, 45), WHITE)) + sunken(circle(50, 49, 40), "#FFC9DC", finish.PINK.main, 2)
    return (ground + puffy(hair, finish.COCOA, (0, 70), 1.5) + puffy(shoulders, finish.TEAL, (70, 90), 1.5) + head
            + flat(fringe, "#A85833") + flat(line("M54 26Q63 28 67 36", 2.2), "#DB9466") + features + cheeks + smile)


def sprites():
    yield "stage_slot", icon(_slot(finish.CREAM, WHITE, "#FFDDE9", finish.BLUSH.dark))
    yield "stage_slot_done", icon(_finished_slot())
    yield "stage_current", icon(_current_marker(), size=192)
    connector = shadowed(puffy(box(5, 5, 54, 18, 9), finish.CREAM, (5, 23), bevel=2))
    yield "stage_line", Sprite(64, 32, connector, border=(18, 0, 18, 0))
    yield "day_figure", icon(client_portrait())
    yield "day_done", icon(shadowed(emblems.disc(finish.TEAL, CHECK)), size=96)
    yield "day_diamond", icon(shadowed(outlined(emblems.diamond(), 6, WHITE)), size=96)
    yield "day_mystery", icon(shadowed(emblems.disc(finish.LILAC, emblems.QUESTION_MARK, 64)))
    yield "avatar", icon(client_portrait(), outlined(puffy(ring(50, 49, 43, 6), finish.PINK, bevel=1.2), 2, WHITE))
