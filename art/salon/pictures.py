"""What hangs on the walls, four to a sheet: the view from the window, two pictures, and one extra."""

from dataclasses import replace

from kit import curves, shapes
from kit.palette import BLUSH, CREAM, GOLD, HOT_PINK, LILAC, MINT, PLUM, ROSE, TEAL, WHITE
from kit.svg import document, element, linear_gradient, path_data

VIEW, LEFT_PICTURE, RIGHT_PICTURE, EXTRA = range(4)


def picture(outline, cell, level):
    """The inside of an outline, showing one cell of that level's sheet."""
    shape = shapes.polygon(outline)
    return replace(shape, uvs=(shape.uvs * 0.98 + 0.01 + (cell, 0)) / (4, 1), material=f"room_pictures_{level}")


def _ground(colour):
    return element("rect", width=100, height=100, fill=colour)


def _cloud(x, y, size):
    return element(
        "path",
        d="M-14 4a5 3.6 0 0 1 2-7a7 5 0 0 1 12-3a6 4.4 0 0 1 9 3a5 3.6 0 0 1 3 7z",
        fill=WHITE,
        transform=f"translate({x} {y}) scale({size})",
    )


def _view(level):
    sky = linear_gradient("sky", [(0, "#7CCBF5"), (0.55, "#CDEFFF"), (0.8, "#FFF0DC")])
    crown = ("#7DD69B", "#7DD69B", "#FFB3D0", "#FFB3D0")[level]
    trees = [
        element("path", d=f"M{x} {y}v16", stroke="#B5835E", stroke_width=2.4)
        + element("ellipse", cx=x, cy=y, rx=size, ry=size * 0.72, fill=crown)
        for x, y, size in ((22, 68, 14), (84, 73, 10))
    ]
    towers = [
        element("path", d=f"M{x} 80V{top}h9V80z", fill="#FFD9EA")
        + element("path", d=f"M{x - 2} {top}l6.5-11l6.5 11z", fill="#B08BE8")
        for x, top in ((46, 62), (55, 52), (64, 64))
    ]
    return [
        sky,
        _ground("url(#sky)"),
        element("ellipse", cx=66, cy=28, rx=12, ry=8.5, fill="#FFF3B0"),
        _cloud(30, 26, 1.2),
        _cloud(74, 42, 1),
        *(towers if level == 3 else []),
        element("path", d="M0 78Q30 66 60 76T100 72V100H0Z", fill="#B5E8B8"),
        *trees,
        element("path", d="M0 86Q40 78 100 88V100H0Z", fill="#8FDBA4"),
    ]


def _lips(ground):
    return [
        _ground(ground),
        element("circle", cx=50, cy=50, r=40, fill=WHITE, opacity=0.55),
        element(
            "path", d="M16 50Q32 32 42 33Q47 34 50 38Q53 34 58 33Q68 32 84 50Q68 70 50 70Q32 70 16 50Z", fill=HOT_PINK
        ),
        element("path", d="M19 50Q36 46 50 49Q64 46 81 50Q50 58 19 50Z", fill="#A81F5E"),
        element("ellipse", cx=43, cy=61, rx=8, ry=2, fill=WHITE, opacity=0.6),
    ]


def _lashes(ground):
    lashes = "".join(
        f"M{x:.1f} {y:.1f}L{far_x:.1f} {far_y:.1f}"
        for (x, y), (far_x, far_y) in zip(
            curves.arc((32, 18), 30, 150, 6, (50, 44)), curves.arc((42, 30), 36, 144, 6, (50, 44))
        )
    )
    ink = {"fill": "none", "stroke": PLUM, "stroke_linecap": "round"}
    return [
        _ground(ground),
        element("path", d="M19 48Q50 20 81 48Q50 76 19 48Z", fill="#B98CF0"),
        element("path", d="M19 48Q50 76 81 48" + lashes, stroke_width=3.6, **ink),
        element("path", d="M20 28Q50 12 80 27", stroke_width=4, **ink),
    ]


def _daisy(ground):
    petals = [
        element("ellipse", cy=-17, rx=7, ry=13, fill=WHITE, transform=f"translate(50 42) rotate({turn})")
        for turn in range(0, 360, 45)
    ]
    return [
        _ground(ground),
        element("path", d="M50 50V92M50 84Q62 70 72 74Q66 88 50 86", stroke="#3DB383", fill="#3DB383", stroke_width=3),
        *petals,
        element("circle", cx=50, cy=42, r=9, fill=GOLD),
    ]


def _heart(ground):
    return [
        _ground(ground),
        *(
            element("path", d=path_data(curves.heart(size, 48) * (1, -0.9) + 50), fill=colour)
            for size, colour in ((74, HOT_PINK), (50, ROSE), (26, BLUSH))
        ),
    ]


def _bare_bricks():
    """Where the paper has come away."""
    tear = "M8 44L20 26L38 28L48 12L70 18L76 34L93 44L86 66L66 72L56 88L32 82L26 66L12 62Z"
    bricks = [
        element(
            "rect",
            x=column * 32 - row % 2 * 16,
            y=row * 15,
            width=29.5,
            height=12.5,
            rx=2.5,
            fill=("#E8977A", "#F0A888", "#E08C72")[(row + 2 * column) % 3],
        )
        for row in range(7)
        for column in range(4)
    ]
    return [
        element("clipPath", element("path", d=tear), id="tear"),
        element("g", _ground("#F3D3BC"), *bricks, clip_path="url(#tear)"),
        element("path", d=tear, fill="none", stroke=CREAM, stroke_width=3.5, stroke_linejoin="round"),
    ]


def sheet(level):
    cells = [
        _view(level),
        *(
            (_daisy(ROSE), _lips("#8FD3CB"), _bare_bricks()),
            (_daisy(ROSE), _lips(BLUSH), _heart(CREAM)),
            (_lashes(CREAM), _lips(MINT), _heart(LILAC)),
            (_lashes(BLUSH), _lips(TEAL), _heart(PLUM)),
        )[level],
    ]
    return document(
        (400, 100), *(element("svg", *cell, x=100 * index, width=100, height=100) for index, cell in enumerate(cells))
    )
