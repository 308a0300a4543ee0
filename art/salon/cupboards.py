"""The cupboard, against the right wall under the clock."""

from kit import curves, shapes
from kit.finish import glossy, glowing, matte, metal, satin
from kit.mesh import merge
from kit.palette import BLUSH, CREAM, GOLD, HOT_PINK, LILAC, MINT, PEACH, ROSE, TEAL, WHITE
from salon import plants
from salon import toiletries as things
from salon.joinery import (BUTTER, CORAL, IVORY, OAK, PINE, SKY, VIOLET, arch, bead, block, crate, drawer, four_legs,
                           padded_block, panel, rim, row)
from salon.layout import on_right_wall


def _placed(pieces):
    return on_right_wall(merge(pieces), 0.58)


def _stocked_shelves(heights, stock, board):
    """`board` at each height with a row of things on it."""
    return merge(
        merge([board, row([item.scaled(1.3) for item in items], -0.26, 0.26, 0.015, 0.2)]).moved(y=height)
        for height, items in zip(heights, stock)
    )


def crates():
    """Painted fruit crates in a stack, under a plank on brackets."""
    lower = [
        crate(0.5, 0.44, 0.34, colour).rotated(y=turn).moved(x, 0, 0.22)
        for colour, turn, x in ((PINE, 3, -0.22), ("#9ADBC8", -4, 0.3))
    ]
    upper = [
        crate(0.56, 0.42, 0.32, "#F7A9B8").rotated(y=5).moved(0, 0.44, 0.21),
        crate(0.46, 0.36, 0.3, PINE).rotated(y=-6).moved(-0.1, 0.86, 0.2),
    ]
    bracket = block((0.035, 0.15, 0.13), (0.28, 1.62, 0.07))
    shelf = merge(
        [
            matte(block((0.82, 0.04, 0.24), (0, 1.7, 0.12)), PINE),
            matte(bracket.with_mirror_image(), OAK),
            row([things.bottle(TEAL), things.jar(ROSE), things.bottle(BUTTER)], -0.02, 0.3, 1.72, 0.13),
            plants.trailing_plant(plants.TERRACOTTA).moved(-0.25, 1.72, 0.1),
        ]
    )
    return _placed(
        [
            *lower,
            *upper,
            shelf,
            things.towels(ROSE, CREAM, SKY).moved(-0.22, 0.03, 0.27),
            things.books(CORAL, BUTTER, LILAC, SKY).moved(0.28, 0.03, 0.28),
            row([things.bottle(SKY), things.bottle(WHITE, CORAL), things.jar(BUTTER)], -0.15, 0.15, 0.47, 0.28),
            row([things.jar(TEAL), things.bottle(ROSE)], -0.19, -0.01, 0.89, 0.26),
            things.towels(BUTTER).moved(-0.1, 1.22, 0.2),
            plants.potted_plant(0.4, WHITE, 6).moved(0.42, 0.44, 0.24),
        ]
    )


def bookcase():
    """White shelves over two drawers."""
    side = block((0.04, 1.62, 0.32), (0.41, 0.97, 0.18))
    stock = [
        [things.towels(CORAL, PEACH, CREAM), things.gift_box(SKY)],
        [things.bottle(ROSE), things.bottle(HOT_PINK), things.jar(WHITE, ROSE), things.bottle(LILAC)],
        [things.books(TEAL, ROSE, LILAC), things.jar(MINT), things.bottle(SKY)],
    ]
    stock[0] = [item.moved(x).scaled(0.85) for item, x in zip(stock[0], (0.07, -0.07))]
    return _placed(
        [
            satin(
                merge(
                    [
                        side.with_mirror_image(),
                        block((0.92, 0.05, 0.37), (0, 1.79, 0.19), 0.02),
                        padded_block((0.88, 0.5, 0.37), (0, 0.39, 0.2), 0.025),
                    ]
                ),
                IVORY,
            ),
            matte(panel(0.8, 1.14, (0, 1.2, 0.04)), BUTTER),
            matte(four_legs(shapes.lathe([(0.018, 0), (0.032, 0.16)], 6), 0.36, 0.32, 0.08), PINE),
            *(drawer(0.76, 0.19, (0, y, 0.388), "#FFAE94") for y in (0.28, 0.5)),
            _stocked_shelves((0.64, 1.02, 1.4), stock, satin(block((0.8, 0.03, 0.3), (0, 0, 0.18)), IVORY)),
            plants.trailing_plant(TEAL).scaled(1.15).moved(-0.28, 1.815, 0.22),
            things.gift_box(ROSE, WHITE).moved(0.22, 1.815, 0.2),
        ]
    )


