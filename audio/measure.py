#!/usr/bin/env python3
"""Measures the rendered file of every sound in the game's catalog, and fails if one breaks a rule."""

import argparse
import math
import re
import subprocess
import sys
from pathlib import Path

from studio import sox

AUDIO = Path(__file__).resolve().parent
CATALOG = AUDIO.parent / "src/common/sounds.h"

MOST_BYTES = 10_000_000
HIGHEST_PEAK = -0.3     # dBFS
LEAST_LOUDNESS = -30    # LUFS
ONSET_LEVEL = -30       # dB below the sound's peak
LATEST_ONSET = 0.010
LOUDEST_ENDING = -50    # dBFS; more than this clicks as the sound ends
TRACK_SECONDS = (60, 90)
TRACK_SPREAD = 2        # dB
LARGEST_SEAM_KINK = 4   # times the usual kink beside the loop point
DEEPEST_SEAM_DIP = -15  # dB below the sound's mean level
LOOPED = ("Music", "Loop")  # These play on until stopped, so they have a seam instead of an ending.
INTRO_SECONDS = 1.6
KNOCK_OUT_SECONDS = 5


class Sound:
    """One decoded file and its figures."""

    def __init__(self, name, kind, folder):
        self.name, self.kind, self.path = name, kind or "Effect", folder / f"{name}.ogg"
        self.rate = int(subprocess.check_output(["soxi", "-r", self.path]))
        self.signal = sox.read(self.path)
        self.seconds = len(self.signal) / 2 / sox.RATE
        self.peak = sox.to_decibels(sox.peak(self.signal))
        meter = sox.Meter(self.signal)
        self.loudness = meter.average() if self.kind == "Music" else meter.loudest()

    def onset(self):
        audible = sox.to_gain(self.peak + ONSET_LEVEL)
        first = next((i for i, sample in enumerate(self.signal) if abs(sample) >= audible), len(self.signal))
        return first // 2 / sox.RATE

    def ending(self):
        return sox.to_decibels(sox.peak(self.signal[-2 * sox.frames(0.002) :]))

    def seam_kink(self):
        """How sharply the wave bends at the loop point, against the 5 ms on either side: a click."""
        reach = sox.frames(0.005)
        worst = 0
        for wave in (self._seam(reach)[side::2] for side in (0, 1)):
            kinks = [a - 2 * b + c for a, b, c in zip(wave, wave[1:], wave[2:])]
            usual = math.sqrt(sox.mean_square(kinks[: reach - 2] + kinks[reach:]))
            worst = max(worst, sox.peak(kinks[reach - 2 : reach]) / max(usual, 1e-9))
        return worst

    def seam_dip(self):
        """The quietest 10 ms within 50 ms of the loop point, against the whole sound: a gap."""
        seam, block = self._seam(sox.frames(0.05)), 2 * sox.frames(0.01)
        quietest = min(sox.mean_square(seam[i : i + block]) for i in range(0, len(seam), block))
        return sox.to_decibels(math.sqrt(quietest / max(sox.mean_square(self.signal), 1e-18)))

    def _seam(self, reach):
        return self.signal[-2 * reach :] + self.signal[: 2 * reach]


def file_rules(sound):
    """Yields each rule as (whether it holds, what was measured)."""
    yield sound.rate == sox.RATE, f"{sound.rate} Hz"
    yield sound.peak <= HIGHEST_PEAK, f"peak {sound.peak:5.1f} dBFS"
    yield sound.loudness >= LEAST_LOUDNESS, f"{sound.loudness:5.1f} LUFS"
    if sound.kind == "Music":
        yield TRACK_SECONDS[0] <= sound.seconds <= TRACK_SECONDS[1], f"{sound.seconds:.1f} s"
    if sound.kind in LOOPED:
        kink, dip = sound.seam_kink(), sound.seam_dip()
        yield kink <= LARGEST_SEAM_KINK, f"seam kink {kink:.1f}"
        yield dip >= DEEPEST_SEAM_DIP, f"seam dip {dip:.1f} dB"
    else:
        yield sound.onset() <= LATEST_ONSET, f"onset {sound.onset() * 1000:.1f} ms"
        yield sound.ending() <= LOUDEST_ENDING, f"ends at {sound.ending():.0f} dBFS"


def set_rules(sounds):
    """The rules that compare sounds with each other, or with the game's timing."""
    music, effects, calls = (
        [sound.loudness for sound in sounds.values() if sound.kind in kinds]
        for kinds in (("Music",), ("Effect", "Loop"), ("Announcer",))
    )
    hits = [sounds[f"soundHit{weight}"].loudness for weight in (1, 2, 3, 4)]
    round_call = max(sounds[name].seconds for name in ("soundRoundOne", "soundRoundTwo", "soundFinalRound"))
    win_call = max(sounds[name].seconds for name in ("soundPlayer1Wins", "soundPlayer2Wins"))
    last_calls = win_call + sounds["soundFlawlessVictory"].seconds
    size = sum(sound.path.stat().st_size for sound in sounds.values())

    yield max(music) - min(music) <= TRACK_SPREAD, f"the tracks lie within {max(music) - min(music):.2f} dB"
    yield max(music) < min(effects), f"the quietest effect is {min(effects) - max(music):.1f} dB over the music"
    yield max(effects) < min(calls), f"the announcer is {min(calls) - max(effects):.1f} dB over the loudest effect"
    yield hits == sorted(hits), f"the hits rise: {', '.join(f'{hit:.1f}' for hit in hits)} LUFS"
    yield round_call <= INTRO_SECONDS, f"the longest round call lasts {round_call:.2f} s"
    yield last_calls < KNOCK_OUT_SECONDS, f"a win call and the flawless call last {last_calls:.2f} s"
    yield size <= MOST_BYTES, f"the files take {size / 1e6:.2f} MB"


def report(label, rules):
    passed = all(holds for holds, _ in rules)
    figures = ", ".join(figure if holds else f">>> {figure} <<<" for holds, figure in rules)
    print(f"{'ok  ' if passed else 'FAIL'} {label:28} {figures}")
    return passed


def main():
    parser = argparse.ArgumentParser(description=__doc__, epilog="Needs the Debian packages: sox libsox-fmt-base")
    parser.add_argument("folder", nargs="?", type=Path, default=AUDIO / "rendered", help="where the files are")
    folder = parser.parse_args().folder
    catalog = re.findall(r'Sound \w+\{"(\w+)"(?:, Sound::Kind::(\w+))?', CATALOG.read_text())
    if missing := [name for name, _ in catalog if not (folder / f"{name}.ogg").exists()]:
        sys.exit(f"No file for: {', '.join(missing)}")
    sounds = {name: Sound(name, kind, folder) for name, kind in catalog}
    results = [report(name, list(file_rules(sound))) for name, sound in sounds.items()]
    results += [report("together", [rule]) for rule in set_rules(sounds)]
    print(f"{results.count(True)} passed, {results.count(False)} failed")
    sys.exit(not all(results))


if __name__ == "__main__":
    main()
