#!/usr/bin/env python3
"""Plays the sound effects into assets/sounds. All are in C major, so that they agree with the music and each other."""

from synth import air, bass, bell, glide, horn, keys, knock, looped, mallet, metal, mix, pluck, room, run, save, scatter

QUIET, SOFT, FULL = 0.22, 0.4, 0.6
HIGH_NOTES = "C7 D7 E7 G7 A7 G6 A6".split()


def glitter(count, seconds):
    return scatter(lambda chance: bell(chance.choice(HIGH_NOTES), 0.3), count, seconds)


def coins(count, seconds):
    return scatter(lambda chance: metal(chance.uniform(2300, 3600), 0.16), count, seconds)


def rattle(count, seconds, low, high):
    return scatter(lambda chance: knock(chance.uniform(low, high), 0.04), count, seconds)


def ticking(pitches, gap):
    return looped(mix(*[(index * gap, knock(pitch, 0.04), 1) for index, pitch in enumerate(pitches)]),
                  gap * len(pitches))


def fanfare():
    call = [(0, "G4 E4", 0.13), (0.14, "G4 E4", 0.13), (0.28, "G4 E4", 0.13), (0.42, "C5 G4 E4", 0.36),
            (0.8, "D5 B4 G4", 0.18), (1.0, "E5 C5 G4 C4", 0.95)]
    return mix(*[(start, run(horn, chord, 0, seconds), 1) for start, chord, seconds in call],
               (1.0, bass("C3", 0.9), 0.9), (1.0, glitter(9, 0.8), 0.25))


def interface():
    yield "click", mix((0, glide(620, 900, 0.07, 5), 1), (0, knock(1300, 0.02), 0.25)), SOFT
    yield "open", room(mix((0, air(500, 2400, 0.2), 0.25), (0.04, run(mallet, "G5 C6", 0.07, 0.25), 1))), SOFT
    yield "close", room(mix((0, air(2000, 450, 0.18), 0.25), (0.02, run(mallet, "G5 C5", 0.06, 0.2), 1))), 0.3
    yield "switch", mix((0, knock(800), 1), (0.05, knock(1200), 0.8)), SOFT
    yield "select", room(run(mallet, "E5 A5", 0.05, 0.22)), SOFT
    yield "tick", knock(1500, 0.03), QUIET
    yield "type", mallet("A5", 0.05), 0.12
    yield "pop", glide(320, 1100, 0.09, 3), SOFT
    yield "whoosh", air(350, 2600, 0.38, 0.55), 0.3
    yield "message", room(run(bell, "A5 E6", 0.09, 0.4)), SOFT
    yield "check", room(run(pluck, "G5 C6 E6", 0.05, 0.3)), SOFT
    yield "denied", run(bass, "E3 C3", 0.11, 0.16), SOFT
    yield "unlock", room(mix((0, knock(600), 1), (0.08, metal(1400), 0.6), (0.16, run(bell, "G5 C6 G6", 0.07, 0.6), 0.7))), FULL
    yield "buy", room(mix((0, knock(420), 0.9), (0.04, coins(4, 0.14), 0.5), (0.13, run(bell, "E6 C7", 0.07, 0.6), 0.8))), FULL
    yield "success", room(run(bell, "C5 E5 G5 C6", 0.085, 0.7)), FULL
    yield "fail", room(mix((0, run(keys, "G4 F4 Eb4", 0.17, 0.35), 1), (0.51, run(keys, "C4 C3", 0, 0.8), 0.8))), 0.5


