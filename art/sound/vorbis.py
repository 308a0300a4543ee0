"""Writes sample arrays as Ogg Vorbis."""

import subprocess

import numpy as np

from sound.signals import RATE


def write_vorbis(path, channels):
    """Encodes two rows of samples. The stream's serial number is fixed, so a rerun gives the same bytes."""
    pcm = np.round(channels.T * 32767).astype("<i2")
    command = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--raw-chan=2", "--quality=5", "--serial=1"]
    subprocess.run([*command, f"--output={path}", "-"], input=pcm.tobytes(), check=True)
