"""The announcer and the battle cry. A delivery lists: phoneme, milliseconds, pitches in Hz."""

from studio.effect import Effect, Layer
from studio.sources import Air, Rumble
from studio.speech import Speech

from .shared import ARENA, CRASH, drum, orchestra_hit, taiko

ANNOUNCER_LOUDNESS = -8.5

# A cabinet's honking speaker, its slap-back echo and the hall around it.
CABINET = "equalizer 1400 1.2q 2 lowpass 9500 echo 1 0.8 115 0.07 reverb 35 50 90 100 20 -10"


def call(seconds, text, delivery, *backing):
    """The voice, with a growl an octave below and a double on each side to make it larger than life."""

    def voice(level, size=1, transpose=1, **placing):
        return Layer(Speech(text, delivery, size, transpose), level, 0.01, hold=seconds, **placing)

    return Effect(ANNOUNCER_LOUDNESS, seconds, CABINET, drive=1.2, layers=[
        voice(0),
        voice(-14, size=0.95, transpose=0.5),
        voice(-18, transpose=1.012, at=0.014, pan=-1),
        voice(-18, transpose=0.988, at=0.021, pan=1),
        Layer(taiko(48), -15, 0.2),
        *backing,
    ])


PLAYER = "p 60, l 60 128, ey 160 152 156, er 120 134"
# The i of "wins" is a short vowel: drawn out after a slow w, or before a long n, it makes "wounds" of it.
WINS = "pau 90, w 70 130, ih 130 164 172 150, n 110 120 100, z 160"
CRY = "hh 70, aa 760 215 285 305 312 300 306 280 225"

RECIPES = {
    # A round call is over within the intro at 60 frames a second.
    # The r of "round" is a consonant: drawn out, or pitched low under its vowel, it is heard as the er of
    # "around", and before "two" most of all.
    "soundRoundOne": call(1.55, "Round one!",
        "r 65 140, aw 280 140 156 148, n 110 130, d 70 112, w 170 126, ah 160 164 170 152, n 230 140 118 100"),
    "soundRoundTwo": call(1.55, "Round two!",
        "r 45 160, aw 300 160 156 148, n 100 130, d 30 112, t 110, uw 420 168 176 150 112 90"),
    "soundFinalRound": call(1.58, "Final round!",
        "f 90, ay 220 146 168, n 60 160, ax 50 146, l 90 128, "
        "r 110 118, aw 380 160 170 142 112, n 130 94, d 70 86"),
    # A vowel is short before a voiceless stop; drawn out, it makes "five" of "fight".
    "soundFight": call(1.2, "Fight!", "f 100, ay 170 176 190 160, t 160",
        Layer(drum(CRASH), -21, 1.0, at=0.13),
        Layer(orchestra_hit(52), -19, 0.3, at=0.13)),
    # A win call and the flawless call share the five seconds after a knock-out.
    "soundPlayer1Wins": call(2.05, "Player one, wins!", f"{PLAYER}, w 110 120, ah 170 156 160, n 150 140 124, {WINS}"),
    "soundPlayer2Wins": call(2.05, "Player two, wins!", f"{PLAYER}, t 140, uw 290 162 164 134, {WINS}"),
    "soundFlawlessVictory": call(2.25, "Flawless victory!",
        "f 110, l 90 124, ao 260 158 170, l 80 150, ax 90 132, s 160, "
        "v 90 112, ih 170 172 182, k 90, t 90, er 150 138 124, iy 300 114 100 84"),

    "soundSpecialVoice": Effect(-11, 1.25, ARENA, drive=2.2, layers=[
        Layer(Speech("Hah!", CRY, size=1.1, rasp=0.02, voice="kal16"), 0, 0.25, hold=0.68),
        Layer(Speech("Hah!", CRY, transpose=0.5, rasp=0.06, voice="kal16"), -12, 0.25, hold=0.68, wide=True),
        Layer(Air(1500, q=1.5), -14, 0.15),
        Layer(Rumble(2600), -22, 0.3, attack=0.1, hold=0.5, wide=True),
    ]),
}
