#!/usr/bin/env python3
"""Tells what an offline recogniser hears in each announcer line, alone and over each track at the game's
levels, and how steady the lead voice of each line is. A listening aid for changing the voices, not a rule."""

import argparse
import math
import operator
import re
import subprocess
import tempfile
from collections import Counter
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path
from random import Random

from recipes import voices
from studio import sox

PACKAGES = "pocketsphinx pocketsphinx-en-us flite praat sox libsox-fmt-base"
AUDIO = Path(__file__).resolve().parent
RENDERED = AUDIO / "rendered"
MODEL = Path("/usr/share/pocketsphinx/model/en-us")
RECOGNISER_RATE = 16000
TRACKS = ("music1", "music2", "music3", "music4")

# While the announcer speaks, the game's mixer steps the music back by this much, so that a call carries over
# it; the two must agree. It steps back and forward again over a fiftieth of a second, as the other effects do.
MUSIC_UNDER_CALL_DB = -8
STEP_SECONDS = 1 / 50

# A call is found in a recording of the game by the rise and fall of its level, in steps of this many seconds,
# and then by its wave.
ENVELOPE_STEP = 0.01
PLACES_TO_TRY = 4
WAVE_RATE = 4000

# The words of each line as the recogniser spells them.
LINES = {
    "soundRoundOne": "round one",
    "soundRoundTwo": "round two",
    "soundFinalRound": "final round",
    "soundFight": "fight",
    "soundPlayer1Wins": "player one wins",
    "soundPlayer2Wins": "player two wins",
    "soundFlawlessVictory": "flawless victory",
}

# Voice measures, as a speech lab takes them: pulses found by cross-correlation between 60 and 300 Hz, jitter
# as the mean change from one period to the next, and the ratio of harmonic to noise energy.
PITCH_FLOOR, PITCH_CEILING = 60, 300
GLITCH = 0.2  # A period this much longer or shorter than the one before it is heard as a crack.
VOICE_FIGURES = f"""
form Voice
    sentence file
endform
sound = Read from file: file$
pulses = To PointProcess (periodic, cc): {PITCH_FLOOR}, {PITCH_CEILING}
jitter = Get jitter (local): 0, 0, 0.0001, 0.02, 1.3
selectObject: sound
harmonicity = To Harmonicity (cc): 0.01, {PITCH_FLOOR}, 0.1, 1.0
hnr = Get mean: 0, 0
appendInfoLine: jitter, " ", hnr
selectObject: pulses
count = Get number of points
for i to count
    time = Get time from index: i
    appendInfoLine: time
endfor
"""


def to_recogniser(signal, path):
    """Mono 16-bit samples at the recogniser's rate, with a little silence either side."""
    sox.run([*sox.pipe(2), "-t", "raw", "-e", "signed", "-b", 16, "-r", RECOGNISER_RATE, "-c", 1, path,
             "remix", "1,2", "pad", 0.3, 0.3, "rate", RECOGNISER_RATE], signal)


def recognise(paths):
    """What the recogniser hears in each file, by one run of its batch decoder. The files share a folder."""
    folder = paths[0].parent
    listing, heard = folder / "files", folder / "heard"
    listing.write_text("".join(f"{path.stem}\n" for path in paths))
    subprocess.run(["pocketsphinx_batch", "-adcin", "yes", "-cepdir", folder, "-cepext", ".raw", "-ctl", listing,
                    "-hyp", heard, "-hmm", MODEL / "en-us", "-lm", MODEL / "en-us.lm.bin",
                    "-dict", MODEL / "cmudict-en-us.dict", "-logfn", "/dev/null"], check=True)
    found = dict(reversed(re.match(r"(.*?) ?\((\S+)(?: [-\d]+)?\)$", line).groups())
                 for line in heard.read_text().splitlines())
    return [found.get(path.stem, "") for path in paths]


def under_call(frames, decibels):
    """The music's gain at each frame of a call that lasts `frames`: it steps back as the call starts and
    forward again as it ends, by a straight ramp each way."""
    level, step = sox.to_gain(decibels), sox.frames(STEP_SECONDS)
    return [1 - min(1, frame / step, (frames - frame) / step) * (1 - level) for frame in range(frames)]


