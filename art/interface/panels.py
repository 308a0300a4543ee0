"""What things lie on: popup panels, title ribbons, cards, pills and frames."""

from interface import finish
from interface.figures import HEART, TWINKLE, box, circle, line, path, placed, rounded, with_mirror_image
from interface.finish import candy, flat, gloss, graded, outlined, puffy, rim, shadowed, sunken
from interface.sprite import Sprite
from kit.palette import PLUM, WHITE, mix

_RIBBON_TONES = {"pink": finish.PINK, "teal": finish.TEAL, "lilac": finish.LILAC}


def _panel():
    frame = puffy(box(30, 22, 340, 340, 92), finish.BLUSH._replace(light="#FFC2DA", main="#FFA3C6", dark="#E5669C"),
                  (22, 362), bevel=7)
    sheet = rim(flat(box(54, 44, 292, 288, 70), "#FFF9F4"), 7, 7, "#F5A9C6", 0.55)
    trim = with_mirror_image(placed(flat(HEART, "#FFD6E4"), 98, 290, 34, -25), axis=200)
    drawing = shadowed(outlined(frame, 6, WHITE), drop=12, softness=9, opacity=0.45)
    return Sprite(400, 400, drawing + outlined(sheet, 3, "#EE86B0") + trim, border=(140, 150, 140, 130))


def _ribbon(tone):
    """Stretches in width only."""
    tail = rounded("M22 62H130V160H22L52 111Z", 7)
    shaded = finish.Tone(tone.main, tone.dark, tone.edge, tone.edge)
    tails = puffy(tail, shaded, (55, 167)) + flat(path("M88 136H137V167Z"), tone.edge)
    band = puffy(box(84, 14, 272, 128, 26), tone, (14, 142), bevel=5)
    piping = flat(line("M112 29H328M112 123H328", 3.5), WHITE, 0.5)
    twinkles = with_mirror_image(placed(gloss(TWINKLE, 0.95), 122, 76, 36), axis=220)
    drawing = shadowed(outlined(with_mirror_image(tails, axis=220) + band, 6, WHITE), drop=8, softness=5)
    return Sprite(440, 196, drawing + piping + twinkles, border=(160, 0, 160, 0))


def _card():
    sheet = rim(flat(box(20, 14, 160, 160, 50), WHITE), -8, 1, "#F8D5E3", 1)
    return Sprite(200, 200, shadowed(sheet, drop=7, softness=6, opacity=0.3), border=(80, 88, 80, 74))


def _well():
    return Sprite(140, 140, sunken(box(2, 2, 136, 136, 44), "#FDE4EC", "#EFA5C3", 5), border=(56,) * 4)


def _light_pill():
    body = rim(flat(box(14, 10, 132, 92, 46), WHITE), -7, 1, "#F8D0E0", 1)
    return Sprite(160, 120, shadowed(body, drop=5, softness=4), border=(68, 62, 68, 54))


def _dark_pill():
    return Sprite(120, 96, flat(box(1, 1, 118, 94, 47), PLUM, 0.6), border=(50, 47, 50, 47))


def _tag():
    """White, to be tinted."""
    return Sprite(80, 64, flat(box(1, 1, 78, 62, 31), WHITE), border=(34, 31, 34, 31))


def _pin():
    """Holds a room group's icon above its price."""
    body = circle(100, 92, 78) + rounded("M70 156L100 188L130 156Z", 4)
    inside = sunken(circle(100, 92, 66), "#FFE6EF", "#EFA5C3", 4)
    return Sprite(200, 212, shadowed(rim(flat(body, WHITE), -5, 1, "#F8D0E0", 1), drop=6, softness=5) + inside)


def _photo_frame():
    """Lies over a picture; its window is 40 in from the sides, 34 from the top and 116 from the bottom."""
    outer = "M44 12H196Q222 12 222 38V246Q222 272 196 272H44Q18 272 18 246V38Q18 12 44 12Z"
    window = "M54 34H186Q200 34 200 48V170Q200 184 186 184H54Q40 184 40 170V48Q40 34 54 34Z"
    paper = rim(flat(path(outer + window, fill_rule="evenodd"), WHITE), -4, 1, "#F8D5E3", 1)
    return Sprite(240, 300, shadowed(paper, drop=6, softness=6, opacity=0.4), border=(72, 140, 72, 72))


def _tape():
    strip = path("M8 8H152L146 17L152 26L146 35L152 44L148 52H8L14 43L8 34L14 25L8 16Z")
    dots = "".join(circle(28 + 17.5 * index, 21 + 18 * (index % 2), 4.5) for index in range(7))
    return Sprite(160, 64, shadowed(flat(strip, "#8FE3CD") + gloss(dots, 0.85), opacity=0.25))


def _tool_card(tone):
    face = graded(box(38, 32, 184, 180, 44), [(0, mix(tone.light, WHITE, 0.85)), (1, mix(tone.light, WHITE, 0.3))],
                  (32, 212))
    frame = outlined(puffy(box(22, 16, 216, 216, 60), tone, (16, 232), bevel=5), 5, WHITE)
    drawing = shadowed(frame, drop=7, softness=5) + rim(face, 5, 4, tone.dark, 0.45)
    return Sprite(260, 260, drawing, border=(96, 102, 96, 90))


def _bar_track():
    frame = shadowed(flat(box(8, 5, 104, 72, 36), WHITE), drop=3, softness=2.5)
    return Sprite(120, 88, frame + sunken(box(16, 13, 88, 56, 28), "#8A5590", PLUM, 5), border=(52, 0, 52, 0))


def _bar_fill():
    """Whole, not sliced, because it is shown as a filled image."""
    stripes = "".join(path(f"M{left} 54l26 -52h22l-26 52Z") for left in range(26, 500, 48))
    body = candy(box(2, 2, 556, 52, 26), finish.TEAL, (2, 54), edge=1)
    return Sprite(560, 56, body + gloss(stripes, 0.2) + gloss(box(20, 9, 520, 11, 5.5), 0.5))


def sprites():
    yield "panel", _panel()
    for name, tone in _RIBBON_TONES.items():
        yield f"ribbon_{name}", _ribbon(tone)
    yield "card", _card()
    yield "well", _well()
    yield "pill_light", _light_pill()
    yield "pill_dark", _dark_pill()
    yield "tag", _tag()
    yield "pin", _pin()
    yield "divider", Sprite(32, 8, flat(box(1, 1, 30, 6, 3), "#F6CADB"), border=(8, 0, 8, 0))
    yield "photo_frame", _photo_frame()
    yield "tape", _tape()
    yield "tool_card_open", _tool_card(finish.GOLD)
    yield "tool_card_closed", _tool_card(finish.LILAC)
    yield "bar_track", _bar_track()
    yield "bar_fill", _bar_fill()
