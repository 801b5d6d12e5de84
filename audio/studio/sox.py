"""Passes samples through SoX, and meters them.

A signal is an array of floats at 44.1 kHz; a stereo one alternates left and right.
"""

import math
import operator
import subprocess
from array import array

RATE = 44100
VORBIS_QUALITY = 4

# The ear's weighting (ITU-R BS.1770). SoX clips between effects, so the signal is lowered first.
METER_HEADROOM_DB = 12
K_WEIGHTING = f"gain -{METER_HEADROOM_DB} treble 4 1682 0.707q highpass 38 0.5q"
METER_OFFSET_DB = METER_HEADROOM_DB - 0.691
METER_STEP = 0.025


def to_gain(decibels):
    return 10 ** (decibels / 20)


def to_decibels(gain):
    return 20 * math.log10(max(gain, 1e-9))


def frames(seconds):
    return round(seconds * RATE)


def peak(signal):
    return max(max(signal), -min(signal))


def scaled(signal, gain):
    return array("f", (sample * gain for sample in signal))


def run(arguments, signal=()):
    """Runs SoX repeatably and without dither; returns what it wrote to a pipe."""
    command = ["sox", "-R", "-D", "-V1", *map(str, arguments)]
    done = subprocess.run(command, input=array("f", signal).tobytes(), stdout=subprocess.PIPE, check=True)
    return array("f", done.stdout)


def pipe(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def read(path, effects="", channels=2):
    return run([path, *pipe(channels), *effects.split()])


def process(signal, effects, channels=2):
    return run([*pipe(channels), *pipe(channels), *effects.split()], signal)


def write_ogg(signal, path):
    run([*pipe(2), "-C", VORBIS_QUALITY, "--comment", "", path], signal)


def mean_square(signal):
    return sum(map(operator.mul, signal, signal)) / len(signal)


class Meter:
    """The loudness of a stereo signal, in LUFS."""

    def __init__(self, signal):
        weighted = process(signal, K_WEIGHTING)
        step = 2 * frames(METER_STEP)
        self.powers = [2 * mean_square(weighted[i : i + step]) for i in range(0, len(weighted) - step, step)]

    def loudest(self):
        """Over the loudest 200 ms, about as long as the ear gathers a short sound."""
        return self._lufs(max(self._windows(0.2)))

    def average(self):
        """Over the whole signal, leaving out the stretches 10 dB or more below the mean."""
        sounding = [power for power in self._windows(0.4) if power > 1e-9] or [0]
        gate = sum(sounding) / len(sounding) / 10
        kept = [power for power in sounding if power >= gate]
        return self._lufs(sum(kept) / len(kept))

    def _windows(self, seconds):
        steps = round(seconds / METER_STEP)
        starts = range(max(1, len(self.powers) - steps + 1))
        return [sum(self.powers[i : i + steps]) / steps for i in starts]

    @staticmethod
    def _lufs(power):
        return to_decibels(math.sqrt(power)) + METER_OFFSET_DB
