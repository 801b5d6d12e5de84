#!/usr/bin/env python3
"""Renders the recipes and the scores into rendered/<name>.ogg. The same sources give the same bytes."""

import argparse
import shutil
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from recipes import energy, melee, voices
from scores import music1, music2, music3, music4
from studio import sampler, sox

PACKAGES = "sox libsox-fmt-base fluidsynth fluid-soundfont-gm flite praat"
RENDERED = Path(__file__).resolve().parent / "rendered"

# The tracks take longest, so they start first.
SOUNDS = {
    "music1": music1.SONG,
    "music2": music2.SONG,
    "music3": music3.SONG,
    "music4": music4.SONG,
    **melee.RECIPES,
    **energy.RECIPES,
    **voices.RECIPES,
}


def render(name):
    sox.write_ogg(SOUNDS[name].render(name), RENDERED / f"{name}.ogg")
    return name


def main():
    parser = argparse.ArgumentParser(description=__doc__, epilog=f"Needs the Debian packages: {PACKAGES}")
    parser.add_argument("names", nargs="*", default=list(SOUNDS), help="the sounds to render (default: all)")
    parser.add_argument("-j", "--jobs", type=int, default=6, help="how many to render at once")
    options = parser.parse_args()
    if unknown := [name for name in options.names if name not in SOUNDS]:
        parser.error(f"no recipe or score for: {', '.join(unknown)}")
    if not all(map(shutil.which, ("sox", "fluidsynth", "flite", "praat"))) or not Path(sampler.SOUND_FONT).exists():
        sys.exit(f"Install the tools first: apt-get install {PACKAGES}")
    with ProcessPoolExecutor(options.jobs) as pool:
        for name in pool.map(render, options.names):
            print(name, flush=True)


if __name__ == "__main__":
    main()
