"""One item per family of sprites."""

from functools import partial

from interface import backdrops, brand, buttons, emblems, furniture, glyphs, hint, moods, panels, strips

_FAMILIES = (backdrops, brand, buttons, emblems, furniture, glyphs, hint, moods, panels, strips)


def _build(family):
    for name, sprite in family.sprites():
        sprite.write(name)


ITEMS = {family.__name__.split(".")[-1]: partial(_build, family) for family in _FAMILIES}