def _niche(width, height, foot, frame_colour, lining):
    """An arched, softly lit recess."""
    outline = arch(width, height)[3:].tolist() + [(-width / 2, 0.03)]
    frame = shapes.tube(curves.in_plane(outline, 0.19), 0.034, 6, flatten=5.2, caps=False)
    back = glowing(shapes.polygon(arch(width, height)).moved(z=0.04), lining, 0.6)
    back = back.painted(WHITE, 0.5 * back.positions[:, 1] / height)
    return merge([satin(frame, frame_colour), back]).moved(y=foot), curves.in_plane(outline, 0.36) + (0, foot, 0)


def _door(x, colour):
    leaf = satin(block((0.39, 0.42, 0.025), (x, 0.41, 0.41)), colour)
    inlay = rim(curves.rounded_rectangle(0.28, 0.31, 0.05, 2), 0.008, 4).moved(x, 0.41, 0.424)
    return merge([leaf, metal(merge([inlay, bead(0.02).moved(0.04, 0.45, 0.44)]))]).with_mirror_image()


def arched_display():
    """A lilac arch of scents on gold shelves."""
    niche, _ = _niche(0.84, 1.4, 0.64, "#B596EC", "#FFC9DC")
    stock = [
        [things.gift_box(TEAL, GOLD), things.bottle(HOT_PINK, GOLD), things.jar(VIOLET)],
        [things.nail_polish(colour).scaled(1.25) for colour in (HOT_PINK, CORAL, GOLD, TEAL, VIOLET)],
        [things.perfume(TEAL), things.perfume(HOT_PINK).scaled(1.25), things.perfume(VIOLET)],
    ]
    return _placed(
        [
            niche,
            satin(padded_block((0.94, 0.54, 0.39), (0, 0.41, 0.21), 0.04), "#B596EC"),
            _door(0.21, IVORY),
            metal(four_legs(shapes.lathe([(0.014, 0), (0.03, 0.16)], 6), 0.38, 0.34, 0.08)),
            _stocked_shelves((0.68, 1.08, 1.46), stock, metal(block((0.8, 0.028, 0.28), (0, 0, 0.18)))),
            plants.potted_plant(1.05, WHITE, 8).moved(0.88, 0, 0.42),
        ]
    )


def _crown():
    points = [
        shapes.lathe([(0.03, 0.03), (0.006, 0.12), (0.018, 0.135), (0, 0.155)], 4)
        .rotated(x=14)
        .moved(z=0.065)
        .rotated(y=turn)
        for turn in range(0, 360, 60)
    ]
    band = shapes.lathe([(0.085, 0), (0.09, 0.05)], 10)
    return merge([metal(merge([band, *points])), glossy(bead(0.022).moved(0, 0.035, 0.09), HOT_PINK)])


def treasure_cabinet():
    """Ivory and gold, lined with silk and topped by a crown."""
    niche, front_edge = _niche(0.9, 1.42, 0.64, IVORY, "#F78FBC")
    stock = [
        [things.gift_box(VIOLET, GOLD), things.bottle(BLUSH, GOLD), things.gift_box(TEAL, GOLD)],
        [things.lipstick(colour).scaled(1.25) for colour in (HOT_PINK, "#D9164F", VIOLET, CORAL, ROSE)],
        [things.perfume(TEAL), things.perfume(GOLD).scaled(1.3), things.perfume(VIOLET)],
    ]
    foot = shapes.lathe([(0.02, 0), (0.045, 0.05), (0.022, 0.1), (0.045, 0.15)], 6)
    gilding = [
        shapes.tube(front_edge, 0.028, 5),
        block((1.04, 0.035, 0.43), (0, 0.675, 0.215)),
        block((1.03, 0.04, 0.42), (0, 0.155, 0.215)),
        four_legs(foot, 0.43, 0.35, 0.08),
    ]
    return _placed(
        [
            niche,
            satin(padded_block((1.0, 0.52, 0.39), (0, 0.41, 0.21), 0.03), IVORY),
            _door(0.215, LILAC),
            metal(merge(gilding)),
            _crown().scaled(1.35).moved(0, 2.08, 0.24),
            _stocked_shelves((0.69, 1.08, 1.46), stock, glossy(block((0.86, 0.028, 0.28), (0, 0, 0.18)), BLUSH)),
            plants.potted_plant(1.25, GOLD, 10, finish=metal).moved(0.95, 0, 0.45),
        ]
    )


VARIANTS = (crates, bookcase, arched_display, treasure_cabinet)
