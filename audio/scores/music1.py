"""Open Sky: a hard-rock anthem in E minor, for two rhythm guitars, lead guitar and organ."""

from studio.notation import Beat, Figure, SecondVoice, Tune, every
from studio.song import BOOTH, HALL, STAGE, Part, Section, Song, kit

POWER_KIT = 16
AMP = "highpass 95 equalizer 450 1q -3 lowpass 6500"
SOLO_AMP = f"highpass 200 equalizer 750 0.8q 6 equalizer 3300 0.9q -9 lowpass 6500 echo 1 0.8 274 0.22 549 0.1 {STAGE}"

PARTS = {
    "lead":    Part(29,   0, SOLO_AMP, gate=0.98, vibrato=60),
    "shine":   Part(81,  -6, f"highpass 300 lowpass 8000 {STAGE}", pan=-0.15, vibrato=40),
    "twin":    Part(30,  -5, SOLO_AMP, pan=0.35, gate=0.98, vibrato=50),
    "left":    Part(30,  -5, f"{AMP} {BOOTH}", pan=-0.85, lowest="E2", stack=(0, 7, 12), gate=0.8),
    "right":   Part(29,  -5, f"{AMP} {BOOTH}", pan=0.85, lowest="E2", stack=(0, 7), gate=0.8),
    "organ":   Part(18,  -9, f"highpass 200 {STAGE}", pan=-0.35, lowest="G3"),
    "strings": Part(48,  -8, f"highpass 250 {HALL}", pan=0.2, lowest="D4", gate=1),
    "bass":    Part(34,  -2, "equalizer 900 1q 4", lowest="E1", gate=0.85),
    "kick":    kit(POWER_KIT,  -4, "equalizer 3500 1q 4 equalizer 350 1q -4"),
    "snare":   kit(POWER_KIT,  -3, f"highpass 70 treble 2 {BOOTH}"),
    "hats":    kit(POWER_KIT, -12, "highpass 400"),
    "crash":   kit(POWER_KIT,  -9, f"highpass 300 {BOOTH}"),
}

RIFF = """E2:2 E2:1 E2 G2:2 E2:1 E2 A2:2 E2:1 E2 B2:2 D3 | E2:2 E2:1 E2 G2:2 E2:1 E2 D3:3 A2 G2:2 |
          E2:2 E2:1 E2 G2:2 E2:1 E2 A2:2 E2:1 E2 B2:2 D3 | C3:3 C3 C3:2 D3:3 D3 D3:2"""

VERSE_CHORDS = "Em | Em | C | D | Em | G | Am | B"
VERSE = """B4:3 E5 F#5:2 G5:6 F#5:2 | E5:3 D5 B4:10 | -:2 C5 E5 G5 A5:3 G5 E5:2 | F#5:6 D5 A4:4 |
           B4:3 E5 F#5:2 G5:6 A5:2 | B5:3 A5 G5:2 D5:8 | C5:2 E5 A5:4 G5:3 F#5 E5:2 | F#5:8 D#5:4 B4"""

LIFT = "A4:3 C5 E5:10 | B4:3 D5 F#5:10 | C5:3 E5 G5:10 | A5:4 F#5:2 D5 E5 F#5 G5 A5"

HOOK = "B5:6 G5 E5:4 | A5:6 F#5 D5:2 F#5 | G5:3 A5 B5:2 D6:4 B5:2 A5 | G5:12 E5:2 G5"
CHORUS = f"{HOOK} | A5:6 C6 B5:2 A5 | F#5:4 A5 D6:6 C6:2 | B5:16 | ~:4 -:2 B4 D#5 F#5 G5 A5"
LAST_CHORUS = f"{HOOK} | A5:6 C6 E6:4 | D#6:6 B5 F#5:2 D#6 | E6:16 | ~:8 -"

SOLO = """-:4 E4:2 A4 C5:6 B4:2 | G4:6 B4:2 E5:8 | -:2 F5 E5 C5 A4:4 C5:2 F5 | E5:6 D5:1 E5 G5:8 |
          A5:1 E5 C5 E5 A5 E5 C5 E5 B5 E5 C5 E5 C6 B5 A5 E5 | G5 E5 B4 E5 G5 E5 B4 E5 A5 E5 B4 E5 B5 A5 G5 E5 |
          C5 D5 E5 G5 E5 F#5 G5 A5 G5 A5 B5 C6 E6:4 | D#6:6 B5:2 F#5:8"""
