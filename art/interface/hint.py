"""The hand that shows a waiting player what to do, and the figure of eight it follows."""

from interface import finish
from interface.figures import box, group, line, path
from interface.finish import candy, flat, gloss, outlined, shadowed
from interface.sprite import Sprite, icon
from kit.palette import PLUM, WHITE


def _hand():
    outline = path("M34 12C34 1 49 1 49 12V37C51 30 62 31 62 40C65 34 74 36 74 45C78 40 86 43 86 51V62"
                   "C86 73 81 78 77 86H43C38 77 28 72 17 56C12 47 22 41 28 48L34 55Z")
    creases = flat(line("M49 37V48M62 40V50M74 45V53M34 55V60", 1.6), finish.SKIN.edge, 0.7)
    nail = candy(box(37.5, 6.5, 8, 12, 4), finish.PINK, (6, 19), bevel=1, edge=0.6)
    cuff = candy(box(38, 82, 44, 13, 6), finish.LILAC, (82, 95), bevel=1.6, edge=1.4)
    hand = candy(outline, finish.SKIN, bevel=2.6, edge=1.4) + creases + nail + cuff
    return icon(shadowed(outlined(group(hand, transform="rotate(-18 50 55)"), 2.6, WHITE)), size=256)


def _background():
    loop = "M260 110C310 40 440 20 440 110C440 200 310 180 260 110C210 40 80 20 80 110C80 200 210 180 260 110Z"
    plate = flat(box(2, 2, 516, 216, 108), PLUM, 0.42)
    dots = flat(line(loop, 9, stroke_dasharray="0.1 23.7"), finish.PINK.main)
    return Sprite(520, 220, plate + shadowed(gloss(line(loop, 26), 1), drop=4, softness=3) + dots)


def sprites():
    yield "hint_hand", _hand()
    yield "hint_background", _background()
