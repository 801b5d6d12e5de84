"""The three ways in which a score writes a part: a tune, a figure on the chords, and a beat.

Time is counted in steps (sixteenths, or eighths in 12/8) and `|` ends a bar. Whatever is shorter
than its section repeats, and a bar of the wrong length is an error.
"""

import re
from dataclasses import dataclass, replace
from itertools import cycle, islice

PITCH_CLASSES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_INTERVALS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "sus4": (0, 5, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
}
ACCENT, PLAIN, SOFT = 118, 96, 72

# A capital is an accent.
DRUM_KEYS = {
    "k": 36, "s": 38, "c": 39,                    # kick, snare, clap
    "h": 42, "o": 46, "r": 51, "x": 49, "y": 57,  # closed and open hat, ride, two crashes
    "t": 48, "m": 45, "f": 41,                    # high, middle and floor tom
    "j": 54, "a": 63, "b": 64,                    # tambourine, high and low conga
}
GHOST_NOTE = "g"


@dataclass(frozen=True)
class Note:
    step: int
    length: int
    key: int
    velocity: int


def split_pitch(name):
    """"F#m7" is pitch class 6 and the rest, "m7"."""
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return PITCH_CLASSES[letter] + {"#": 1, "b": -1, "": 0}[accidental], rest


def key_of(name):
    pitch_class, octave = split_pitch(name)
    return pitch_class + 12 * (int(octave) + 1)


def place(pitch_class, lowest):
    """The first key of that pitch class from `lowest` up."""
    return lowest + (pitch_class - lowest) % 12


class Harmony:
    """A section's chords: "Am | F G" is a bar of A minor, then half a bar each of F and G."""

    def __init__(self, text, bar_steps):
        bars = [bar.split() for bar in text.split("|")]
        self.bar_steps, self.bars = bar_steps, len(bars)
        self.names = [bar[step * len(bar) // bar_steps] for bar in bars for step in range(bar_steps)]

    def at(self, step):
        """The chord's root, and its intervals."""
        root, quality = split_pitch(self.names[step])
        return root, CHORD_INTERVALS[quality]

    def voicing(self, step, lowest):
        """The chord within the octave above `lowest`, so that each voice moves by the least step."""
        root, intervals = self.at(step)
        return sorted(place(root + interval, lowest) for interval in intervals)


@dataclass(frozen=True)
class Tune:
    """Written notes: "E5:4 G5 -:2 ~:6". A length holds until the next; `-` rests and `~` ties."""

    text: str
    transpose: int = 0

    def notes(self, harmony, _lowest):
        notes, step, length = [], 0, None
        for bar in islice(cycle(self.text.split("|")), harmony.bars):
            start = step
            for token in bar.split():
                name, _, steps = token.partition(":")
                length = int(steps or length)
                if name == "~":
                    notes[-1] = replace(notes[-1], length=notes[-1].length + length)
                elif name != "-":
                    velocity = ACCENT if length > 1 else PLAIN + 8
                    notes.append(Note(step, length, key_of(name) + self.transpose, velocity))
                step += length
            if step - start != harmony.bar_steps:
                raise ValueError(f"{step - start} steps in the bar: {bar}")
        return notes


class SecondVoice(Tune):
    """Shadows a tune on the nearest note of the chord that is at least a third below."""

    def notes(self, harmony, lowest):
        tune = super().notes(harmony, lowest)
        return [replace(note, key=harmony.voicing(note.step, note.key - 14)[-1]) for note in tune]


@dataclass(frozen=True)
class Figure:
    """A rhythm on the chords, one sign a step; `fill` replaces the section's last bar.

    `.` rests and `-` holds. `x` is the whole chord and 1 to 8 its notes counted upward.
    `r`, `t`, `f`, `s` and `o` are its root, third, fifth, flat seventh and octave. A capital is an accent.
    """

    text: str
    fill: str = ""

    def notes(self, harmony, lowest):
        notes = []
        for match in re.finditer(r"[^.-]-*", self._steps(harmony)):
            sign, step = match[0][0], match.start()
            keys = self._keys(sign.lower(), harmony, step, lowest)
            notes += [Note(step, len(match[0]), key, self._velocity(sign)) for key in keys]
        return notes

    def _steps(self, harmony):
        bars = list(islice(cycle(self.text.split("|")), harmony.bars))
        bars[-1] = self.fill or bars[-1]
        bars = [bar.replace(" ", "") for bar in bars]
        for bar in bars:
            if len(bar) != harmony.bar_steps:
                raise ValueError(f"{len(bar)} steps in the bar: {bar}")
        return "".join(bars)

    def _velocity(self, sign):
        return ACCENT if sign.isupper() else PLAIN

    def _keys(self, sign, harmony, step, lowest):
        voicing = harmony.voicing(step, lowest)
        if sign == "x":
            return voicing
        if sign.isdigit():
            octave, index = divmod(int(sign) - 1, len(voicing))
            return [voicing[index] + 12 * octave]
        root, intervals = harmony.at(step)
        return [place(root, lowest) + {"r": 0, "t": intervals[1], "f": 7, "s": 10, "o": 12}[sign]]


class Beat(Figure):
    """A figure for the drums, in the signs of DRUM_KEYS; `g` is a ghost note on the snare."""

    def _velocity(self, sign):
        return SOFT if sign == GHOST_NOTE else super()._velocity(sign)

    def _keys(self, sign, _harmony, _step, _lowest):
        return [DRUM_KEYS["s" if sign == GHOST_NOTE else sign]]


def every(bars, first, rest="................"):
    """A beat that plays `first` once in so many bars."""
    return Beat("|".join([first] + [rest] * (bars - 1)))
