"""Three loops. A score has a line for each bar of four beats: its chord, then its melody as note:beats ("-" rests)."""

from synth import Track, band, bass, celesta, guitar, kalimba, marimba, pad, piano, pop, puff, rng, room

# The bass note, its fifth, and the voicing.
CHORDS = {
    "C": ("C2", "G2", "G3 C4 E4 G4"),
    "Cmaj7": ("C2", "G2", "G3 B3 E4 G4"),
    "C/E": ("E2", "G2", "G3 C4 D4 G4"),
    "Dm7": ("D2", "A2", "A3 C4 D4 F4"),
    "Em7": ("E2", "B2", "G3 B3 D4 G4"),
    "F": ("F2", "C3", "A3 C4 F4 A4"),
    "Fmaj7": ("F2", "C3", "A3 C4 E4 A4"),
    "G": ("G2", "D3", "G3 B3 D4 G4"),
    "Gsus": ("G2", "D3", "G3 C4 D4 G4"),
    "Am7": ("A2", "E2", "G3 C4 E4 A4"),
}

MENU = """
C      E5:1 G5:.5 A5:.5 G5:2
Em7    -:.5 E5:.5 D5:.5 E5:.5 B4:2
Fmaj7  A4:1 C5:.5 E5:.5 A5:1 G5:1
Gsus   D5:3 -:1
C      E5:1 G5:.5 A5:.5 G5:1 C6:1
Am7    -:.5 A5:.5 G5:.5 E5:.5 C5:2
Dm7    D5:1 F5:.5 E5:.5 D5:1 A4:1
G      B4:1.5 C5:.5 D5:2
C      E5:1 G5:.5 A5:.5 G5:2
Em7    -:.5 E5:.5 G5:.5 B5:.5 G5:2
Fmaj7  A5:1 G5:.5 E5:.5 C5:1 E5:1
C/E    G5:3 -:1
Dm7    F5:1 E5:.5 D5:.5 A5:2
G      G5:1 D5:1 E5:1 D5:1
C      C5:4
Cmaj7  -:2.5 G4:.5 C5:.5 D5:.5
Am7    E5:1.5 C5:.5 A4:2
Em7    G5:1.5 E5:.5 B4:2
Fmaj7  A5:1.5 G5:.5 E5:1 C5:1
C/E    D5:1 E5:1 G5:2
Dm7    A5:1.5 F5:.5 D5:2
Am7    C6:1.5 A5:.5 E5:2
Fmaj7  F5:1 A5:1 G5:1 E5:1
Gsus   D5:3 C5:.5 D5:.5
"""

# Sparse, because people talk over it.
SESSION = """
Cmaj7  -:2 G5:1 E5:1
Fmaj7  A5:4
Am7    -:2 E5:1 C5:1
Gsus   D5:4
Cmaj7  -:4
Em7    -:1 G5:1 B5:2
Fmaj7  A5:2 E5:2
Gsus   -:4
Dm7    -:2 F5:1 A5:1
Am7    G5:2 E5:2
Fmaj7  -:4
C/E    -:1 C5:1 D5:1 G5:1
Fmaj7  E5:4
Em7    -:4
Dm7    -:2 A5:1 F5:1
Gsus   G5:4
Am7    -:4
Fmaj7  -:1 C6:1 A5:2
Dm7    -:2 E5:1 F5:1
Gsus   D5:4
"""

SUMMARY = """
C      C5:.5 E5:.5 G5:1 G5:.5 A5:.5 G5:1
F      A5:.5 C6:.5 A5:1 F5:2
C/E    G5:.5 E5:.5 C5:1 E5:.5 G5:.5 E5:1
G      D5:2 -:1 G4:1
C      C5:.5 E5:.5 G5:1 G5:.5 A5:.5 C6:1
F      D6:.5 C6:.5 A5:1 F5:1 A5:1
G      G5:1 E5:.5 D5:1 E5:.5 D5:1
C      C5:2 -:2
F      -:.5 A5:.5 A5:.5 G5:.5 A5:1 C6:1
Em7    -:.5 G5:.5 G5:.5 E5:.5 G5:1 B5:1
Dm7    -:.5 F5:.5 F5:.5 E5:.5 D5:1 A5:1
Am7    G5:1 E5:1 C5:2
F      -:.5 A5:.5 A5:.5 G5:.5 A5:1 C6:1
C/E    D6:1 C6:1 G5:2
Dm7    F5:.5 A5:.5 F5:1 E5:1 C5:1
G      D5:1.5 B4:.5 G4:2
"""


