"""Ki in all its forms. A layer reads: source, level in dB, decay in seconds, then the rest."""

from dataclasses import dataclass

from studio.effect import Effect, Layer
from studio.sources import Air, Chime, Crackle, Rumble, Sample, Swarm, Tone

from .shared import ARENA, CANYON, CLOSE, CRASH, KICK, SNARE, drum, taiko

RECIPES = {
    # Shots follow each other every 0.23 s, so each is nearly over by then.
    "soundKi": Effect(-15.5, 0.3, CLOSE, drive=1.8, layers=[
        Layer(Air(4800),                                              -5, 0.025),
        Layer(Tone([(0, 2300), (0.05, 820), (0.22, 300)], ratio=1.41, bite=1.3), 0, 0.25),
        Layer(Tone([(0, 280), (0.08, 110)]),                          -4, 0.11),
        Layer(Air([(0, 5200), (0.22, 1100)], q=2.5),                  -4, 0.26, attack=0.01, wide=True),
    ]),
    "soundKiExplotion": Effect(-13.5, 0.75, ARENA, drive=2.5, layers=[
        Layer(Air(2800, q=0.6),                                       -3, 0.04),
        Layer(Tone([(0, 210), (0.2, 58)]),                            -3, 0.28),
        Layer(Rumble([(0, 7000), (0.12, 1700), (0.55, 300)]),          0, 0.6, drive=2, flutter=27, wide=True),
        Layer(Crackle([(0, 400), (0.5, 40)], 3600, grain=0.002),     -10, 0.6, at=0.04, wide=True),
    ]),
    # Zips out on the left and back in on the right.
    "soundTeleport": Effect(-15, 0.45, ARENA, layers=[
        Layer(Air(7000, q=1.5),                                       -4, 0.03),
        Layer(Tone([(0, 650), (0.09, 4200)], ratio=0.51, bite=1.5),   -3, 0.07, hold=0.05, flutter=75, pan=-0.5),
        Layer(Tone([(0, 3600), (0.14, 900)], ratio=0.51, bite=1),     -4, 0.18, at=0.09, flutter=60, pan=0.5),
        Layer(Air([(0, 1600), (0.08, 7500), (0.25, 2600)], q=5),       0, 0.22, attack=0.04, wide=True),
        Layer(Tone([(0, 240), (0.06, 110)]),                          -8, 0.08, at=0.09),
    ]),
    # The release cuts the wind-up after 0.5 to 1.2 s: it climbs fast at first, and never settles.
    "soundWavo": Effect(-13.5, 2.0, ARENA, drive=1.5, layers=[
        Layer(Chime(660, (1, 1.5, 2.76, 4.1)),                        -7, 0.4),
        Layer(Swarm([(0, 70), (0.5, 150), (1.9, 290)], [(0, 500), (0.5, 2200), (1.9, 6000)], (1, 1.5), q=4),
              0, 0.5, attack=0.15, hold=1.35, flutter=[(0, 9), (1.6, 30)], wide=True),
        Layer(Tone([(0, 420), (0.5, 1000), (1.9, 2200)], ratio=0.5, bite=0.8), -13, 0.5, attack=0.4, hold=1.1),
        Layer(Air([(0, 500), (1.8, 6000)], q=3),                      -7, 0.5, attack=0.6, hold=0.9, wide=True),
        Layer(Tone([(0, 50), (1.9, 95)]),                            -10, 0.5, attack=0.05, hold=1.4),
        Layer(Crackle([(0, 20), (1.6, 160)], 4200),                  -12, 0.4, hold=1.5, wide=True),
    ]),
    # Nothing stops the roar, so it dies away by itself within a beam's life.
    "soundWavoHold": Effect(-10.5, 3.4, ARENA, drive=2.2, layers=[
        Layer(drum(SNARE, speed=0.55),                                 0, 0.35),
        Layer(Tone([(0, 220), (0.1, 75), (0.8, 42)]),                  0, 0.9),
        Layer(Tone([(0, 2600), (0.35, 210)], ratio=1.41, bite=2),     -6, 0.5),
        Layer(Rumble([(0, 8000), (0.4, 2000), (3.2, 500)]),           -3, 4.2, hold=0.7, drive=2, wide=True),
        Layer(Swarm([(0, 130), (0.25, 82), (3.2, 65)], [(0, 5000), (3.2, 600)], (1, 1.5, 2)),
              -5, 4.2, hold=0.9, drive=3, flutter=[(0, 21), (3.2, 11)], wide=True),
        Layer(Air([(0, 4200), (3.2, 1400)], q=7),                    -14, 3.4, attack=0.2, hold=0.6, wide=True),
        Layer(Crackle([(0, 150), (3, 25)], 3200),                    -15, 3, hold=1, wide=True),
    ]),
    # A cannon shot that howls away into the distance.
    "soundHalvex": Effect(-10.7, 1.7, CANYON, drive=3, layers=[
        Layer(drum(KICK, speed=0.8),                                   0, 0.3),
        Layer(Air(3600, q=0.6),                                       -2, 0.08),
        Layer(Tone([(0, 320), (0.08, 95), (0.7, 40)]),                -1, 0.7),
        Layer(Swarm([(0, 880), (0.2, 330), (1.2, 110)], [(0, 8000), (1.2, 500)], q=5),
              -3, 1.3, flutter=[(0, 45), (1.2, 14)], wide=True),
        Layer(Rumble([(0, 6000), (1, 260)]),                          -4, 1.1, drive=2, wide=True),
    ]),
}


