"""A directed voice. Flite reads a line in its calm way; the reading is then cut into single
pulses of the vocal folds, which are laid out again with the timing and the melody asked for."""

import bisect
import math
import subprocess
import tempfile
from dataclasses import dataclass
from itertools import accumulate
from pathlib import Path

from . import sox
from .sources import follow
from .sox import RATE

READING_PITCH = 100
READING_STRETCH = 1.3
UNVOICED = {"f", "s", "z", "t", "k", "p", "hh", "pau"}
# A stop is a silence and a burst: stretched, the burst would smear into a hiss, so it is played as read,
# at the end of its time, and spat out harder than the calm reader does, or it is lost in the cabinet.
STOPS = {"t", "k", "p"}
STOP_GAIN = 3

# The reader's pitch wanders however it is asked to hold it, so its pulses are found in the reading itself,
# by Praat's cross-correlation within this range.
PULSE_RANGE = (50, 200)
FIND_PULSES = """
form Pulses
    sentence file
    real floor
    real ceiling
endform
Read from file: file$
To PointProcess (periodic, cc): floor, ceiling
count = Get number of points
for i to count
    time = Get time from index: i
    appendInfoLine: time
endfor
"""

# The voice hisses low, and brightened it would say "sh"; these are played faster to sharpen them.
HISS_SPEED = {"s": 1.4, "z": 1.4, "f": 1.15}

# Evens out the syllables, then adds the presence and the grit of a raised voice.
PROJECTION = (
    "highpass 90 bass -8 320 equalizer 1900 0.7q 6 gain -n -3 "
    "compand 0.003,0.05 6:-70,-70,-22,-22,0,-9 0 -20 0.004 gain -n -3"
)


@dataclass(frozen=True)
class Speech:
    """`delivery` gives each phoneme of `text` its milliseconds and the pitches that it moves through.

    `size` below 1 is a bigger chest, `transpose` scales the melody and `rasp` roughens the pulses.
    """

    text: str
    delivery: str
    size: float = 1
    transpose: float = 1
    rasp: float = 0.01
    voice: str = "rms"

    def render(self, count, random):
        rows = [row.split() for row in self.delivery.split(",")]
        reading, spans, pulses = self._read([row[0] for row in rows])
        edges = [0, *accumulate(int(row[1]) / 1000 for row in rows)]
        melody = follow(self._melody(rows, edges), sox.frames(edges[-1]) + 1)
        reading_period = round(RATE / READING_PITCH / self.size)
        out = [0.0] * max(count, len(melody) + reading_period)
        now = 0.0
        for (phoneme, *_), (first, last), start, end in zip(rows, spans, edges, edges[1:]):
            if phoneme in STOPS:
                _play_as_read(out, round(start * RATE), round(end * RATE), reading, first, last)
                now = end * RATE
            while now < end * RATE:
                progress = _linger((now / RATE - start) / (end - start), (end - start) * RATE / (last - first))
                source = round(first + (last - first) * progress)
                reach = reading_period
                if phoneme in UNVOICED:
                    # Uneven steps keep a stretched hiss from turning into a buzz.
                    period = reading_period * random.uniform(0.4, 0.8)
                else:
                    period = RATE / melody[int(now)] * random.gauss(1, self.rasp)
                    source, reach = _nearest_pulse(pulses, source, reading_period)
                reach = min(reach, round(1.2 * period))
                _overlay(out, round(now), reading, source, reach, HISS_SPEED.get(phoneme, 1))
                now += period
        return sox.process(sox.scaled(out[:count], 0.1 / sox.peak(out)), PROJECTION, channels=1)

    def _melody(self, rows, edges):
        points = []
        for (_, _, *pitches), start, end in zip(rows, edges, edges[1:]):
            for i, pitch in enumerate(pitches):
                points.append((start + (end - start) * (i + 0.5) / len(pitches), int(pitch) * self.transpose))
        return [(0, points[0][1]), *points]

    def _read(self, phonemes):
        """The reading, the first and last sample of each phoneme in it, and its pulses."""
        settings = (
            f"-voice {self.voice} -psdur --setf duration_stretch={READING_STRETCH} "
            f"--setf int_f0_target_mean={READING_PITCH} --setf int_f0_target_stddev=0"
        )
        with tempfile.TemporaryDirectory() as folder:
            wave = Path(folder, "reading.wav")
            listing = subprocess.check_output(["flite", *settings.split(), "-t", self.text, "-o", wave], text=True)
            reading = sox.read(wave, f"gain -6 speed {self.size} rate {RATE} pad 0 0.1", channels=1)
            pulses = _find_pulses(reading, Path(folder))
        names, ends = zip(*(entry.split(":") for entry in listing.split()))
        if list(names[1:-1]) != phonemes:
            raise ValueError(f'"{self.text}" is read as: {" ".join(names[1:-1])}')
        ends = [sox.frames(float(end) / self.size) for end in ends[:-1]]
        return reading, list(zip(ends, ends[1:])), pulses


def _linger(progress, stretch):
    """A phoneme is drawn out in its middle; its edges keep their pace, or the word would slur."""
    depth = min(max(stretch - 1, 0), 0.8)
    return progress + depth * math.sin(math.tau * progress) / math.tau


def _find_pulses(reading, folder):
    """The sample at which each pulse of the reading peaks."""
    wave, script = folder / "pulses.wav", folder / "pulses.praat"
    sox.run([*sox.pipe(1), wave], reading)
    script.write_text(FIND_PULSES)
    listing = subprocess.check_output(["praat", "--run", script, wave, *map(str, PULSE_RANGE)], text=True)
    return [sox.frames(float(time)) for time in listing.split()]


def _nearest_pulse(pulses, around, period):
    """The pulse nearest to a place in the reading, and how far the pulses on either side of it lie. Where the
    reading has no pulse near, its wave is taken as it comes, a usual period wide."""
    after = bisect.bisect(pulses, around)
    near = [pulse for pulse in pulses[max(0, after - 1) : after + 1] if abs(pulse - around) <= period]
    if not near:
        return around, period
    index = pulses.index(min(near, key=lambda pulse: abs(pulse - around)))
    pulse = pulses[index]
    gaps = [abs(pulses[i] - pulse) for i in (index - 1, index + 1) if 0 <= i < len(pulses)]
    gaps = [gap for gap in gaps if gap <= RATE / PULSE_RANGE[0]] or [period]
    return pulse, round(sum(gaps) / len(gaps))


def _play_as_read(out, start, end, reading, first, last):
    """The phoneme at its own pace, ending where its time ends; silence before it, if it is shorter."""
    length = min(last - first, end - start)
    fade = min(sox.frames(0.003), length // 2)
    for i in range(length):
        edge = min(1, i / max(1, fade), (length - i) / max(1, fade))
        out[end - length + i] += reading[last - length + i] * edge * STOP_GAIN


def _overlay(out, at, reading, source, reach, speed):
    for i in range(max(-reach, -at), reach):
        out[at + i] += reading[source + round(i * speed)] * (1 + math.cos(math.pi * i / reach)) / 2
