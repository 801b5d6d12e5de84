"""Fists, feet and falls. A layer reads: source, level in dB, decay in seconds, then the rest."""

from studio.effect import Effect, Layer
from studio.sources import Air, Chime, Crackle, Rumble, Tone

from .shared import ARENA, CANYON, CLAP, CLOSE, CRASH, FLOOR_TOM, KICK, SNARE, drum, orchestra_hit, taiko

PLATE = (1, 1.59, 2.14, 2.92, 3.65, 5.4)

RECIPES = {
    # A dry jab, short enough to tick under a beam without smearing.
    "soundHit1": Effect(-14.5, 0.24, CLOSE, drive=2.5, layers=[
        Layer(Air(3400, q=0.8),                              -3, 0.035),
        Layer(drum(CLAP, speed=1.15),                        -4, 0.11),
        Layer(Tone([(0, 380), (0.03, 170), (0.12, 115)]),    -2, 0.15),
        Layer(Air([(0, 1500), (0.1, 700)], q=1.5),           -3, 0.14, drive=3),
    ]),
    # A body blow.
    "soundHit2": Effect(-13, 0.38, CLOSE, drive=3, layers=[
        Layer(Air(2500, q=0.8),                              -3, 0.05),
        Layer(drum(SNARE, speed=0.85),                       -4, 0.18),
        Layer(Tone([(0, 300), (0.035, 125), (0.2, 78)]),     -3, 0.25),
        Layer(Air([(0, 1200), (0.18, 420)], q=1.4),          -1, 0.24, drive=4),
        Layer(Crackle(350, 1900, grain=0.002),              -11, 0.12, at=0.015, wide=True),
    ]),
    # A kick that lands twice, heel then shin, and crunches.
    "soundHit3": Effect(-11.7, 0.62, ARENA, drive=3.5, layers=[
        Layer(drum(CLAP, speed=0.8),                         -2, 0.07),
        Layer(drum(KICK),                                    -6, 0.25),
        Layer(drum(SNARE, speed=0.66),                       -3, 0.3, at=0.024),
        Layer(Tone([(0, 250), (0.045, 100), (0.3, 56)]),     -5, 0.4, at=0.02),
        Layer(Air([(0, 900), (0.25, 330)], q=1.6),           -1, 0.34, at=0.02, drive=4),
        Layer(Rumble([(0, 5000), (0.3, 450)]),               -4, 0.4, drive=3, wide=True),
        Layer(Crackle([(0, 500), (0.25, 60)], 1400),         -9, 0.28, at=0.03, wide=True),
    ]),
    # The finisher: a crack, a boom, and the air torn behind the flying body.
    "soundHit4": Effect(-10.3, 1.1, ARENA, drive=4, layers=[
        Layer(Air(3000, q=0.6),                               0, 0.06),
        Layer(drum(SNARE, speed=0.52),                       -2, 0.45),
        Layer(taiko(55),                                     -6, 0.6),
        Layer(Tone([(0, 230), (0.06, 82), (0.6, 38)]),       -4, 0.75),
        Layer(Air([(0, 800), (0.4, 240)], q=1.6),             0, 0.55, drive=4),
        Layer(Rumble([(0, 6500), (0.15, 1100), (0.7, 180)]), -2, 0.85, drive=3, wide=True),
        Layer(Chime(310, PLATE),                            -13, 0.5),
        Layer(Air([(0, 4200), (0.6, 800)], q=4),            -14, 0.7, at=0.06, attack=0.06, wide=True),
    ]),
    # A swing opens with a snap of cloth, so that it is heard on the frame of the move.
    "soundMiss1": Effect(-18, 0.2, CLOSE, layers=[
        Layer(Air(5000),                                    -12, 0.03),
        Layer(Air([(0, 1200), (0.04, 3400), (0.14, 1500)], q=3), 0, 0.13, attack=0.035, pan=-0.2),
        Layer(Air([(0, 500), (0.05, 900)], q=2),             -7, 0.1, attack=0.03, pan=0.2),
    ]),
    "soundMiss2": Effect(-17.5, 0.3, CLOSE, layers=[
        Layer(Air(3800),                                    -12, 0.04),
        Layer(Air([(0, 600), (0.07, 2000), (0.22, 650)], q=3.5), 0, 0.2, attack=0.06, pan=0.2),
        Layer(Rumble([(0, 250), (0.07, 600), (0.2, 200)]),   -6, 0.17, attack=0.05, pan=-0.2),
    ]),
    "soundMiss3": Effect(-16.5, 0.46, CLOSE, layers=[
        Layer(Air(2600),                                    -11, 0.05),
        Layer(Air([(0, 300), (0.1, 1250), (0.36, 280)], q=3), 0, 0.33, attack=0.09, flutter=34, wide=True),
        Layer(Tone([(0, 90), (0.1, 165), (0.3, 70)]),       -11, 0.25, attack=0.08),
        Layer(Air([(0, 2000), (0.1, 4500), (0.3, 1800)], q=5), -13, 0.2, attack=0.09),
    ]),
    # Hard and ringing with no bass, so that it is never taken for a hit.
    "soundBlock": Effect(-14, 0.36, CLOSE, drive=2, layers=[
        Layer(Air(5200, q=0.8),                              -2, 0.025),
        Layer(Tone([(0, 620), (0.02, 340)]),                 -1, 0.07),
        Layer(Chime(870, PLATE),                             -2, 0.3, pan=-0.2),
        Layer(Chime(1230, PLATE),                            -7, 0.22, pan=0.2),
        Layer(Air([(0, 2400), (0.12, 5200)], q=3),          -11, 0.15, wide=True),
    ]),
    "soundHitToGround": Effect(-11, 1.3, ARENA, drive=3, layers=[
        Layer(Air(1500, q=0.7),                              -3, 0.07),
        Layer(drum(FLOOR_TOM, speed=0.7),                    -4, 0.5),
        Layer(Tone([(0, 140), (0.07, 60), (0.6, 34)]),       -4, 0.7),
        Layer(Rumble([(0, 1800), (0.2, 380), (1, 120)]),     -1, 1.1, drive=2, wide=True),
        Layer(Crackle([(0, 220), (0.9, 18)], 520, grain=0.009), -6, 1.3, at=0.04, wide=True),
        Layer(Crackle([(0, 160), (0.9, 25)], 2600),         -14, 1.4, at=0.12, wide=True),
    ]),
    # The body falls and bounces under a gong. It stays low, as the announcer speaks over it.
    "soundDead": Effect(-12, 2.3, CANYON, drive=2, layers=[
        Layer(drum(SNARE, speed=0.45),                       -4, 0.25),
        Layer(taiko(50),                                     -3, 0.9),
        Layer(Rumble([(0, 1500), (0.5, 300)]),               -2, 0.6, drive=2, wide=True),
        Layer(taiko(57),                                     -7, 0.4, at=0.21),
        Layer(Tone([(0, 120), (0.1, 62), (1.4, 30)]),        -8, 1.6),
        Layer(Chime(196, PLATE),                             -5, 2.3, flutter=4.5),
        Layer(drum(CRASH, speed=0.4),                       -17, 2.2),
    ]),
    # The reward sits above the finisher that it plays with: a stab and a rising run of bells.
    "soundCombo": Effect(-13, 1.1, ARENA, layers=[
        Layer(orchestra_hit(69),                             -2, 0.5),
        Layer(Chime(880.0),                                  -6, 0.35, at=0.06, pan=-0.5),
        Layer(Chime(1318.5),                                 -5, 0.35, at=0.13, pan=0.5),
        Layer(Chime(1760.0),                                 -4, 0.4, at=0.20, pan=-0.3),
        Layer(Chime(2637.0),                                 -3, 0.8, at=0.27, pan=0.3),
        Layer(Crackle(70, 6500, grain=0.012),               -18, 0.7, at=0.2, wide=True),
    ]),
    "soundJump": Effect(-17.5, 0.34, CLOSE, layers=[
        Layer(Crackle(900, 2200, grain=0.001),               -5, 0.05),
        Layer(Tone([(0, 120), (0.15, 330)]),                 -4, 0.16),
        Layer(Air([(0, 450), (0.25, 3000)], q=2.5),           0, 0.27, attack=0.04, wide=True),
    ]),
    # One foot, the other, and a scuff of grit.
    "soundGrounded": Effect(-18, 0.26, CLOSE, drive=2, layers=[
        Layer(Tone([(0, 190), (0.05, 80)]),                   0, 0.11),
        Layer(Rumble(1300),                                  -2, 0.08),
        Layer(Rumble(800),                                   -3, 0.11, at=0.045),
        Layer(Crackle(500, 2800, grain=0.001),              -11, 0.18, at=0.01, wide=True),
    ]),
    # The menus' click: a tick and two glassy notes a fifth apart.
    "soundSelect": Effect(-16, 0.4, ARENA, layers=[
        Layer(Air(4500, q=2),                                -5, 0.015),
        Layer(Tone([(0, 520), (0.03, 260)]),                 -6, 0.05),
        Layer(Tone(784.0, ratio=2, bite=1.2),                -3, 0.11, pan=-0.2),
        Layer(Chime(1174.7),                                  0, 0.26, at=0.05, pan=0.2),
    ]),
}
