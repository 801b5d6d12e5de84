"""Neon Updraft: four-on-the-floor electro in F sharp minor, all synthesisers and drum machine."""

from studio.notation import Beat, Figure, SecondVoice, Tune, every
from studio.song import BOOTH, HALL, STAGE, Part, Section, Song, kit

STANDARD_KIT, ELECTRONIC_KIT, MACHINE_KIT = 0, 24, 25
DOTTED_ECHO = "echo 1 0.8 326 0.28 652 0.12"

PARTS = {
    "saw":    Part(81,   0, f"highpass 220 {DOTTED_ECHO} {STAGE}", vibrato=45),
    "square": Part(80,  -2, f"highpass 220 lowpass 7000 {DOTTED_ECHO} {STAGE}", pan=0.15, gate=0.8, vibrato=45),
    "second": Part(62,  -6, f"highpass 220 {STAGE}", pan=-0.35),
    "bell":   Part(11,  -3, f"{DOTTED_ECHO} {HALL}", stack=(0, 12), gate=1),
    "arp":    Part(81,  -9, f"highpass 350 lowpass 4500 {DOTTED_ECHO}", pan=0.6, lowest="A3", gate=0.5),
    "stabs":  Part(90,  -6, f"highpass 250 {STAGE}", pan=-0.5, lowest="C#4", gate=0.7),
    "pad":    Part(50,  -7, f"highpass 180 {HALL}", lowest="F#3", stack=(0, 12), gate=1, pump=True),
    "bass":   Part(38,  -1, "bass 2 90", lowest="E1", gate=0.75),
    "kick":   kit(ELECTRONIC_KIT,  -2, "bass 3 70 equalizer 3500 1q 3"),
    "snare":  kit(ELECTRONIC_KIT,  -5, f"highpass 90 {STAGE}"),
    "clap":   kit(MACHINE_KIT,     -8, f"highpass 300 {STAGE}"),
    "hats":   kit(MACHINE_KIT,    -11, "highpass 600"),
    "crash":  kit(STANDARD_KIT,   -10, f"highpass 400 {BOOTH}"),
}

THEME_CHORDS = "F#m | F#m | D | E | F#m | A | Bm | C#m"
THEME = """C#5:3 F#5 C#5:2 A5:3 G#5 E5:2 | F#5:6 -:2 C#5 E5 F#5 G#5 | A5:3 F#5 D5:2 C#6:3 B5 A5:2 | G#5:6 E5 B4:4 |
           C#5:3 F#5 C#5:2 A5:3 G#5 F#5:2 | E5:6 -:2 A4 C#5 E5 A5 | B5:3 A5 F#5:2 D5:3 E5 F#5:2 | G#5:8 E5:4 C#5"""

DRIFT = """F#4:6 A4 C#5:4 | B4:6 G#4 E4:4 | D4:6 F#4 A4:4 | C#5:12 -:4 |
           F#4:6 A4 E5:4 | C#5:6 B4 G#4:4 | A4:4 B4 D5 F#5 | E#5:12 -:4"""

HOOK = """-:2 F#5 F#5 A5 B5:4 A5:2 F#5 | G#5:3 B5 G#5:2 E5:8 | -:2 E5 E5 G#5 A5:4 B5:2 C#6 | D6:3 C#6 A5:2 F#5:8 |
          -:2 F#5 F#5 A5 B5:4 C#6:2 D6"""
CHORUS = f"{HOOK} | C#6:3 B5 G#5:2 E#5:4 G#5 | A5:6 G#5:2 F#5:8 | ~:4 -:2 C#5 E5 F#5 E5 C#5"
LAST_CHORUS = f"{HOOK} | E6:3 D6 B5:2 G#5:4 B5 | A5:6 B5:2 D6:8 | C#6:12 -:4"

FLOOR = {
    "kick": Beat("K... K... K... K...", fill="K... K... K... k.k."),
    "clap": Beat(".... C... .... C... | .... C... .... C..c"),
    "hats": Beat("h.Oh h.O. h.Oh h.Oh"),
    "crash": every(8, "X... .... .... ...."),
    "bass": Figure("r.Rr r.Or r.Rr r.Or", fill="r.Rr r.Or R-f- O-f-"),
    "arp": Figure("1345 3456 4531 4323"),
}
PEAK = {
    **FLOOR,
    "snare": Beat(".... S... .... S...", fill=".... S..s S.tt MmFf"),
    "crash": every(4, "X... .... .... ...."),
    "bass": Figure("r-O- r-O- r-O- r-Oo"),
    "pad": Figure("X--- ---- ---- ----"),
    "stabs": Figure("X-.x -.x- ..x- .x-."),
}

SONG = Song(tempo=138, parts=PARTS, form=[
    Section("F#m | F#m | D | E", FLOOR, stabs=PEAK["stabs"], snare=Beat("." * 16, fill=".... .... s.ss SsSS")),
    Section(THEME_CHORDS, FLOOR, force=0.94, square=Tune(THEME), pad=Figure("x--- ---- ---- ----")),
    Section(THEME_CHORDS, FLOOR, saw=Tune(THEME), square=Tune(THEME, -12), snare=PEAK["snare"],
            stabs=Figure("..x- ..x- ..x- .x-.")),
    # The floor falls away under the bells, and a snare roll winds it up again.
    Section("Dmaj7 | C#m7 | Bm7 | F#m | Dmaj7 | C#m7 | Bm7 | C#7", force=0.95, bell=Tune(DRIFT),
            pad=PEAK["pad"], arp=Figure("1.35 .46. 5.31 .42."), crash=FLOOR["crash"],
            bass=Figure("R--- ---- --r- o---", fill="r.r. r.r. rrrr RRRR"), hats=Beat("h.hh H.h. h.hh H.h."),
            kick=Beat("|".join(["K... .... ..k. ...."] * 4 + ["K... K... K... K..."] * 4)),
            snare=Beat("|".join([".... .... s... ...."] * 6 + ["g.g. g.g. g.g. s.s.", "gggg ssss ssSS SSSS"]))),
    Section("Bm | E | A | D | Bm | C# | F#m | F#m", PEAK, saw=Tune(CHORUS)),
    Section("Bm | E | A | D | Bm | E | D | C#", PEAK, saw=Tune(LAST_CHORUS), second=SecondVoice(LAST_CHORUS),
            square=Tune(LAST_CHORUS, -12)),
])
