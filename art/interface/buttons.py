"""Button faces. Each stands on a darker lip, so its label belongs a little above the sprite's centre."""

from interface import finish
from interface.figures import box, circle, line, path
from interface.finish import flat, gloss, graded, outlined, puffy, shadowed
from interface.sprite import Sprite
from kit.palette import WHITE

_TONES = {"pink": finish.PINK, "teal": finish.TEAL, "gold": finish.GOLD, "lilac": finish.LILAC, "grey": finish.GREY}
_MARGIN = 18


def _raised(face, lip, tone, span, frame=6):
    body = flat(lip, tone.edge) + outlined(puffy(face, tone, span, bevel=5), 2, tone.dark)
    return shadowed(outlined(body, frame, WHITE), drop=7, softness=5, opacity=0.38)


def _sheen(figure, top, bottom):
    return graded(figure, [(0, WHITE, 0.42), (1, WHITE, 0.1)], (top, bottom))


def _oblong(tone, height, radius, lip):
    """Stretches to any width, and in height by a quarter or so."""
    side = _MARGIN + radius + 14
    width = 2 * side + 16
    inner_width, face_height, top = width - 2 * _MARGIN, height - 2 * _MARGIN - lip, _MARGIN - 6
    face = box(_MARGIN, top, inner_width, face_height, radius)
    below = box(_MARGIN - 2, top, inner_width + 4, face_height + lip, radius + 2)
    sheen = box(_MARGIN + 13, top + 9, inner_width - 26, face_height * 0.42, radius * 0.62, ry=radius * 0.6)
    glint = line(f"M{_MARGIN + 17} {top + radius * 0.78}q{radius * 0.1} {-radius * 0.36} "
                 f"{radius * 0.5} {-radius * 0.46}", radius * 0.15)
    drawing = _raised(face, below, tone, (top, top + face_height))
    drawing += _sheen(sheen, top, top + face_height / 2) + gloss(glint, 0.9)
    middle = round(top + face_height / 2)
    return Sprite(width, height, drawing, border=(side, height - middle - 4, side, middle - 4))


def _round(tone):
    drawing = _raised(circle(100, 90, 77), circle(100, 97, 81), tone, (13, 167))
    drawing += _sheen(path("M34 84A66 63 0 0 1 166 84Q100 104 34 84Z"), 20, 95)
    return Sprite(200, 200, drawing + gloss(line("M45 62Q52 45 68 36", 9), 0.9))


def _tile():
    """The light square under the main menu's coloured icons."""
    tone = finish.CREAM._replace(edge="#EE8DB5")
    return Sprite(220, 220, _raised(box(20, 14, 180, 170, 54), box(18, 14, 184, 182, 56), tone, (14, 184)),
                  border=(84, 96, 84, 80))


def sprites():
    for name, tone in _TONES.items():
        yield f"button_{name}", _oblong(tone, height=200, radius=66, lip=14)
        yield f"button_small_{name}", _oblong(tone, height=140, radius=44, lip=10)
        yield f"round_{name}", _round(tone)
    yield "button_tile", _tile()