TURN = "E5:3 E5 G5:2 -:8 | F#5:3 F#5 A5:2 -:8 | G5:3 G5 C6:2 B5:3 A5 G5:2 | F#5:12 -:4"


def guitars(figure, bass):
    return {"left": Figure(figure), "right": Figure(figure), "bass": Figure(bass)}


CHUG = guitars("R-rr r.rr R-rr r.rr", bass="R-r- r-r- R-r- r-o-")
RINGING = guitars("R--- --R- ---- R-r-", bass="R-r- r-R- r-r- o-f-")
PUSHES = guitars("R--R --R- ---- r-r-", bass="R--R --R- r-r- r-r-")
STOPS = "R--R --R- .... .... | R--R --R- .... .... | R--R --R- R--R --R- | R--- ---- ---- rrrr"

BACKBEAT = ".... S... .... S... | .... S... .... S..g"
ROCK = {
    "kick": Beat("K... ..k. K.k. .... | K... ..k. K..k ..k."),
    "snare": Beat(BACKBEAT, fill=".... S... Ss.s TtMf"),
    "hats": Beat("H.h. H.h. H.h. H.h. | H.h. H.h. H.h. H.o."),
    "crash": every(8, "X... .... .... ...."),
}
FULL_TILT = {
    "kick": Beat("K.kk ..k. K.kk ..k."),
    "snare": Beat(BACKBEAT, fill="S.ss S.ss TtTt MmFf"),
    "hats": Beat("R.r. R.r. R.r. R.r."),
    "crash": Beat("X... .... .... .... | .... .... .... .... | Y... .... .... .... | .... .... .... ...."),
}
PADS = {"strings": Figure("x--- ---- ---- ----"), "organ": Figure("X--- --x- ---- x---")}

SONG = Song(tempo=164, parts=PARTS, form=[
    Section("Em | Em | Em | C D", ROCK, left=Tune(RIFF), right=Tune(RIFF), bass=Tune(RIFF, -12),
            kick=Beat("K.kk ..kk K.kk ..k.", fill="K..K ..K. K..K ..K.")),
    Section(VERSE_CHORDS, ROCK, CHUG, force=0.9, lead=Tune(VERSE)),
    Section(VERSE_CHORDS, ROCK, CHUG, force=0.94, lead=Tune(VERSE), twin=SecondVoice(VERSE),
            organ=Figure("x--- ---- ..x- ..x-")),
    Section("Am | Bm | C | D", PUSHES, PADS, lead=Tune(LIFT), kick=Beat("K..K ..K. .... k.k."),
            snare=Beat(".... .... S.f. S.ff", fill="g.g. gggg ssss SSSS"), crash=Beat("x... .... .... ....")),
    Section("C | D | G | Em | Am | D | Bsus4 | B", FULL_TILT, RINGING, PADS,
            lead=Tune(CHORUS), shine=Tune(CHORUS, -12)),
    Section("C | D | G | Em | Am | B | Em | Em", FULL_TILT, RINGING, PADS,
            lead=Tune(LAST_CHORUS), shine=Tune(LAST_CHORUS, -12), twin=SecondVoice(LAST_CHORUS)),
    # The band drops to half time under the solo, and comes back for its fast half.
    Section("Am | Em | F | C | Am | Em | C | B", ROCK, force=0.9, lead=Tune(SOLO), strings=PADS["strings"],
            **guitars("|".join(["r--- ---- ---- ----"] * 4 + ["R-rr r.rr R-rr r.rr"] * 4), "R--- --r- --r- f-o-"),
            snare=Beat("|".join([".... .... S... ...."] * 4 + [BACKBEAT] * 2), fill=".... S... SsSs TtMf")),
    Section("C | D | C | B", guitars(STOPS, STOPS), lead=Tune(TURN), twin=SecondVoice(TURN),
            kick=Beat("K..K ..K. .... ....", fill="K... K... K... K..."),
            snare=Beat(".... .... TtMm Ff.. | .... .... SsTt Mf.. | .... .... S..S ..S. | s.ss s.ss SsTt MmFf"),
            crash=Beat("X... ..y. .... ....", fill="X... .... .... ....")),
])