@dataclass(frozen=True)
class Aura:
    """What sets one form's charge apart from the others."""

    pitch: float    # of the hum
    chord: tuple    # ratios above that pitch
    flame: float    # centre of the fire's noise
    throb: float    # pulses a second
    sparks: float   # arcs a second
    accent: Layer   # heard as it ignites


CHOIR = 52
AURAS = {
    "Vyr":       Aura(82,  (1, 2),            1100, 6.5, 8,   Layer(taiko(50), -2, 0.5)),
    "Vyr2":      Aura(98,  (1, 1.5, 2),       1900, 9,   170, Layer(drum(SNARE, speed=1.3), -2, 0.3)),
    "God":       Aura(110, (1, 1.5, 2.52),    600,  3,   3,   Layer(Sample(CHOIR, 69), -3, 1.2, hold=1)),
    "Blue":      Aura(147, (1, 1.5, 2.25, 3), 3400, 12,  40,  Layer(Chime(1176), -4, 1.6)),
    "BluePrell": Aura(123, (0.5, 1, 1.5, 2),  2300, 15,  110, Layer(drum(CRASH, speed=0.8), 0, 1.9)),
}


# A charge lasts as long as the key is held, so its sound loops; a whole number of throbs fits in a loop.
CHARGE_LOOP = 3.0
HELD = CHARGE_LOOP + 1


def ignition(aura, transpose, pace, pan):
    """A form flares up: an ignition, then an aura that surges and burns down."""
    pitch, flame, throb = aura.pitch * transpose, aura.flame * transpose, aura.throb * pace
    hum = Swarm([(0, pitch * 0.7), (0.25, pitch), (2, pitch * 1.06)],
                [(0, 400), (0.3, flame * 2), (2, flame * 0.7)], aura.chord, q=3)
    fire = Air([(0, flame / 3), (0.2, flame * 1.5), (2, flame * 0.7)], q=1.3)
    return Effect(-13, 2.2, ARENA, drive=1.8, layers=[
        aura.accent,
        Layer(Tone([(0, pitch * 2), (0.3, pitch / 2)]),  -1, 0.5),
        Layer(Rumble([(0, 4000), (0.5, 250)]),           -3, 1.6, wide=True),
        Layer(hum,                                       -4, 1.7, attack=0.1, hold=0.6, flutter=throb, pan=pan),
        Layer(fire,                                      -4, 1.7, attack=0.12, hold=0.5, flutter=throb, wide=True),
        Layer(Crackle(aura.sparks, 4500, grain=0.003),   -9, 1.2, hold=1, wide=True),
    ])


def roar(aura, transpose, pace, pan):
    """A form's aura held: the hum and the fire of the ignition at their height, without the flare."""
    pitch, flame = aura.pitch * transpose, aura.flame * transpose
    throb = round(aura.throb * pace * CHARGE_LOOP) / CHARGE_LOOP
    return Effect(-13, CHARGE_LOOP, ARENA, drive=1.8, loops=True, layers=[
        Layer(Swarm(pitch, flame, aura.chord, q=3),    -4, 0.1, hold=HELD, flutter=throb, pan=pan),
        Layer(Air(flame, q=1.3),                       -4, 0.1, hold=HELD, flutter=throb, wide=True),
        Layer(Rumble(300),                             -7, 0.1, hold=HELD, wide=True),
        Layer(Crackle(aura.sparks, 4500, grain=0.003), -9, 0.1, hold=HELD, wide=True),
    ])


# Each form charges with its own roar; the transformation flares up once.
# The opponent's aura is a fourth lower, slower, and leans to its side of the arena.
for form, form_aura in AURAS.items():
    sound = ignition if form == "BluePrell" else roar
    RECIPES[f"soundCharge{form}"] = sound(form_aura, transpose=1, pace=1, pan=-0.25)
    RECIPES[f"Player2soundCharge{form}"] = sound(form_aura, transpose=0.75, pace=0.8, pan=0.25)