def tries(call, name, track, count, folder, music_under_call):
    """The call laid over the track at `count` places spread through it, both at the gain the game plays
    every file at, and the music stepped back under the call as the game does it."""
    music = sox.read(RENDERED / f"{track}.ogg")
    room = len(music) // 2 - len(call) // 2  # in frames of two samples
    gains = [gain for gain in under_call(len(call) // 2, music_under_call) for _ in (0, 1)]
    paths = []
    for i in range(count):
        start = 2 * (room * i // count)
        mix = [a + b * gain for a, b, gain in zip(call, music[start : start + len(call)], gains)]
        paths.append(Path(folder, f"{name}-{track}-{i}.raw"))
        to_recogniser(sox.scaled(mix, 0.5), paths[-1])
    return paths


def hearing(name, count, calls, music_under_call):
    call = sox.read(calls / f"{name}.ogg")
    with tempfile.TemporaryDirectory() as folder:
        alone = Path(folder, f"{name}.raw")
        to_recogniser(call, alone)
        over = {track: tries(call, name, track, count, folder, music_under_call) for track in TRACKS}
        heard = recognise([alone, *[path for paths in over.values() for path in paths]])
    results = {"alone": heard[0]}
    for i, track in enumerate(TRACKS):
        results[track] = heard[1 + i * count : 1 + (i + 1) * count]
    return name, results


def envelope(signal):
    """The level of each step of a stereo signal."""
    step = 2 * sox.frames(ENVELOPE_STEP)
    return [math.sqrt(sox.mean_square(signal[i : i + step])) for i in range(0, len(signal) - step + 1, step)]


def likeness(shape, signal, at):
    """How alike `shape` and the signal from `at` are, with no regard to level: 1 at most."""
    window = signal[at : at + len(shape)]
    energies = sum(map(operator.mul, shape, shape)) * sum(map(operator.mul, window, window))
    return sum(map(operator.mul, shape, window)) / max(math.sqrt(energies), 1e-18)


def cut_from(recording, call):
    """The seconds into a recording of the game's output at which the call plays, and the call's length of the
    recording from there. The places where the level rises and falls most like the call's are few; of those,
    the one whose wave, at a low rate, is most like the call's is where the call itself is."""
    mix = sox.run(["-t", "f32", "-r", sox.RATE, "-c", 2, recording, *sox.pipe(2)])
    shape, levels = envelope(call), envelope(mix)
    steps = sorted(range(len(levels) - len(shape) + 1), key=lambda lag: -likeness(shape, levels, lag))
    places = []
    for lag in steps:
        if all(abs(lag - place) >= len(shape) for place in places):
            places.append(lag)
        if len(places) == PLACES_TO_TRY:
            break
    low = [sox.run([*sox.pipe(2), "-t", "f32", "-r", WAVE_RATE, "-c", 1, "-"], signal) for signal in (call, mix)]
    per_step = round(WAVE_RATE * ENVELOPE_STEP)
    near = [per_step * place + shift for place in places for shift in range(-per_step, per_step + 1)]
    best = max((at for at in near if 0 <= at <= len(low[1]) - len(low[0])), key=lambda at: likeness(*low, at))
    start = 2 * round(best * sox.RATE / WAVE_RATE)
    return best / WAVE_RATE, mix[start : start + len(call)]


def hearing_recorded(name, recordings, calls):
    """Where the call was found in each recording, and what the recogniser hears there."""
    call = sox.read(calls / f"{name}.ogg")
    with tempfile.TemporaryDirectory() as folder:
        paths, found = [Path(folder, f"{name}-{i}.raw") for i in range(len(recordings))], []
        for recording, path in zip(recordings, paths):
            seconds, cut = cut_from(recording, call)
            found.append(seconds)
            to_recogniser(cut, path)
        return found, recognise(paths)


def voice_figures(name):
    """Jitter in %, harmonic-to-noise ratio in dB, and the share of cracked periods, of the lead voice."""
    speech = voices.RECIPES[name].layers[0].source
    signal = speech.render(sox.frames(voices.RECIPES[name].seconds), Random(f"{name} 0"))
    with tempfile.TemporaryDirectory() as folder:
        wave, script = Path(folder, "voice.wav"), Path(folder, "figures.praat")
        sox.run([*sox.pipe(1), wave], signal)
        script.write_text(VOICE_FIGURES)
        lines = subprocess.check_output(["praat", "--run", script, wave], text=True).split("\n")
    jitter, hnr = map(float, lines[0].split()[:2])
    pulses = [float(line.split()[0]) for line in lines[1:] if line.strip()]
    periods = [b - a for a, b in zip(pulses, pulses[1:]) if b - a < 1 / PITCH_FLOOR]
    glitches = sum(abs(b / a - 1) > GLITCH for a, b in zip(periods, periods[1:]))
    return jitter * 100, hnr, glitches / max(1, len(periods) - 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__, epilog=f"Needs the Debian packages: {PACKAGES}")
    parser.add_argument("names", nargs="*", default=list(LINES), help="the lines to try (default: all)")
    parser.add_argument("-n", "--tries", type=int, default=12, help="places in each track to try a line at")
    parser.add_argument("--calls", type=Path, default=RENDERED, help="where the calls' files are")
    parser.add_argument("--music-under-call", type=float, default=MUSIC_UNDER_CALL_DB, metavar="DB",
                        help=f"the music's level under a call (default: the game's, {MUSIC_UNDER_CALL_DB} dB)")
    parser.add_argument("--recorded", type=Path, nargs="+", metavar="FILE",
                        help="instead, cut each line from these recordings of the game's output (SDL's disk driver)")
    options = parser.parse_args()
    if options.recorded:
        for name in options.names:
            found, heard = hearing_recorded(name, options.recorded, options.calls)
            common = ", ".join(f'"{words}" {n}' for words, n in Counter(heard).most_common(3))
            print(f"{name}: {heard.count(LINES[name])} of {len(heard)} recorded right; {common}")
            for recording, seconds, words in zip(options.recorded, found, heard):
                print(f"  {recording.name} at {seconds:.2f} s: {words or '(nothing)'}")
        return
    count = len(options.names)
    settings = ([options.tries] * count, [options.calls] * count, [options.music_under_call] * count)
    with ProcessPoolExecutor(4) as pool:
        for name, results in pool.map(hearing, options.names, *settings):
            jitter, hnr, glitches = voice_figures(name)
            print(f"{name}: jitter {jitter:.2f} %, HNR {hnr:.1f} dB, cracked periods {glitches:.1%}")
            print(f"  alone: {results['alone'] or '(nothing)'}")
            for track in TRACKS:
                right = sum(heard == LINES[name] for heard in results[track])
                common = ", ".join(f'"{words}" {n}' for words, n in Counter(results[track]).most_common(3))
                print(f"  over {track}: {right} of {len(results[track])} right; {common}")
            over = [heard for track in TRACKS for heard in results[track]]
            print(f"  over every track: {over.count(LINES[name])} of {len(over)} right")


if __name__ == "__main__":
    main()
