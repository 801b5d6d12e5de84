"""Plays notes on the General MIDI sound font, through FluidSynth."""

import struct
import subprocess
import tempfile
from pathlib import Path

from . import sox

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
DRUM_CHANNEL = 9
TICKS_PER_SECOND = 2000

# Controllers.
VIBRATO = 1
PAN = 10
EXPRESSION = 11


class Take:
    """One instrument's performance. Times are in seconds, programs count from 0."""

    def __init__(self, program, drums=False):
        self.channel = DRUM_CHANNEL if drums else 0
        self.events = [(0, bytes([0xC0 | self.channel, program]))]

    def control(self, time, controller, value):
        self._add(time, 0xB0, controller, value)

    def note(self, time, length, key, velocity):
        self._add(time, 0x90, key, velocity)
        self._add(time + length, 0x80, key, 0)

    def render(self, seconds):
        """The dry stereo signal, exactly `seconds` long."""
        with tempfile.TemporaryDirectory() as folder:
            midi, wave = Path(folder, "take.mid"), Path(folder, "take.wav")
            midi.write_bytes(self._midi_file(seconds))
            options = f"-niq -R0 -C0 -g 0.3 -r {sox.RATE} -O float -o synth.dynamic-sample-loading=1"
            subprocess.run(["fluidsynth", *options.split(), "-F", wave, SOUND_FONT, midi], check=True)
            return sox.read(wave, f"pad 0 1 trim 0 {sox.frames(seconds)}s")

    def _add(self, time, status, *data):
        self.events.append((round(time * TICKS_PER_SECOND), bytes([status | self.channel, *data])))

    def _midi_file(self, seconds):
        end_of_track = (round(seconds * TICKS_PER_SECOND), b"\xff\x2f\x00")
        track, previous = b"", 0
        for tick, message in sorted([*self.events, end_of_track], key=lambda event: event[0]):
            track += _variable_length(tick - previous) + message
            previous = tick
        ticks_per_beat = TICKS_PER_SECOND // 2  # A file that sets no tempo plays two beats a second.
        return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, ticks_per_beat, b"MTrk", len(track)) + track


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, 0x80 | number & 0x7F)
    return bytes(groups)