class Bar:
    """One bar of a piece under way. Its notes are played slightly unevenly, as by hand."""

    def __init__(self, track, number, beat, line):
        chord, *self.melody = line.split()
        self.root, self.fifth, self.chord = CHORDS[chord]
        self.voicing = self.chord.split()
        self.track, self.number, self.beat = track, number, beat

    def play(self, at, sound, gain, pan=0.0):
        time = (self.number * 4 + at) * self.beat + rng.uniform(0, 0.012)
        self.track.add(time, sound, gain * rng.uniform(0.85, 1), pan)

    def sing(self, instrument, ring, gain, pan=0.15):
        at = 0
        for note, beats in (item.split(":") for item in self.melody):
            if note != "-":
                self.play(at, instrument(note, ring + float(beats) * self.beat), gain, pan)
            at += float(beats)
        assert at == 4, f"bar {self.number + 1} has {at} beats"

    def strum(self, at, instrument, ring, gain, spread):
        for i, note in enumerate(self.voicing):
            self.play(at + i * spread, instrument(note, ring), gain, -0.45 + 0.15 * i)

    def shake(self, gain):
        for eighth in range(8):
            self.play(eighth / 2, puff(0.09, 4000, 8000, 0.015), gain * (1 if eighth % 2 else 0.5), 0.5)


def perform(score, tempo, arrange, reverb):
    lines = score.strip().splitlines()
    track = Track(len(lines) * 4 * 60 / tempo)
    for number, line in enumerate(lines):
        arrange(Bar(track, number, 60 / tempo, line))
    return band(room(track.signal, 2.2, reverb, loop=True), 45, 9000)


def menu(bar):
    is_bridge = bar.number >= 16
    bar.sing(piano if is_bridge else kalimba, 1.0, 0.5 if is_bridge else 0.7)
    bar.play(0, bass(bar.root, 2), 0.4)
    bar.play(2.5, bass(bar.fifth, 1.1), 0.25)
    for eighth, string in enumerate([0, 2, 1, 3, 0, 2, 3, 1]):
        bar.play(eighth / 2, guitar(bar.voicing[string], 1.6), 0.2 if eighth % 2 else 0.28, -0.45)
    bar.play(-0.5, pad(bar.chord, bar.beat * 5.5), 0.2 if is_bridge else 0.11)
    if 8 <= bar.number < 16:
        bar.sing(celesta, 1.2, 0.16, 0.6)
    if 4 <= bar.number < 22:
        bar.shake(0.016)


def session(bar):
    bar.sing(kalimba, 1.2, 0.28)
    bar.play(0, bass(bar.root, 3.6), 0.3)
    bar.strum(0, piano, 3.6, 0.17, 0.06)
    bar.play(2.5, piano(bar.voicing[2], 2), 0.1, 0.3)
    bar.play(-0.75, pad(bar.chord, bar.beat * 6), 0.24)


def summary(bar):
    bar.sing(marimba, 0.45, 0.75)
    if bar.number >= 8:
        bar.sing(celesta, 0.6, 0.2, 0.6)
    for at, note in [(0, bar.root), (1.5, bar.root), (2, bar.fifth)]:
        bar.play(at, bass(note, 0.8), 0.4)
    for at, gain in [(0, 0.12), (1, 0.17), (2.5, 0.14), (3, 0.17)]:
        bar.strum(at, guitar, 0.9, gain, 0.025)
    for at in (1, 3):
        bar.play(at, pop("G4", "C4", 0.07), 0.12, 0.3)
    bar.play(-0.5, pad(bar.chord, bar.beat * 5.5), 0.08)
    bar.shake(0.022)


LOOPS = {
    "menu": (-25, lambda: perform(MENU, 90, menu, 0.33)),
    "session": (-30, lambda: perform(SESSION, 64, session, 0.45)),
    "session-summary": (-26, lambda: perform(SUMMARY, 100, summary, 0.22)),
}
