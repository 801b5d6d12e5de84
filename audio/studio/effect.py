"""Builds an effect from layers: shapes each, mixes them, adds a room and sets the loudness."""

import math
from dataclasses import dataclass
from random import Random

from . import sox
from .dynamics import master, saturate
from .sources import follow, phases

# Vorbis overshoots a dense signal by a decibel or so.
CEILING = -2.5

# How steeply a decay falls: to e to the minus this, where it is brought to rest.
DECAY_DEPTH = 4.5

# A loop is rendered this much longer, and the extra fades out over its fading-in start.
LOOP_OVERLAP = 0.25
# The room is applied to the loop with this much of its end before it and of its start after it,
# so that the reverb of the end rings on into the start.
LOOP_RING = 1.5


@dataclass(frozen=True)
class Layer:
    """A source under an envelope. Times are in seconds; `level` is its peak, in dB."""

    source: object
    level: float
    decay: float
    at: float = 0
    attack: float = 0.0005
    hold: float = 0
    drive: float = 0
    flutter: object = None  # A path: how many times a second the level throbs.
    pan: float = 0
    wide: bool = False  # Each ear gets a rendering of its own.

    def render(self, random):
        """The left and the right channel."""
        left = self._render_channel(random)
        right = self._render_channel(random) if self.wide else left
        gain = sox.to_gain(self.level)
        return sox.scaled(left, gain * min(1, 1 - self.pan)), sox.scaled(right, gain * min(1, 1 + self.pan))

    def _render_channel(self, random):
        envelope = self._envelope()
        signal = saturate(self.source.render(len(envelope), random), self.drive)
        signal = [sample * level for sample, level in zip(signal, envelope)]
        return sox.scaled(signal, 1 / sox.peak(signal))

    def _envelope(self):
        attack, decay = sox.frames(self.attack), sox.frames(self.decay)
        floor = math.exp(-DECAY_DEPTH)
        levels = [(i / attack) ** 1.5 for i in range(attack)] + [1] * sox.frames(self.hold)
        levels += [(math.exp(-DECAY_DEPTH * i / decay) - floor) / (1 - floor) for i in range(decay)]
        if self.flutter:
            throb = phases(follow(self.flutter, len(levels)))
            levels = [level * (0.7 + 0.3 * math.cos(math.tau * phase)) for level, phase in zip(levels, throb)]
        return levels


@dataclass(frozen=True)
class Effect:
    """`loudness` is in LUFS over the loudest 200 ms; `room` is a chain of SoX effects."""

    loudness: float
    seconds: float
    room: str
    layers: list
    drive: float = 0  # Saturating the mix welds the layers and gives the bass overtones for small speakers.
    loops: bool = False  # Played over and over: its end runs into its start, and nothing fades.

    def render(self, name):
        if self.loops:
            return self._render_loop(name)
        mix = saturate(self._mix(name, self.seconds), self.drive)
        finish = f"highpass 32 {self.room} lowpass 15000 fade h 0 {self.seconds} {self.seconds / 4}"
        return master(sox.process(sox.scaled(mix, 0.25 / sox.peak(mix)), finish), self.loudness, CEILING)

    def _render_loop(self, name):
        """The layers should hold for the whole length; they are crossfaded into a loop, and then the room
        and the mastering are applied with the loop's end before it and its start after it."""
        length, overlap = 2 * sox.frames(self.seconds), 2 * sox.frames(LOOP_OVERLAP)
        mix = self._mix(name, self.seconds + LOOP_OVERLAP)
        loop = mix[:length]
        for i in range(overlap):
            rise = math.pi / 2 * (i // 2) / (overlap // 2)
            loop[i] = mix[i] * math.sin(rise) + mix[length + i] * math.cos(rise)
        loop = saturate(loop, self.drive)
        ring = 2 * sox.frames(LOOP_RING)
        around = sox.scaled(loop[-ring:] + loop + loop[:ring], 0.25 / sox.peak(loop))
        done = master(sox.process(around, f"highpass 32 {self.room} lowpass 15000"), self.loudness, CEILING)
        return done[ring : ring + length]

    def _mix(self, name, seconds):
        mix = [0.0] * (2 * sox.frames(seconds))
        for number, layer in enumerate(self.layers):
            for side, channel in enumerate(layer.render(Random(f"{name} {number}"))):
                for i, sample in zip(range(2 * sox.frames(layer.at) + side, len(mix), 2), channel):
                    mix[i] += sample
        return mix
