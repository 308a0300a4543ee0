"""Sample arrays: pitches, envelopes, filters, mixing and the room they are heard in."""

import numpy as np

RATE = 44100

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "Bb": 10}


def pitch(note):
    """The frequency of a note such as "Bb4". Only the notes of F major exist, so all sounds agree."""
    semitones_above_c0 = _SEMITONES[note[:-1]] + 12 * int(note[-1])
    return 440.0 * 2 ** ((semitones_above_c0 - 57) / 12)


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def sine(frequency, t):
    return np.sin(2 * np.pi * frequency * t)


def glide(frequencies):
    """A sine that follows one frequency per sample."""
    return np.sin(2 * np.pi * np.cumsum(frequencies) / RATE)


def faded(signal, attack, release):
    """The signal with both ends eased to zero, so that it starts and stops without a click."""
    t = np.arange(signal.shape[-1]) / RATE
    rise = np.clip(t / attack, 0, 1)
    fall = np.clip(t[::-1] / release, 0, 1)
    return signal * np.sin(rise * np.pi / 2) ** 2 * np.sin(fall * np.pi / 2) ** 2


def band(signal, low, high):
    """Keeps the frequencies between the two limits. The filter is circular: a loop stays a loop."""
    count = signal.shape[-1]
    frequencies = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1e-3)
    response = 1 / np.sqrt((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 6))
    return np.fft.irfft(np.fft.rfft(signal) * response, count)


def noise(seconds, low, high, seed):
    """Band-limited noise with a peak of about one."""
    filtered = band(np.random.RandomState(seed).standard_normal(samples(seconds)), low, high)
    return filtered / (3 * filtered.std())


def _room_response(decay_seconds, seed):
    t = times(decay_seconds)
    warm = noise(decay_seconds, 200, 2200, seed) * gain(-60 * t / decay_seconds)
    airy = noise(decay_seconds, 2200, 7000, seed + 1) * gain(-110 * t / decay_seconds)
    response = faded(warm + 0.7 * airy, 0.03, 0.05)
    return response / np.sqrt(np.sum(response**2))


class Track:
    """A stereo mix of fixed length. What rings past its end comes round to its start."""

    def __init__(self, seconds):
        self.channels = np.zeros((2, samples(seconds)))

    def add(self, start, signal, level=1.0, pan=0.0):
        """Mixes in a mono signal at `start` seconds; `pan` runs from -1 (left) to 1 (right)."""
        angle = (pan + 1) * np.pi / 4
        positions = (samples(start) + np.arange(len(signal))) % self.channels.shape[1]
        self.channels[0, positions] += signal * level * np.cos(angle)
        self.channels[1, positions] += signal * level * np.sin(angle)

    def in_room(self, wet, decay_seconds):
        """The mix with reverberation, as two rows of samples."""
        count = self.channels.shape[1]
        responses = [np.fft.rfft(_room_response(decay_seconds, seed), count) for seed in (11, 23)]
        echoes = np.fft.irfft(np.fft.rfft(self.channels) * responses, count)
        return self.channels + wet * echoes
