"""Rooftop Rumble: swung street funk in G Dorian, for slap bass, clavinet, horns and saxophone."""

from studio.notation import Beat, Figure, SecondVoice, Tune, every
from studio.song import BOOTH, STAGE, Part, Section, Song, kit

STANDARD_KIT, ROOM_KIT = 0, 8

PARTS = {
    "brass":  Part(61,   0, f"highpass 180 treble 3 {STAGE}", pan=-0.15, gate=0.85),
    "sax":    Part(65,  -1, f"highpass 180 {STAGE}", pan=0.2, gate=0.94, vibrato=35),
    "organ":  Part(17,  -1, f"highpass 200 {STAGE}", pan=0.1, gate=0.85),
    "stabs":  Part(61,  -5, f"highpass 250 {STAGE}", pan=-0.4, lowest="F4", gate=0.7),
    "clav":   Part(7,   -7, f"highpass 200 phaser 0.8 0.8 3 0.4 0.5 -t {BOOTH}", pan=-0.65, lowest="F3", gate=0.6),
    "guitar": Part(27,  -9, f"highpass 350 treble 4 {BOOTH}", pan=0.7, lowest="D4", gate=0.45),
    "piano":  Part(4,   -6, f"highpass 150 tremolo 4.1 25 {STAGE}", pan=0.3, lowest="A3"),
    "bass":   Part(36,  -1, "highpass 42 equalizer 110 1q 4", lowest="E1", gate=0.8),
    "kick":   kit(ROOM_KIT,      -4, "highpass 45 equalizer 3000 1q 5"),
    "snare":  kit(ROOM_KIT,      -3, f"highpass 90 treble 2 {BOOTH}"),
    "hats":   kit(STANDARD_KIT, -11, "highpass 500"),
    "congas": kit(STANDARD_KIT, -12, f"highpass 120 {BOOTH}"),
    "crash":  kit(STANDARD_KIT, -10, f"highpass 400 {BOOTH}"),
}

HEAD_CHORDS = "Gm7 | C7 | Gm7 | C7 | Gm7 | C7 | Ebmaj7 | D7"
CALL = "G4:2 Bb4:1 C5 - D5:2 F5:1 -:2 D5 G5:3 F5:1"
HEAD = f"""{CALL} | E5:2 -:1 C5 -:2 D5:4 -:6 | {CALL} | G5:2 -:1 Bb5 -:2 A5 G5 E5:1 D5 C5:2 - |
           {CALL} | E5:2 -:1 C5 -:2 Bb4 C5:4 -:2 D5 | G5:3 G5 Bb5:2 G5:3 F5 Eb5:2 | D5:3 F#5 A5:2 C6 -:6"""

BRIDGE_CHORDS = "Cm7 | F7 | Bbmaj7 | Ebmaj7 | Cm7 | Dm7 | Ebmaj7 | D7"
BRIDGE = """-:2 G4 Bb4 C5 Eb5:6 D5:2 | C5:6 A4:2 F4:4 A4:2 C5 | D5:3 F5 D5:2 A4:8 | ~:2 Bb4 D5 Eb5 G5:8 |
            -:2 G5 F5 Eb5 C5:4 Bb4:2 C5 | D5:3 F5 A5:6 F5:4 | G5:3 F5 D5:2 Bb4:3 C5 D5:2 | F#5:8 D5:2 C5 A4 F#4"""

SOLO = """-:2 D5:1 F5 G5:2 -:1 G5 Bb5 G5 F5 D5 F5:2 G5 | -:1 C5 Db5 D5 F5 D5 C5 Bb4 G4:3 Bb4:1 G4:2 - |
          -:2 E5:1 G5 Bb5:2 G5:1 Bb5 C6:3 Bb5:1 G5:2 E5 | G5:1 A5 G5 E5 C5:2 D5:1 E5 G5:4 -:2 A5 |
          Bb5:1 G5 D5 Bb5 G5 D5 Bb5 G5 C6 G5 D5 C6 G5 D5 Db6:2 | D6:6 C6:1 Bb5 G5:2 F5:1 G5 Bb5:2 G5 |
          Bb5:3 G5 Eb5:2 D6:3 Bb5 G5:2 | A5:1 C6 A5 F#5 D5 F#5 A5 C6 D6:4 -"""

POCKET = {
    "kick": Beat("K..k ..k. ..K. .... | K..k ..k. ..K. .k.."),
    "snare": Beat(".... S..g .g.. S..g | .g.. S..g .g.. S.g.", fill=".g.. S..g Ss.s TtMf"),
    "hats": Beat("Hhhh Hhhh Hhhh Hho. | Hhhh Hho. Hhhh Hhhh"),
    "crash": every(8, "X... .... .... ...."),
    "bass": Figure("R-.r O.r. .rS- O.fs | R-.r O.r. .fO- s-f-"),
    "clav": Figure("X.1x .1X. 1.x1 .x1."),
}
PARTY = {
    **POCKET,
    "guitar": Figure("..Xx ..X. xxX. .xX."),
    "congas": Beat("b..a A.aa b.bb A..a"),
}
GLIDE = {
    **POCKET,
    "hats": Beat("R.rr R.r. R.rr R.r."),
    "bass": Figure("R--r ..f- O-.o f-t-"),
    "clav": None,
    "piano": Figure("X--- --x- ---- x-x."),
    "guitar": Figure(".... X... .... X..x"),
}

SONG = Song(tempo=122, swing=0.14, parts=PARTS, form=[
    Section("Gm7 | C7 | Gm7 | D7", PARTY, stabs=Figure("X-.. .... .... ..x. | .... .... ...x .X-.")),
    Section(HEAD_CHORDS, POCKET, brass=Tune(HEAD), sax=Tune(HEAD, -12)),
    Section(BRIDGE_CHORDS, GLIDE, force=0.93, sax=Tune(BRIDGE)),
    Section("Gm7 | Gm7 | C7 | C7 | Gm7 | Gm7 | Ebmaj7 | D7", PARTY, force=0.96, organ=Tune(SOLO),
            stabs=Figure(".... .... .... .... | .... .... ...x .X-.")),
    # Bass and drums alone, answered by the horns.
    Section("Gm7 | Gm7 | Ebmaj7 | D7", PARTY, clav=None, guitar=None,
            bass=Figure("R.rO .rsO r.rF sOfs | R.rO .rsO .... tfsO | R.rO .rfO r.rF .Of. | R.rO .rsO R-.. ...."),
            stabs=Figure("X-.. .... .... .... | .... .... X.X. .... | X-.x -.X- .... .... | X-.x -.X- X-.. ....")),
    Section(HEAD_CHORDS, PARTY, brass=Tune(HEAD), sax=SecondVoice(HEAD), piano=Figure("x--- --x- .... ...."),
            crash=every(4, "X... .... .... ....")),
])