def rewards():
    yield "coin", room(run(metal, "E7 A7", 0.055, 0.25), 0.12), 0.3
    yield "coins", room(coins(16, 0.75)), SOFT
    yield "count_loop", looped(mix(*[(step * 0.06, metal(("E7", "G7", "C7", "G7")[step % 4], 0.09), 1) for step in range(8)]), 0.48), QUIET
    yield "fly", mix((0, air(600, 3600, 0.5, 0.6), 0.8), (0.1, run(bell, "G6 A6 C7 E7", 0.07, 0.25), 0.3)), 0.3
    yield "fly_loop", looped(room(glitter(14, 1.2)), 1.2), QUIET
    yield "collect", room(run(mallet, "C6 G6", 0.045, 0.25)), SOFT
    yield "sparkle", room(glitter(8, 0.45)), 0.3
    yield "energy", room(mix((0, glide(260, 1500, 0.22, 1.2), 0.6), (0.14, run(pluck, "G5 D6 G6", 0.05, 0.35), 1))), 0.5
    yield "heart", room(mix((0, glide(400, 760, 0.1), 0.8), (0.06, run(keys, "E5 A5 E6", 0.08, 0.6), 0.7))), 0.5
    yield "star", room(run(bell, "G6 C7 E7", 0.05, 0.5)), SOFT
    yield "crystal", room(run(metal, "A6 E7 A7", 0.06, 0.6), 0.35), SOFT
    yield "gift", room(mix((0, glide(300, 900, 0.1), 1), (0.08, run(bell, "F5 A5 C6 F6", 0.06, 0.6), 0.6))), FULL
    yield "photo", room(mix((0, air(4200, 3000, 0.04, 0.05), 1), (0.08, air(2600, 1800, 0.07, 0.05), 1), (0.2, run(bell, "C6 G6", 0.08, 0.6), 0.4)), 0.12), 0.5
    yield "dress", room(mix((0, air(1200, 4200, 0.35), 0.7), (0.16, run(pluck, "C5 E5 G5 A5 C6 E6", 0.04, 0.5), 0.6))), 0.5
    yield "box_open", room(mix((0, air(900, 2400, 0.12), 0.5), (0.1, glide(240, 900, 0.1), 1), (0.18, glitter(6, 0.35), 0.35))), 0.5
    yield "chest_shake", rattle(7, 0.45, 170, 300), 0.5
    yield "chest_open", room(mix((0, knock(190, 0.12), 1.6), (0.06, air(300, 1800, 0.35), 0.5), (0.22, run(bell, "C5 G5 C6 E6 G6", 0.06, 0.9), 0.6), (0.5, glitter(8, 0.6), 0.25))), FULL
    yield "level_up", room(mix((0, run(pluck, "C5 E5 G5 C6 D5 G5 B5 D6", 0.065, 0.3), 1), (0.55, run(horn, "C5 E5 G5 C6", 0, 0.8), 0.6), (0.55, glitter(8, 0.6), 0.3))), FULL
    yield "fanfare", room(fanfare()), 0.7
    yield "jackpot", room(mix((0, run(bell, "C5 E5 G5 C6 E5 G5 C6 E6 G5 C6 E6 G6", 0.05, 0.3), 0.7), (0.6, fanfare(), 1), (1.1, coins(34, 1.8), 0.3))), 0.75


def slot_machine():
    yield "spin", mix((0, knock(240, 0.1), 1), (0.02, air(300, 1900, 0.32, 0.5), 0.5), (0.03, run(mallet, "C5 E5 G5", 0.05, 0.16), 0.4)), 0.5
    yield "reel_loop", mix((0, ticking([520, 440] * 8, 0.06), 0.7), (0, looped(run(mallet, "C5 G5 E5 G5 D5 A5 E5 G5", 0.12, 0.2), 0.96), 0.5)), QUIET
    yield "reel_closing", mix((0, ticking([700, 620] * 6, 0.05), 0.6), (0, looped(run(mallet, "G5 B5 D6 F6 D6 B5 G5 B5", 0.075, 0.15), 0.6), 0.6)), 0.26
    yield "reel_tick", knock(900, 0.03), 0.14
    yield "reel_stop", mix((0, glide(190, 80, 0.16), 1), (0, knock(560), 0.7)), 0.55
    yield "bet", run(mallet, "A5 D6", 0.04, 0.14), SOFT
    yield "win_coins", room(mix((0, run(mallet, "E5 G5 C6", 0.07, 0.35), 1), (0.15, coins(8, 0.45), 0.4))), 0.5
    yield "win_wallet", room(mix((0, run(mallet, "C5 E5 G5 C6 E6", 0.07, 0.4), 1), (0.2, coins(22, 1.0), 0.45))), FULL
    yield "win_raid", room(mix((0, run(pluck, "A3 C4 E4 Eb4", 0.13, 0.25), 1), (0.52, run(horn, "A3 E4 A4 C5", 0, 0.6), 0.6))), FULL
    yield "win_dressing", room(run(pluck, "F4 A4 C5 E5 F5 A5 C6 E6", 0.05, 0.8)), FULL
    yield "win_energy", room(mix(*[(step * 0.11, glide(300 + step * 120, 1300 + step * 300, 0.13, 2), 0.6) for step in range(3)], (0.33, run(bell, "G5 D6 G6", 0.03, 0.7), 0.6))), FULL
    yield "win_key", room(mix((0, coins(5, 0.2), 0.6), (0.2, run(bell, "D6 A6", 0.1, 0.7), 1))), 0.5
    yield "win_event", room(run(mallet, "G5 E5 A5 G5 C6", 0.075, 0.3)), 0.5
    yield "win_tournament", room(mix((0, run(horn, "C4 G4 C5", 0.12, 0.16), 1), (0.36, run(horn, "G4 E5", 0, 0.55), 0.8))), FULL
    yield "win_masquerade", room(run(bell, "A4 C5 E5 G#5 A5 E6", 0.1, 0.8), 0.4), FULL
    yield "win_quiz", room(mix((0, run(mallet, "C5 G5 E5", 0.1, 0.25), 1), (0.32, glide("G5", "D6", 0.3, 3), 0.8))), 0.5


