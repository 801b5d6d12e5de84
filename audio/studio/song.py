"""Performs a score part by part, mixes it by measured loudness and closes it into a loop."""

import operator
from array import array
from dataclasses import dataclass
from functools import reduce
from random import Random

from . import sox
from .dynamics import limit
from .notation import Harmony, key_of
from .sampler import EXPRESSION, PAN, VIBRATO, Take

MUSIC_LOUDNESS = -21
CEILING = -7         # dBFS; the rest is left for the effects.
PART_LOUDNESS = -27  # Of a part at level 0, before the mix is mastered.
RING_OUT = 4         # Seconds of reverb after the last bar; they are laid over the first.
LEAD_IN = 0.012      # Keeps the loop point just ahead of the first downbeat.
VIBRATO_DELAY = 0.22

# Gentle compression, and a dip where the announcer and the crack of a hit need the room.
MASTER_CHAIN = "highpass 30 equalizer 2600 0.8q -1 compand 0.012,0.15 6:-70,-70,-24,-24,0,-10 0 -24"

# Rooms for the parts. SoX's reverb takes: reverberance, damping, size, width, pre-delay, wet gain.
BOOTH = "reverb 30 60 50 100 5 -8"
STAGE = "reverb 55 50 80 100 18 -5"
HALL = "reverb 75 45 100 100 25 -2"


@dataclass(frozen=True)
class Part:
    """A player. `level` is its loudness while it plays, in dB against the other parts."""

    program: int
    level: float
    effects: str = ""     # A chain of SoX effects.
    pan: float = 0
    lowest: str = "C4"    # Figures build their chords from here up.
    stack: tuple = (0,)   # Intervals sounded on each note: (0, 7) makes power chords.
    gate: float = 0.92    # How much of its length a note is held for.
    vibrato: int = 0
    pump: bool = False    # Ducks on every beat, out of the kick's way.
    drums: bool = False


def kit(program, level, effects=""):
    return Part(program, level, effects, drums=True)


class Section:
    """Chords, and what each part plays on them. Of several layouts for a part, the last counts."""

    def __init__(self, chords, *layouts, force=1.0, **lines):
        self.chords, self.force = chords, force
        self.lines = {part: line for layout in (*layouts, lines) for part, line in layout.items()}


@dataclass(frozen=True)
class Song:
    tempo: float
    parts: dict
    form: list
    beat_steps: int = 4
    swing: float = 0  # How late every second step falls, in steps.

    def render(self, name):
        unknown = {part for section in self.form for part in section.lines} - set(self.parts)
        if unknown:
            raise ValueError(f"{name} has no such parts: {unknown}")
        mix = reduce(_add, (self._stem(name, part) for part in self.parts))
        return _master(self._close_loop(mix))

    def _stem(self, name, part_name):
        """One part alone, at its level in the mix."""
        part = self.parts[part_name]
        dry = self._perform(part_name, Random(f"{name} {part_name}")).render(self._seconds() + RING_OUT)
        return _set_loudness(sox.process(dry, part.effects)[: len(dry)], PART_LOUDNESS + part.level)

    def _sections(self):
        """Each section with its harmony and its first step."""
        start = 0
        for section in self.form:
            harmony = Harmony(section.chords, 4 * self.beat_steps)
            yield section, harmony, start
            start += len(harmony.names)

    def _beats(self):
        return 4 * sum(harmony.bars for _, harmony, _ in self._sections())

    def _seconds(self):
        return self._beats() * 60 / self.tempo

    def _time(self, step):
        return LEAD_IN + (step + self.swing * (step % 2)) * 60 / self.tempo / self.beat_steps

    def _perform(self, part_name, random):
        part = self.parts[part_name]
        take = Take(part.program, part.drums)
        take.control(0, PAN, round(64 + 63 * part.pan))
        for section, harmony, start in self._sections():
            if line := section.lines.get(part_name):
                for note in line.notes(harmony, key_of(part.lowest)):
                    # No player is exact, and a sample repeated exactly sounds like a machine.
                    time = self._time(start + note.step) + random.uniform(0, 0.004)
                    length = (self._time(start + note.step + note.length) - time) * part.gate
                    velocity = round(note.velocity * section.force) + random.randint(-4, 4)
                    _play(take, part, time, length, note.key, velocity)
        if part.pump:
            self._pump(take)
        return take

    def _pump(self, take):
        for beat in range(self._beats()):
            for i, level in enumerate((62, 66, 76, 90, 104, 116, 127)):
                take.control(LEAD_IN + (beat + i / 12) * 60 / self.tempo, EXPRESSION, level)

    def _close_loop(self, mix):
        length = 2 * sox.frames(self._seconds())
        ring_out = mix[length:]
        return _add(mix, ring_out) + mix[len(ring_out) : length]


def _play(take, part, time, length, key, velocity):
    for interval in part.stack:
        take.note(time, length, key + interval, velocity)
    if part.vibrato and length > VIBRATO_DELAY:
        take.control(time + VIBRATO_DELAY, VIBRATO, part.vibrato)
        take.control(time + length, VIBRATO, 0)


def _master(loop):
    """The loop is mastered between its own end and start, so that the two still meet afterwards."""
    margin = 2 * sox.frames(RING_OUT)
    signal = sox.process(loop[-margin:] + loop + loop[:margin], MASTER_CHAIN)
    return limit(_set_loudness(signal, MUSIC_LOUDNESS), CEILING)[margin:-margin]


def _add(first, second):
    return array("f", map(operator.add, first, second))


def _set_loudness(signal, loudness):
    return sox.scaled(signal, sox.to_gain(loudness - sox.Meter(signal).average()))
