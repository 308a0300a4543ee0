"""The nine effect clips."""

import numpy as np

from sound.instruments import bell, bubble, electric_piano, marimba, puff, strings, swell
from sound.signals import RATE, Track, band, faded, gain, glide, pitch, sine, times

_GLITTER_NOTES = "F6 G6 A6 C7 D7 F7".split()

# Vorbis smears an attack a little way back in time; without this silence a clip would not start at zero.
_LEAD_IN_SAMPLES = 300


def _run(track, voice, notes, start, step, level=1.0):
    """Plays the notes one after another, moving from left to right."""
    notes = notes.split()
    for index, (note, pan) in enumerate(zip(notes, np.linspace(-0.4, 0.4, len(notes)))):
        track.add(start + index * step, voice(note), level, pan)


def _glitter(track, start, seconds, count, level):
    """A shower of tiny bells that thins out."""
    random = np.random.RandomState(count)
    for index in range(count):
        progress = (index + random.uniform(0, 0.7)) / count
        chime = bell(random.choice(_GLITTER_NOTES), 0.25)
        track.add(start + seconds * progress**1.3, chime, level * (1 - 0.8 * progress), random.uniform(-0.8, 0.8))


def _finished(track, peak_decibels, wet=0.3):
    seconds = track.channels.shape[1] / RATE
    mix = band(track.in_room(wet, min(1.0, seconds * 0.6)), 50, 11000)
    mix = faded(mix, 0.002, seconds * 0.2)
    mix = np.pad(mix, ((0, 0), (_LEAD_IN_SAMPLES, 0)))
    return mix * gain(peak_decibels) / np.abs(mix).max()


def button():
    track = Track(0.2)
    track.add(0, bubble("C5", "F5", 0.13))
    track.add(0.012, bubble("F5", "C6", 0.07), 0.3)
    return _finished(track, -6, wet=0.08)


def success():
    track = Track(2.2)
    _run(track, marimba, "C5 F5 A5 C6", 0, 0.09)
    track.add(0.42, marimba("A5"), 0.8)
    _run(track, lambda note: bell(note, 1.4), "A5 C6 F6", 0.54, 0.012, 0.55)
    _run(track, lambda note: electric_piano(note, 1.1), "F3 C4 A4 F5", 0.54, 0.008, 0.3)
    _glitter(track, 0.62, 0.8, 10, 0.16)
    return _finished(track, -3)


def upgrade():
    track = Track(1.6)
    track.add(0, bubble("F3", "F4", 0.25), 1.1)
    track.add(0, swell(0.35, 1500, 6000, seed=1), 0.16)
    _run(track, marimba, "F4 A4 C5 F5 G5 A5 C6", 0.05, 0.045, 0.6)
    _run(track, bell, "C6 F6", 0.38, 0.01, 0.6)
    _glitter(track, 0.42, 0.55, 8, 0.2)
    return _finished(track, -3)


def victory_fireworks():
    track = Track(1.7)
    for seed, (start, note, pan) in enumerate([(0, "F5", -0.5), (0.16, "A5", 0.5), (0.3, "C6", 0)]):
        track.add(start, bubble("C5", "F3", 0.2), 0.7, pan)
        track.add(start, puff(0.3, 300, 3500, seed), 0.6, pan)
        track.add(start + 0.01, bell(note, 0.7), 0.5, pan)
    random = np.random.RandomState(5)
    for seed in range(30):
        delay = random.uniform(0, 0.8)
        track.add(0.35 + delay, puff(0.03, 2500, 7000, seed), 0.24 * (1 - delay), random.uniform(-1, 1))
    _glitter(track, 0.36, 0.75, 12, 0.18)
    return _finished(track, -3)


def flash():
    track = Track(0.8)
    for seed, (start, note) in enumerate([(0, "C6"), (0.085, "F5")]):
        track.add(start, puff(0.06, 900, 6500, seed))
        track.add(start, bubble(note, "F4", 0.05), 0.5)
    track.add(0.09, puff(0.4, 3000, 8000, seed=3, attack=0.03), 0.16)
    track.add(0.11, bell("F7", 0.45), 0.12)
    return _finished(track, -3, wet=0.15)


def coin():
    track = Track(0.7)
    track.add(0, bell("C6", 0.18), 0.8)
    track.add(0.07, bell("F6", 0.5))
    return _finished(track, -6, wet=0.18)


def cash():
    # Heard ten times a second while coins are counted, so it is short and leaves room to pile up.
    track = Track(0.32)
    track.add(0, puff(0.02, 4000, 9000, seed=1), 0.3)
    track.add(0, bell("A6", 0.13), 0.7, -0.2)
    track.add(0.032, bell("C7", 0.22), 0.8, 0.2)
    track.add(0.032, bell("F6", 0.2), 0.45)
    return _finished(track, -9, wet=0.12)


def new_tool():
    track = Track(1.9)
    _run(track, lambda note: bell(note, 0.6), "F5 G5 A5 C6 D6 F6", 0, 0.05, 0.55)
    _run(track, lambda note: bell(note, 1.2), "C6 F6 A6", 0.33, 0.015, 0.5)
    _run(track, lambda note: strings(note, 0.5), "F4 A4 C5 G5", 0.1, 0.02, 0.17)
    _glitter(track, 0.4, 0.8, 11, 0.18)
    return _finished(track, -4, wet=0.4)


def alien_coming():
    """A friendly theremin. It is over as the music fades back in, 2.5 seconds after it starts."""
    track = Track(3.0)
    t = times(2.2)
    moments = [0, 0.35, 0.6, 0.75, 1.0, 1.15, 1.35, 1.55]
    tune = np.interp(t, moments, [pitch(note) for note in "D4 A4 A4 E5 E5 D5 D5 A5".split()])
    wavering = tune * (1 + 0.022 * sine(6.5, t))
    track.add(0, faded(glide(wavering) + 0.2 * glide(2 * wavering), 0.25, 0.6), 0.55)
    _run(track, lambda note: strings(note, 1.6), "D3 A3 F4 E5", 0, 0.05, 0.16)
    _run(track, lambda note: bubble("D5", note, 0.16), "D6 A5 E6 A5 F6 D6 A6 E6", 0.3, 0.17, 0.22)
    _glitter(track, 1.55, 0.7, 9, 0.2)
    return _finished(track, -5, wet=0.5)


EFFECTS = (button, success, upgrade, victory_fireworks, flash, coin, cash, new_tool, alien_coming)
