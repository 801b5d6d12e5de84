"""The rooms and the recorded drums that several recipes use."""

from studio.sources import Sample

# SoX's reverb takes: reverberance, damping, room size, width, pre-delay in ms, wet gain in dB.
CLOSE = "reverb 25 60 40 100 4 -7"
ARENA = "reverb 50 50 80 100 12 -5"
CANYON = "reverb 72 45 100 100 20 -4"

POWER_KIT = 16
KICK, SNARE, CLAP, FLOOR_TOM, CRASH = 36, 38, 39, 41, 49


def drum(key, speed=1):
    return Sample(POWER_KIT, key, drums=True, speed=speed)


def taiko(key):
    return Sample(116, key)


def orchestra_hit(key):
    return Sample(55, key)
