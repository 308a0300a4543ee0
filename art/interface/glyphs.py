"""White symbols for coloured buttons."""

from interface import finish
from interface.figures import CHECK, CROSS, UP_ARROW, around, box, circle, ellipse, line, path, ring, rounded
from interface.finish import candy, flat, graded, outlined, shadowed
from interface.sprite import icon
from kit.palette import WHITE
from kit.svg import path_data

_TOOTH_CORNERS = [(30, -11), (42, -5.5), (42, 5.5), (30, 11)]
_TEETH = "".join(
    rounded(path_data([around(50, 50, radius, turn + side) for radius, side in _TOOTH_CORNERS]), 4)
    for turn in range(0, 360, 45))
GEAR = ring(50, 50, 24.5, 21) + _TEETH

_SPEAKER = rounded("M12 39H27L47 21V79L27 61H12Z", 5)
_SOUND = _SPEAKER + line("M64 37Q73 50 64 63M77 24Q97 50 77 76", 9)
_MUSIC = (ellipse(26, 76, 16, 13) + ellipse(71, 67, 16, 13) + line("M37 75V24M82 66V15", 10)
          + rounded("M35 21L84 11V26L35 36Z", 3))
_HAPTICS = (line("M39 13H61Q68 13 68 20V80Q68 87 61 87H39Q32 87 32 80V20Q32 13 39 13Z", 9) + box(32, 72, 36, 15, 4)
            + line("M15 30L8 40L16 50L8 60L15 70M85 30L92 40L84 50L92 60L85 70", 7))
_BELL = (rounded("M50 18C30 18 27 34 27 46C27 60 20 64 16 70H84C80 64 73 60 73 46C73 34 70 18 50 18Z", 4)
         + circle(50, 12, 7) + path("M37 80H63A13 13 0 0 1 37 80Z"))

_SYMBOLS = {
    "check": CHECK,
    "close": CROSS,
    "back": line("M46 21L17 50L46 79M20 50H84", 18),
    "next": line("M54 21L83 50L54 79M80 50H16", 18),
    "restart": line("M80 61A32 32 0 1 1 69 27", 16) + rounded("M86 13L88 43L58 41Z", 4),
    "play": rounded("M30 20L80 50L30 80Z", 9),
    "up": UP_ARROW,
    "bell": _BELL,
    "shield": rounded("M50 10Q66 21 83 21C85 58 74 78 50 91C26 78 15 58 17 21Q34 21 50 10Z", 3),
}
_SWITCHES = {"sound": _SOUND, "music": _MUSIC, "haptics": _HAPTICS}


def white(figure):
    return shadowed(graded(figure, [(0.4, WHITE), (1, "#FDEBF3")]), drop=3.2, softness=1.2, opacity=0.42)


def _struck_out(figure):
    slash = outlined(candy(line("M17 85L83 15", 9), finish.PINK, bevel=1.5, edge=1), 3, WHITE)
    return flat(figure, WHITE, 0.65) + shadowed(slash)


def sprites():
    for name, figure in _SYMBOLS.items():
        yield f"icon_{name}", icon(white(figure))
    for name, figure in _SWITCHES.items():
        yield f"icon_{name}_on", icon(white(figure))
        yield f"icon_{name}_off", icon(_struck_out(figure))
