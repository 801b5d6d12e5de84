"""The raw material of effects. Each source renders a given number of mono samples.

A path is a number, or a list of (seconds, value) points that the value glides through.
"""

import math
from dataclasses import dataclass

from . import sox
from .sampler import Take
from .sox import RATE


def follow(path, count):
    """The path's value at each sample. Glides are geometric, which is how pitch is heard."""
    points = path if isinstance(path, list) else [(0, path)]
    values = []
    for (start, first), (end, last) in zip(points, points[1:]):
        steps = sox.frames(end) - sox.frames(start)
        values += [first * (last / first) ** (i / steps) for i in range(steps)]
    return (values + [points[-1][1]] * count)[:count]


def phases(pitches, phase=0.0):
    """The position in its cycle, 0 to 1, of an oscillator at each of the pitches."""
    for pitch in pitches:
        yield phase
        phase = (phase + pitch / RATE) % 1


def resonate(signal, cutoff, q, band):
    """A state-variable filter whose cutoff follows a path: band-pass, or else low-pass."""
    first = second = 0.0
    out = []
    for sample, frequency in zip(signal, follow(cutoff, len(signal))):
        g = math.tan(math.pi * frequency / RATE)
        middle = (first + g * (sample - second)) / (1 + g * (g + 1 / q))
        low = second + g * middle
        first, second = 2 * middle - first, 2 * low - second
        out.append(middle if band else low)
    return out


@dataclass(frozen=True)
class Tone:
    """A sine. A second one at `ratio` times its pitch bends it by `bite`, for a metallic edge."""

    pitch: object
    ratio: float = 1
    bite: float = 0

    def render(self, count, _random):
        pitches = follow(self.pitch, count)
        pairs = zip(phases(pitches), phases(pitch * self.ratio for pitch in pitches))
        return [math.sin(math.tau * a + self.bite * math.sin(math.tau * b)) for a, b in pairs]


@dataclass(frozen=True)
class Swarm:
    """Detuned saws on each of the `chord` ratios, behind a resonant low-pass: the hum of energy."""

    pitch: object
    cutoff: object
    chord: tuple = (1,)
    q: float = 2

    DETUNES = (0.989, 1, 1.013)

    def render(self, count, random):
        pitches = follow(self.pitch, count)
        ratios = [ratio * detune for ratio in self.chord for detune in self.DETUNES]
        saws = [list(phases([pitch * ratio for pitch in pitches], random.random())) for ratio in ratios]
        return resonate([sum(saw) - len(saw) / 2 for saw in zip(*saws)], self.cutoff, self.q, band=False)


@dataclass(frozen=True)
class Air:
    """Noise around a centre frequency: cracks, whooshes and hiss."""

    centre: object
    q: float = 1

    def render(self, count, random):
        return resonate([random.gauss(0, 1) for _ in range(count)], self.centre, self.q, band=True)


@dataclass(frozen=True)
class Rumble:
    """Noise below a cutoff: explosions and roars."""

    cutoff: object

    def render(self, count, random):
        noise = resonate([random.gauss(0, 1) for _ in range(count)], self.cutoff, 0.9, band=False)
        # A closing filter lets less through; made up here, so the envelope alone sets the level.
        return [sample / math.sqrt(cutoff) for sample, cutoff in zip(noise, follow(self.cutoff, count))]


@dataclass(frozen=True)
class Crackle:
    """Scattered grains, `density` a second: debris when low in pitch, sparks when high."""

    density: object
    pitch: float
    grain: float = 0.004

    def render(self, count, random):
        out = [0.0] * count
        decay = sox.frames(self.grain)
        for start, density in enumerate(follow(self.density, count)):
            if random.random() < density / RATE:
                turn = math.tau * self.pitch * 2 ** random.uniform(-1, 1) / RATE
                size = random.uniform(0.2, 1)
                for i in range(min(5 * decay, count - start)):
                    out[start + i] += size * math.exp(-i / decay) * (math.sin(turn * i) + random.gauss(0, 0.3))
        return out


@dataclass(frozen=True)
class Chime:
    """Struck metal or glass: partials at the given ratios, the higher ones dying sooner."""

    pitch: float
    partials: tuple = (1, 2.01, 3.02, 4.17)

    def render(self, count, _random):
        def partial(ratio, i):
            return math.sin(math.tau * self.pitch * ratio * i / RATE) * math.exp(-ratio * i / count) / ratio

        return [sum(partial(ratio, i) for ratio in self.partials) for i in range(count)]


@dataclass(frozen=True)
class Sample:
    """A note of the sound font, played back at `speed`; recorded drums give a hit its grain."""

    program: int
    key: int
    drums: bool = False
    speed: float = 1

    def render(self, count, _random):
        seconds = count / RATE * self.speed + 0.1
        take = Take(self.program, self.drums)
        take.note(0, seconds, self.key, 127)
        signal = sox.process(take.render(seconds + 0.1), f"speed {self.speed} rate {RATE}")
        mono = [left + right for left, right in zip(signal[::2], signal[1::2])]
        audible = sox.peak(mono) / 50
        start = next(i for i, sample in enumerate(mono) if abs(sample) > audible)
        return mono[start : start + count]
