"""Tames peaks: by rounding them off, or by ducking around them."""

import math
from array import array

from . import sox

LIMITER_ATTACK = 0.001
LIMITER_RELEASE = 0.03


def saturate(signal, drive):
    if not drive:
        return signal
    gain = drive / sox.peak(signal)
    return [math.tanh(sample * gain) for sample in signal]


def master(signal, loudness, ceiling):
    """Limiting takes back some of each gain, so the loudness is approached in a few passes."""
    for _ in range(4):
        signal = limit(sox.scaled(signal, sox.to_gain(loudness - sox.Meter(signal).loudest())), ceiling)
    return signal


def limit(signal, ceiling):
    """Ducks smoothly around each peak above the ceiling, which is in dBFS."""
    top = sox.to_gain(ceiling)
    gains = [top / max(top, abs(left), abs(right)) for left, right in zip(signal[::2], signal[1::2])]
    attack, release = 1 / sox.frames(LIMITER_ATTACK), 1 / sox.frames(LIMITER_RELEASE)
    for i in range(1, len(gains)):
        gains[i] = min(gains[i], gains[i - 1] + release * (1 - gains[i - 1]))
    for i in reversed(range(len(gains) - 1)):
        gains[i] = min(gains[i], gains[i + 1] + attack * (1 - gains[i + 1]))
    return array("f", (sample * gains[i // 2] for i, sample in enumerate(signal)))
