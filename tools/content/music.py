#!/usr/bin/env python3
"""Plays the two music loops into assets/sounds/music."""

from functools import cache

from synth import air, bass, bell, glide, keys, knock, looped, mallet, mix, pluck, room, run, save

# A bar is its bass notes, its chord, and a melody of eight quavers in which "." is a rest.
LOUNGE = [
    ("C2 G2", "E4 G4 B4", "E5 . G5 . . B5 A5 G5"), ("A2 E2", "E4 G4 C5", "E5 . . . C5 D5 E5 ."),
    ("D2 A2", "F4 A4 C5", "F5 . A5 . . C6 B5 A5"), ("G2 D2", "F4 A4 B4", "G5 . . . D5 . . ."),
    ("E2 B2", "D4 G4 B4", "G5 . B5 . . D6 C6 B5"), ("A2 E2", "C#4 G4 A4", "A5 . . E5 . G5 . ."),
    ("D2 A2", "F4 A4 C5", "F5 . E5 D5 . A5 . F5"), ("G2 D2", "F4 G4 B4", "E5 . D5 . . . . ."),
    ("F2 C3", "E4 A4 C5", "A5 . . C6 . . E6 ."), ("F2 C3", "D4 Ab4 C5", "D6 . C6 . Ab5 . . ."),
    ("E2 B2", "D4 G4 B4", "G5 . . B5 . . D6 ."), ("A2 E2", "E4 G4 C5", "C6 . B5 . A5 . . ."),
    ("D2 A2", "F4 A4 C5", ". F5 A5 C6 . A5 F5 ."), ("G2 D2", "F4 A4 B4", "E5 . G5 . D5 . . ."),
    ("C2 G2", "E4 G4 B4", "C5 . . . . . . ."), ("G2 D2", "F4 A4 D5", ". . . . . G4 C5 D5"),
]
PROWL = [
    ("A2 C3 E3 C3", "A3 C4 E4", "A4 . . C5 . . E5 Eb5"), ("A2 C3 E3 Eb3", "A3 C4 F#4", "D5 . C5 . A4 . . ."),
    ("D2 F2 A2 F2", "A3 D4 F4", "D5 . . F5 . . A5 G#5"), ("A2 C3 E3 C3", "A3 C4 E4", "E5 . C5 . A4 . . ."),
    ("F2 A2 C3 A2", "A3 C4 Eb4", "C5 . Eb5 . F5 . Eb5 C5"), ("E2 G#2 B2 G#2", "G#3 D4 E4", "B4 . D5 . E5 . . ."),
    ("A2 G2 F2 E2", "A3 C4 E4", "A5 . G5 E5 . D5 C5 ."), ("E2 F#2 G2 G#2", "G#3 D4 E4", "B4 . . . E4 . G#4 ."),
]

KICK = glide(120, 48, 0.16)
SHAKER = air(5200, 5000, 0.06, 0.2)
RIM = knock(1100, 0.04)


@cache
def played(instrument, notes, seconds):
    return run(instrument, notes, 0, seconds)


def arrange(bars, beats_per_minute, swing, lead, backing, chord_quavers, chord_seconds, rim_quavers):
    beat = 60 / beats_per_minute
    rhythm, tune = [], []
    for index, (roots, chord, melody) in enumerate(bars):
        def at(quaver, bar=index):
            return (bar * 4 + quaver // 2 + quaver % 2 * swing) * beat

        steps = roots.split()
        for step, root in enumerate(steps):
            rhythm.append((at(step * 8 // len(steps)), played(bass, root, beat * 3.6 / len(steps)), 0.6))
        rhythm += [(at(quaver), KICK, 0.35) for quaver in (0, 4)]
        rhythm += [(at(quaver), SHAKER, 0.07 if quaver % 2 else 0.04) for quaver in range(8)]
        rhythm += [(at(quaver), RIM, 0.09) for quaver in rim_quavers[index % 2]]
        tune += [(at(quaver), played(backing, chord, chord_seconds), 0.13) for quaver in chord_quavers]
        tune += [(at(quaver), played(lead, note, beat * 1.8), 0.3)
                 for quaver, note in enumerate(melody.split()) if note != "."]
    return looped(mix((0, mix(*rhythm), 1), (0, room(mix(*tune), 0.3), 1)), len(bars) * 4 * beat)


if __name__ == "__main__":
    save("music/default", arrange(LOUNGE, 96, 0.54, bell, keys, (0, 3, 6), 0.9, [(0, 3, 6), (2, 5)]), 0.42)
    save("music/raid", arrange(PROWL, 120, 0.64, mallet, pluck, (2, 6), 0.25, [(2, 6), (2, 6, 7)]), 0.45)
