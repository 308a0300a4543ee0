"""One item per clip, written to assets/sounds/<name>.ogg."""

from functools import partial

from kit.paths import asset_path
from sound.effects import EFFECTS
from sound.music import music
from sound.vorbis import write_vorbis


def _build(synthesise):
    write_vorbis(asset_path(f"sounds/{synthesise.__name__}.ogg"), synthesise())


ITEMS = {clip.__name__: partial(_build, clip) for clip in (*EFFECTS, music)}
