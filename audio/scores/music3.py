"""Thunder Throne: a galloping war march in C minor and 12/8, for orchestra, choir and taiko."""

from studio.notation import Beat, Figure, SecondVoice, Tune, every
from studio.song import HALL, STAGE, Part, Section, Song, kit

STANDARD_KIT, ORCHESTRA_KIT = 0, 48
SILENT_BAR = "... ... ... ..."
EVEN = "compand 0.02,0.2 6:-90,-90,-45,-45,0,-30"  # A bowed note swells far above a short one.

PARTS = {
    "horns":     Part(60,   0, f"highpass 120 treble 6 1800 {STAGE}", pan=-0.25, gate=0.96),
    "trumpets":  Part(56,  -1, f"highpass 200 {HALL}", pan=0.25, vibrato=20),
    "violins":   Part(48,   0, f"highpass 250 treble 3 {HALL}", pan=-0.3, stack=(0, 12), gate=1),
    "flute":     Part(77,  -1, f"highpass 250 {HALL}", pan=0.1, gate=0.98),
    "trombones": Part(61,  -6, f"highpass 100 {STAGE}", pan=0.45, lowest="Eb3", gate=0.75),
    "ostinato":  Part(48,  -5, f"highpass 120 treble 4 {STAGE}", pan=0.5, lowest="G3", gate=0.65),
    "plucks":    Part(45,  -8, f"highpass 120 treble 4 {STAGE}", pan=-0.5, lowest="G3"),
    "harp":      Part(46,  -8, f"highpass 150 {HALL}", pan=-0.6, lowest="C4", gate=1),
    "choir":     Part(52,  -6, f"highpass 180 {HALL}", lowest="C4", gate=1),
    "basses":    Part(43,  -3, f"{EVEN} {STAGE}", lowest="F1", stack=(0, 12), gate=0.8),
    "timpani":   Part(47,  -6, STAGE, pan=-0.2, lowest="F2", gate=1),
    "taiko":     Part(116, -3, f"equalizer 1500 0.7q 8 {STAGE}", gate=1),
    "snare":     kit(ORCHESTRA_KIT,  -7, f"highpass 150 treble 3 {STAGE}"),
    "jingles":   kit(STANDARD_KIT,  -15, f"highpass 800 {STAGE}"),
    "cymbals":   kit(STANDARD_KIT,   -9, f"highpass 300 {HALL}"),
}

THEME_CHORDS = "Cm | Cm | Ab | Bb | Cm | Db | Fm | G"
THEME = """C4:5 G3:1 C4:2 D4:1 Eb4:2 F4:1 | G4:9 F4:1 Eb4 D4 | Eb4:5 C4:1 Ab4:3 G4:2 Eb4:1 | F4:9 Bb3:3 |
           C4:5 G3:1 C4:2 Eb4:1 G4:2 Bb4:1 | Ab4:6 F4:3 Db4 | C5:5 Bb4:1 Ab4:2 G4:1 F4:2 Ab4:1 | G4:6 D4:3 B3"""

SOARING_CHORDS = "Ab | Eb | Fm | Cm | Db | Ab | Gsus4 | G"
SOARING = """C5:6 Eb5:3 C5 | Bb4:9 G4:3 | Ab4:3 C5 F5:4 Eb5:1 D5 | Eb5:6 C5:3 G4 |
             F4:3 Ab4 Db5:4 Eb5:1 F5 | Eb5:6 Ab5:3 Eb5 | D5:6 C5 | B4:6 D5:2 B4:1 G4:3"""

LAMENT = """C5:2 Eb5:1 F5:9 | Ab5:2 G5:1 F5:3 C5:6 | Db5:2 F5:1 Ab5:6 Bb5:3 | G5:9 -:3 |
            F5:2 Ab5:1 C6:6 Bb5:2 Ab5:1 | F5:6 Db5:3 F5 | G5:6 D5:3 C5 | B4:9 -:3"""

GALLOP = {
    "taiko": Tune("G3:2 G4:1 G4:2 G4:1 G3:2 G4:1 C4 G4 G4 | G3:2 G4:1 G4:2 G3:1 G3:3 C4:1 C4 C4"),
    "basses": Figure("R-r R-r R-r R-f"),
    "ostinato": Figure("121 321 421 323"),
    "plucks": Figure("121 321 421 323"),
    "timpani": Figure("R-- ... ... ... | R-- ... ... ..r", fill="R-- r-r rrr RRR"),
    "cymbals": every(8, "X.. ... ... ...", SILENT_BAR),
}
MARCH = {
    **GALLOP,
    "snare": Beat("s.g S.g sgg S.g | s.g S.g sgs Sss", fill="Sgg Sgg sss SSS"),
    "jingles": Beat("j.j J.j j.j J.j"),
    "trombones": Figure("X-. ..x X-. ... | X-. ..x X-x X-."),
    "cymbals": every(4, "X.. ... ... ...", SILENT_BAR),
}
CHOIR = Figure("X-- --- --- ---")
HARP = Figure("123 456 765 432")

SONG = Song(tempo=142, beat_steps=3, parts=PARTS, form=[
    Section("Cm | Cm | Db | G", MARCH),
    Section(THEME_CHORDS, GALLOP, force=0.94, horns=Tune(THEME), jingles=MARCH["jingles"]),
    Section(THEME_CHORDS, MARCH, horns=Tune(THEME), trumpets=Tune(THEME, 12), choir=CHOIR),
    Section(SOARING_CHORDS, GALLOP, force=0.94, violins=Tune(SOARING), choir=CHOIR, harp=HARP,
            basses=Figure("R-- --r R-- f--"), snare=Beat("... ..g S.. .gg")),
    # A lone bamboo flute over the drums: the breath before the last charge.
    Section("Fm | Fm | Db | Eb | Fm | Bbm | Gsus4 | G", GALLOP, force=0.85, flute=Tune(LAMENT), harp=HARP,
            ostinato=Figure("x-- --- --- ---"), plucks=None, basses=Figure("R-- --- r-- --r"),
            snare=Beat(SILENT_BAR, fill="ggg ggg sss SSS")),
    Section(SOARING_CHORDS, MARCH, violins=Tune(SOARING), trumpets=Tune(SOARING),
            horns=SecondVoice(SOARING, -12), choir=CHOIR),
])