def table_games():
    yield "card_flip", mix((0, air(1400, 4200, 0.11, 0.7), 1), (0.09, knock(700, 0.03), 0.5)), SOFT
    yield "card_deal", air(3600, 1200, 0.14, 0.2), 0.3
    yield "card_shuffle", scatter(lambda chance: air(chance.uniform(2000, 3400), 1500, 0.05, 0.15), 14, 0.6), 0.3
    yield "dice_shake", rattle(12, 0.6, 700, 1300), SOFT
    yield "dice_roll", mix(*[(start, knock(900 + index * 170 % 500), 0.8 ** index) for index, start in enumerate((0, 0.03, 0.17, 0.22, 0.32, 0.37, 0.43, 0.47, 0.5))]), 0.5
    yield "wheel_start", mix((0, air(250, 1800, 0.55, 0.7), 0.6), *[(start, knock(1000, 0.04), 0.8) for start in (0, 0.16, 0.28, 0.37, 0.44, 0.5)]), SOFT
    yield "wheel_loop", ticking([1050, 980] * 5, 0.07), QUIET
    yield "wheel_stop", room(mix((0, knock(420, 0.1), 1), (0.08, run(bell, "G5 C6 E6", 0.02, 0.8), 0.5))), 0.5
    yield "dig", mix((0, glide(150, 60, 0.18), 1), (0, air(900, 400, 0.25, 0.08), 0.7)), 0.55
    yield "hit", mix((0, glide(240, 55, 0.25), 1), (0, air(2000, 500, 0.16, 0.03), 0.6)), FULL
    yield "quiz_right", room(mix((0, run(pluck, "E5 G5 C6", 0.07, 0.3), 1), (0.2, glitter(5, 0.35), 0.35))), FULL
    yield "quiz_wrong", room(mix((0, run(keys, "A4 E4", 0.14, 0.3), 1), (0, knock(300, 0.06), 0.5))), 0.45
    yield "drumroll", scatter(lambda chance: mix((0, air(chance.uniform(1500, 2200), 1200, 0.07, 0.05), 1), (0, glide(220, 170, 0.06), 0.6)), 26, 1.2), 0.3


def album():
    yield "card", mix((0, air(2400, 900, 0.12, 0.35), 0.8), (0.06, run(mallet, "E6 A6", 0.04, 0.2), 0.6)), SOFT
    yield "claim", room(mix((0, run(pluck, "C5 G5 C6", 0.06, 0.3), 1), (0.16, run(bell, "E6 G6 C7", 0.06, 0.6), 0.7), (0.2, glitter(6, 0.4), 0.3))), FULL
    yield "page", mix((0, air(900, 3200, 0.2, 0.5), 0.9), (0.1, air(3200, 1600, 0.1, 0.3), 0.4)), 0.3


def teachers_day():
    yield "wheel_start", mix((0, run(pluck, "C5 E5 G5 C6", 0.05, 0.3), 0.8), (0, air(300, 2200, 0.45, 0.6), 0.5)), SOFT
    yield "wheel_loop", ticking([880, 1175, 988, 1319] * 3, 0.08), QUIET
    yield "wheel_end", room(mix((0, knock(520, 0.08), 0.9), (0.06, run(bell, "E5 A5 C6 E6", 0.04, 0.9), 0.6), (0.12, glitter(5, 0.5), 0.25))), 0.5


def secret_room():
    yield "level_up", room(mix((0, run(bell, "G5 C6 E6 G6", 0.09, 0.5), 0.9), (0.3, run(horn, "C5 G5 C6", 0.05, 0.9), 0.5), (0.35, glitter(10, 0.8), 0.35))), FULL
    yield "clothes", room(mix((0, air(700, 3600, 0.4, 0.6), 0.8), (0.25, run(pluck, "E5 G5 C6 E6", 0.05, 0.4), 0.6), (0.3, glitter(5, 0.4), 0.25))), SOFT


if __name__ == "__main__":
    for folder, sounds in {"ui": interface, "reward": rewards, "slot": slot_machine, "game": table_games,
                           "collection": album, "teachers": teachers_day, "room": secret_room}.items():
        for name, sound, peak in sounds():
            save(f"{folder}/{name}", sound, peak)
