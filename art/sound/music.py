"""The salon's loop: a light bossa nova of 24 bars, in three verses of eight."""

import numpy as np

from sound import instruments
from sound.signals import Track, band, gain

_BEAT = 60 / 104
_BAR = 4 * _BEAT
_LOUDNESS_DECIBELS = -27

# Each chord is its root, its fifth and the piano's voicing.
_CHORDS = {
    "F": ("F2", "C3", "A3 C4 E4 G4"),
    "Gm": ("G2", "D3", "Bb3 D4 F4 A4"),
    "Am": ("A2", "E2", "A3 C4 E4 G4"),
    "Bb": ("Bb2", "F2", "A3 Bb3 D4 F4"),
    "Csus": ("C3", "G2", "G3 Bb3 D4 F4"),
    "C7": ("C3", "G2", "G3 Bb3 D4 E4"),
    "Dm": ("D3", "A2", "A3 C4 D4 F4"),
}

# A bar is its chord and eight quavers of melody: "-" holds the note before and "." rests.
_THEME = [
    ("F", "A5 - - G5 A5 C6 - -"),
    ("Am", "G5 - - E5 - - . C5"),
    ("Bb", "D5 - F5 A5 - G5 F5 -"),
    ("Csus", "G5 - - - - . F5 G5"),
    ("F", "A5 - - G5 A5 C6 - -"),
    ("Dm", "D6 - C6 A5 - F5 - -"),
    ("Gm", "G5 - A5 Bb5 - A5 F5 -"),
    ("C7", "G5 - - - . C5 E5 G5"),
]
_ANSWER = _THEME[:5] + [
    ("Dm", "D6 - F6 D6 - C6 A5 -"),
    ("Csus", "Bb5 - A5 G5 - D5 G5 -"),
    ("F", "F5 - - - - . . ."),
]
_BRIDGE = [
    ("Bb", ". D5 F5 A5 - - F5 -"),
    ("C7", "G5 - - E5 - - . ."),
    ("Am", ". C5 E5 G5 - - E5 -"),
    ("Dm", "F5 - - D5 - - . ."),
    ("Gm", ". Bb4 D5 F5 - G5 A5 -"),
    ("Am", "C6 - - A5 - G5 E5 -"),
    ("Bb", "F5 - - G5 A5 - D5 -"),
    ("Csus", "G5 - - - - . F5 G5"),
]
_SONG = _THEME + _ANSWER + _BRIDGE

# The piano's two alternating bars, as (beat, beats held), and the wood block's.
_COMPING = ([(0, 1.2), (1.5, 0.6), (3, 0.7)], [(0.5, 0.7), (2, 0.4), (2.5, 1.2)])
_CLAVE = ([0, 1.5, 3], [1, 2.5])


def _notes(melody):
    """Yields (beat, note, beats held) for a bar of melody."""
    quavers = melody.split() + ["."]
    for index, note in enumerate(quavers):
        if note in ("-", "."):
            continue
        held = 1
        while quavers[index + held] == "-":
            held += 1
        yield index / 2, note, held / 2


class _Band:
    """Plays bar by bar, a little unevenly, as people do."""

    def __init__(self):
        self.distant = Track(len(_SONG) * _BAR)
        self.close = Track(len(_SONG) * _BAR)
        self._random = np.random.RandomState(7)

    def _play(self, track, bar, beat, signal, level, pan=0.0):
        late = self._random.uniform(0.01, 0.018)
        touch = self._random.uniform(0.88, 1.0)
        track.add(bar * _BAR + beat * _BEAT + late, signal, level * touch, pan)

    def melody(self, bar, melody, with_bells):
        for beat, note, held in _notes(melody):
            tone = instruments.vibraphone(note, held * _BEAT)
            self._play(self.distant, bar, beat, tone, 0.4, 0.1)
            self._play(self.distant, bar, beat + 0.75, tone, 0.05, -0.7)
            if with_bells:
                octave_up = note[:-1] + str(int(note[-1]) + 1)
                self._play(self.distant, bar, beat, instruments.bell(octave_up), 0.07, 0.5)

    def piano(self, bar, voicing):
        for beat, held in _COMPING[bar % 2]:
            for finger, note in enumerate(voicing):
                tone = instruments.electric_piano(note, held * _BEAT)
                self._play(self.distant, bar, beat + finger * 0.012, tone, 0.13, -0.5 + finger * 0.15)

    def strings(self, bar, voicing):
        for note, pan in zip(voicing, (-0.7, 0.7, -0.3, 0.3)):
            self._play(self.distant, bar, -0.3, instruments.strings(note, _BAR), 0.04, pan)

    def marimba(self, bar, voicing):
        for beat, finger in [(0.5, 1), (1, 2), (2, 3), (3, 2), (3.5, 3)]:
            self._play(self.distant, bar, beat, instruments.marimba(voicing[finger]), 0.16, 0.6)

    def bass(self, bar, root, fifth):
        for beat, note, held in [(0, root, 1.45), (1.5, root, 0.45), (2, fifth, 1.45), (3.5, fifth, 0.45)]:
            self._play(self.close, bar, beat, instruments.bass(note, held * _BEAT), 0.3 if held > 1 else 0.2)

    def percussion(self, bar):
        for quaver in range(8):
            shake = instruments.puff(0.11, 4500, 9500, seed=bar * 8 + quaver, attack=0.018)
            self._play(self.close, bar, quaver / 2 - 0.02, shake, 0.26 if quaver % 2 else 0.15, 0.45)
        for beat in (0, 2):
            self._play(self.close, bar, beat, instruments.soft_kick(), 0.22)
        for beat in _CLAVE[bar % 2]:
            self._play(self.distant, bar, beat, instruments.wood_block(), 0.15, -0.4)


def music():
    players = _Band()
    for bar, (chord, melody) in enumerate(_SONG):
        root, fifth, voicing = _CHORDS[chord]
        verse = bar // len(_THEME)
        players.melody(bar, melody, with_bells=verse == 1)
        players.piano(bar, voicing.split())
        players.bass(bar, root, fifth)
        players.percussion(bar)
        if verse >= 1:
            players.strings(bar, voicing.split())
        if verse == 2:
            players.marimba(bar, voicing.split())
    mix = band(players.distant.in_room(0.36, 1.8) + players.close.in_room(0.08, 0.6), 45, 12000)
    return mix * gain(_LOUDNESS_DECIBELS) / np.sqrt(np.mean(mix**2))
