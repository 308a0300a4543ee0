"""The voices that the effects and the music share. Each returns one mono note."""

import numpy as np

from sound.signals import faded, glide, noise, pitch, sine, times

_HIGHEST_PARTIAL = 12000


def _struck(note, seconds, partials, attack=0.003):
    """A sum of decaying partials, each given as (frequency ratio, level, decay in seconds)."""
    t = times(seconds)
    frequency = pitch(note)
    tone = sum(
        level * sine(frequency * ratio, t) * np.exp(-t / decay)
        for ratio, level, decay in partials
        if frequency * ratio < _HIGHEST_PARTIAL
    )
    return faded(tone, attack, seconds * 0.3)


def bell(note, seconds=0.8):
    ring = seconds / 3.5
    partials = [(1, 1, ring), (2, 0.25, ring / 2), (3, 0.1, ring / 4), (5.04, 0.05, ring / 8)]
    return _struck(note, seconds, partials, attack=0.002)


def marimba(note, seconds=0.5):
    return _struck(note, seconds, [(1, 1, 0.14), (2, 0.1, 0.07), (4, 0.3, 0.03), (9.9, 0.05, 0.01)])


def vibraphone(note, seconds):
    partials = [(1, 1, 0.75), (2, 0.12, 0.4), (4, 0.2, 0.16), (10, 0.025, 0.03)]
    tone = _struck(note, seconds + 0.35, partials)
    return tone * (1 - 0.13 * sine(5, times(seconds + 0.35)))


def bass(note, seconds):
    # The overtones carry the line on a phone's speaker, which cannot play the fundamental.
    partials = [(1, 1, 0.7), (2, 0.6, 0.4), (3, 0.3, 0.22), (4, 0.15, 0.13), (5, 0.06, 0.08)]
    return _struck(note, seconds, partials, attack=0.008)


def electric_piano(note, seconds):
    t = times(seconds + 0.12)
    phase = 2 * np.pi * pitch(note) * t
    brightness = 0.35 + 1.1 * np.exp(-t / 0.22)
    tine = 0.05 * np.sin(7 * phase) * np.exp(-t / 0.04)
    tone = (np.sin(phase + brightness * np.sin(phase)) + tine) * np.exp(-t / 0.9)
    return faded(tone, 0.005, 0.14)


def strings(note, seconds):
    t = times(seconds + 0.6)
    tone = sum(
        sine(pitch(note) * harmonic * detune, t + detune) / harmonic**1.7
        for harmonic in range(1, 7)
        for detune in (0.9968, 1.0, 1.0035)
    )
    return faded(tone / 3, min(0.6, seconds / 2), 0.8)


def bubble(low_note, high_note, seconds):
    """A round pop that slides quickly from one note to the other."""
    t = times(seconds)
    low, high = pitch(low_note), pitch(high_note)
    tone = glide(high + (low - high) * np.exp(-t / 0.012))
    return faded(tone * np.exp(-t / (seconds / 4)), 0.003, seconds / 3)


def puff(seconds, low, high, seed, attack=0.002):
    """A burst of noise that dies away: a shaker, a shutter or a distant bang, by its band."""
    burst = noise(seconds, low, high, seed) * np.exp(-times(seconds) / (seconds / 4))
    return faded(burst, attack, seconds / 3)


def swell(seconds, low, high, seed):
    """A breath of noise that grows and stops."""
    return faded(noise(seconds, low, high, seed), seconds * 0.75, seconds * 0.25)


def soft_kick():
    return bubble("F3", "F1", 0.24)


def wood_block():
    return _struck("C6", 0.09, [(1, 1, 0.012), (1.5, 0.5, 0.008), (0.5, 0.5, 0.016)], attack=0.001)
