"""The instruments that the game's sounds and music are played on. A sound is a list of samples from -1 to 1."""

import math
import random
import struct
import subprocess
from pathlib import Path

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
RATE = 32000
TURN = 2 * math.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """The pitch of a note such as "C5", "F#4" or "Bb3". A number stands for itself."""
    if not isinstance(note, str):
        return note
    step = SEMITONES[note[0]] + note.count("#") - note[1:].count("b") + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** ((step - 9) / 12)


def _struck(note, seconds, partials, attack=0.002):
    """Sine partials, each (frequency ratio, level, how many times faster it dies)."""
    samples = [0.0] * int(seconds * RATE)
    for ratio, level, damping in partials:
        step = TURN * hertz(note) * ratio / RATE
        if step < math.pi * 0.9:
            decay = -5 * damping / len(samples)
            samples = [s + level * math.sin(step * i) * math.exp(decay * i) for i, s in enumerate(samples)]
    return faded(samples, attack, 0.02)


def bell(note, seconds=0.7):
    return _struck(note, seconds, [(1, 1, 1), (2, 0.3, 1.6), (3.01, 0.12, 2.5), (4.2, 0.07, 4)])


def mallet(note, seconds=0.3):
    return _struck(note, seconds, [(1, 1, 1), (4, 0.25, 4), (9.9, 0.05, 9)])


def pluck(note, seconds=0.4):
    return _struck(note, seconds, [(n, 0.8 / n ** 1.3, 0.6 + n * 0.5) for n in range(1, 7)])


def keys(note, seconds=1.0):
    return _struck(note, seconds, [(1, 1, 0.6), (1.003, 0.3, 0.6), (2, 0.28, 1.1), (3, 0.07, 2)], attack=0.006)


def bass(note, seconds=0.4):
    return _struck(note, seconds, [(1, 1, 0.5), (2, 0.45, 0.9), (3, 0.16, 1.4)], attack=0.006)


def metal(note, seconds=0.22):
    return _struck(note, seconds, [(1, 1, 1), (1.51, 0.45, 1.4), (2.37, 0.3, 2), (3.1, 0.12, 3)], attack=0.001)


def horn(note, seconds=0.3):
    partials = [(n * detune, 0.4 / n ** 1.25, 0.12 + n * 0.05) for n in range(1, 8) for detune in (0.998, 1.002)]
    return faded(_struck(note, seconds, partials, attack=0.025), 0, seconds * 0.35)


def glide(start, end, seconds, damping=4):
    """A sine that slides between two pitches as it dies: pops, drums and zaps."""
    count, phase, samples = int(seconds * RATE), 0, []
    start, end = hertz(start), hertz(end)
    for i in range(count):
        phase += TURN * start * (end / start) ** (i / count) / RATE
        samples.append(math.sin(phase) * math.exp(-damping * i / count))
    return faded(samples, 0.002, 0.01)


def air(start, end, seconds, peak=0.4, width=0.7):
    """Noise in a band that slides between two frequencies, loudest at `peak` of its length."""
    chance, count = random.Random(start), int(seconds * RATE)
    low = band = 0
    samples = []
    for i in range(count):
        along = i / count
        tuning = 2 * math.sin(math.pi * start * (end / start) ** along / RATE)
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - width * band)
        samples.append(band * (along / peak if along < peak else (1 - along) / (1 - peak)) ** 2)
    return normalised(samples, 1)


def knock(pitch, seconds=0.06):
    """Wood on wood."""
    return mix((0, glide(pitch * 1.3, pitch, seconds, 6), 1), (0, air(min(pitch * 3, 5000), pitch * 2, 0.025, 0.03), 0.45))


def mix(*layers):
    """Lays sounds over each other. A layer is (start in seconds, sound, level)."""
    out = [0.0] * max(int(start * RATE) + len(sound) for start, sound, _ in layers)
    for start, sound, level in layers:
        first = int(start * RATE)
        out[first:first + len(sound)] = [a + b * level for a, b in zip(out[first:first + len(sound)], sound)]
    return out


def run(instrument, notes, gap, seconds):
    """Plays blank-separated notes one after another; with no gap they are a chord."""
    return mix(*[(index * gap, instrument(note, seconds), 1) for index, note in enumerate(notes.split())])


def scatter(make, count, seconds, seed=1):
    """Strews `count` sounds of `make(chance)` over a time."""
    chance = random.Random(seed)
    return mix(*[((index + chance.random() * 0.7) * seconds / count, make(chance), chance.uniform(0.5, 1))
                 for index in range(count)])


def room(sound, amount=0.22):
    """Adds a few dying reflections."""
    delays = (0.043, 0.079, 0.127, 0.181, 0.251)
    return mix((0, sound, 1), *[(delay, sound, amount * 0.68 ** index) for index, delay in enumerate(delays)])


def looped(sound, seconds):
    """Folds what rings past the end back onto the start, so that the loop has no seam."""
    out = [0.0] * int(seconds * RATE)
    for i, sample in enumerate(sound):
        out[i % len(out)] += sample
    return out


def faded(sound, fade_in, fade_out):
    rise, fall = max(1, fade_in * RATE), max(1, fade_out * RATE)
    return [s * min(1, i / rise, (len(sound) - i) / fall) for i, s in enumerate(sound)]


def normalised(sound, peak):
    gain = peak / max(map(abs, sound))
    return [s * gain for s in sound]


def save(name, sound, peak):
    """Writes assets/sounds/<name>.ogg. Needs oggenc, from the vorbis-tools package."""
    file = SOUNDS / f"{name}.ogg"
    file.parent.mkdir(parents=True, exist_ok=True)
    samples = struct.pack(f"<{len(sound)}h", *(round(s * 32767) for s in normalised(sound, peak)))
    subprocess.run(["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=3", "--serial=1",
                    "--output", str(file), "-"], input=samples, check=True)
