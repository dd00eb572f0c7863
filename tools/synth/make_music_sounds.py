#!/usr/bin/env python3
"""Makes the music room's sounds from assets/music/instruments.json: one clip per key of every
instrument (tuned to the note the data names), a song per instrument played on its own voice,
and a tune per dance. Built on the helpers of make_sounds.py, normalised the same way.

    tools/synth/make_music_sounds.py            # everything
    tools/synth/make_music_sounds.py notes      # only some groups (notes, songs, dances)

Every voice is a sum of exactly tuned partials (no delay lines, whose length rounds the pitch),
so each key sounds the note the data says; tests/game/scenes/music measures it.
The songs are public-domain tunes: Twinkle Twinkle Little Star, Frere Jacques, Ode to Joy
and Mary Had a Little Lamb; the drum plays a march and the dances play tunes of our own.
"""
import json
import math
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import (RATE, REPO, SOUNDS, TAU, env_adsr, env_exp, highpass, lowpass, mix, noise,  # noqa: E402
                         normalise, partials, remove_dc, report, save_clip, silence, write_wav)

DATA = os.path.join(REPO, "assets", "music", "instruments.json")
NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_hz(name):
    """"C4", "F#3", "Bb2" -> Hz (A4 = 440)."""
    semis = NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semis
    return 440.0 * 2 ** ((midi - 69) / 12)


# ---------------------------------------------------------------- the instruments' voices

def tom(freq, seconds=0.9):
    """A tuned toy drum: a ringing skin over a soft stick thump."""
    body = partials(freq, seconds, [(1, 1.0, 7), (2.0, 0.18, 16), (3.0, 0.06, 26)], attack=0.001)
    n = int(0.05 * RATE)
    hit = [v * g for v, g in zip(lowpass(noise(0.05, int(freq)), 2500), env_exp(n, 0.0005, 90))]
    return mix(body, hit, 0, 0.5)


def xylophone(freq, seconds=1.1):
    # wooden bars: the fundamental rings, the bar's third harmonic gives the knock
    return partials(freq, seconds, [(1, 1.0, 6), (3.0, 0.3, 24), (6.0, 0.08, 60)], attack=0.0015)


def guitar(freq, seconds=1.8):
    """A nylon string: bright partials that fade faster the higher they are, and a pick."""
    harmonics = [(k, 1.0 / k ** 1.2, 1.3 + 0.9 * k) for k in range(1, 11)]
    tone = partials(freq, seconds, harmonics, attack=0.003, phase_seed=int(freq))
    n = int(0.02 * RATE)
    pick = [v * g for v, g in zip(highpass(noise(0.02, int(freq) + 7), 2000), env_exp(n, 0.0003, 250))]
    return mix(tone, pick, 0, 0.15)


TRUMPET_HARMONICS = [1.0, 0.95, 0.8, 0.62, 0.48, 0.36, 0.26, 0.18, 0.12, 0.08]


def trumpet(freq, seconds=0.8):
    """A toy trumpet: many strong harmonics that brighten as the blow swells, a breathy start."""
    n = int(seconds * RATE)
    env = env_adsr(n, 0.03, 0.08, 0.8, 0.08)
    out = [0.0] * n
    for k, amp in enumerate(TRUMPET_HARMONICS, start=1):
        w = TAU * freq * k / RATE
        for i in range(n):
            # the higher harmonics come in as the blow swells
            out[i] += amp * env[i] ** (1 + 0.25 * k) * math.sin(w * i)
    breath = [v * g * 0.06 for v, g in zip(highpass(noise(seconds, int(freq) + 3), 3000), env)]
    return mix(out, breath)


def piano(freq, seconds=1.6):
    # hammered strings: partials a little stretched, the higher ones dying first
    harmonics = [(k * math.sqrt(1 + 0.0003 * k * k), 1.0 / k, 1.0 + 0.7 * k) for k in range(1, 9)]
    return partials(freq, seconds, harmonics, attack=0.002)


VOICES = {"pads": tom, "bars": xylophone, "strings": guitar, "valves": trumpet, "keys": piano}


# ---------------------------------------------------------------- songs

# (beat, beats, note) lists; a rest is simply no note.
TWINKLE = ["C5", "C5", "G5", "G5", "A5", "A5", "G5", None, "F5", "F5", "E5", "E5", "D5", "D5", "C5", None]
FRERE = ["G3", "A3", "B3", "G3", "G3", "A3", "B3", "G3", "B3", "C4", "D4", None, "B3", "C4", "D4", None]
ODE = ["E4", "E4", "F4", "G4", "G4", "F4", "E4", "D4", "C4", "C4", "D4", "E4", "E4", None, "D4", "D4"]
MARY = ["E4", "D4", "C4", "D4", "E4", "E4", "E4", None, "D4", "D4", "D4", None, "E4", "G4", "G4", None,
        "E4", "D4", "C4", "D4", "E4", "E4", "E4", "E4", "D4", "D4", "E4", "D4", "C4", None, None, None]
MARCH = ["D3", "D3", "A3", "D3", "F3", "F3", "C4", "A3", "D3", "A3", "D3", "A3", "F3", "C4", "A3", "D3"]


def render(line, voice, beat_seconds, tail=1.5, gain=1.0, out=None, at=0.0):
    length = at + len(line) * beat_seconds + tail
    out = out if out is not None else silence(length)
    for i, name in enumerate(line):
        if name:
            mix(out, voice(note_hz(name)), int((at + i * beat_seconds) * RATE), gain)
    return out


def bass_line(out, notes, beat_seconds, every=2):
    """A soft piano bass on every `every` beats under a melody."""
    for i, name in enumerate(notes):
        if name:
            mix(out, piano(note_hz(name), 1.2), int(i * every * beat_seconds * RATE), 0.45)


def song_drum():
    x = render(MARCH, tom, 0.32)
    # a little roll to finish
    for k in range(6):
        mix(x, tom(note_hz("C4"), 0.5), int((len(MARCH) * 0.32 + k * 0.08) * RATE), 0.5)
    return x


def song_xylophone():
    x = render(TWINKLE, xylophone, 0.5)
    bass_line(x, ["C3", "F3", "C3", "G3", "F3", "C3", "G3", "C3"], 0.5)
    return x


def song_guitar():
    x = render(FRERE, guitar, 0.45)
    return render([None if n is None else n.replace("3", "2").replace("4", "3") for n in FRERE[::2]],
                  guitar, 0.9, out=x, gain=0.5)


def song_trumpet():
    x = render(ODE, trumpet, 0.45)
    bass_line(x, ["C3", "G2", "C3", "G2", "C3", "G2", "C3", "G2"], 0.45)
    return x


def song_piano():
    x = render(MARY, piano, 0.36)
    bass_line(x, ["C3", "C3", "G2", "C3", "C3", "C3", "G2", "C3"] * 2, 0.36)
    return x


SONGS = {"Drum": song_drum, "Xylophone": song_xylophone, "Guitar": song_guitar, "Trumpet": song_trumpet, "Piano": song_piano}


# ---------------------------------------------------------------- dance tunes (our own)

def beat(x, bars, beat_seconds, seed):
    """Four on the floor: a thump on every beat, a hat between."""
    rnd = random.Random(seed)
    for b in range(bars * 4):
        mix(x, tom(note_hz("D2"), 0.4), int(b * beat_seconds * RATE), 0.8)
        hat = highpass(noise(0.05, rnd.randrange(1000)), 6000)
        hat = [v * g for v, g in zip(hat, env_exp(len(hat), 0.001, 60))]
        mix(x, hat, int((b + 0.5) * beat_seconds * RATE), 0.25)


def robot_voice(freq, seconds=0.25):
    n = int(seconds * RATE)
    env = env_adsr(n, 0.005, 0.02, 0.8, 0.03)
    return [env[i] * (1.0 if math.sin(TAU * freq * i / RATE) >= 0 else -1.0) * 0.35 for i in range(n)]


DANCES = {
    "dance_happy": (0.42, xylophone, ["C5", "E5", "G5", "E5", "A5", "G5", "E5", "C5", "D5", "F5", "A5", "F5", "G5", None, "G5", None]),
    "dance_robot": (0.4, robot_voice, ["C4", None, "C4", "G4", None, "G4", "E4", None, "C4", None, "C4", "A4", None, "G4", None, None]),
    "dance_chicken": (0.36, trumpet, ["G4", "G4", "A4", "A4", "E4", "E4", "G4", None, "G4", "G4", "A4", "A4", "E4", None, "C4", None]),
    "dance_spin": (0.5, piano, ["C4", "E4", "G4", "C5", "G4", "E4", "D4", "F4", "A4", "D5", "A4", "F4", "C4", "E4", "G4", "C5"]),
}


def make_dances():
    for name, (beat_seconds, voice, line) in DANCES.items():
        x = render(line, voice, beat_seconds)
        beat(x, len(line) // 4, beat_seconds, len(name))
        save_flac(f"music/{name}.flac", x)


# ---------------------------------------------------------------- files

def save_flac(rel, x):
    x = normalise([remove_dc(x)])[0]
    path = os.path.join(SOUNDS, rel)
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "song.wav")
        write_wav(raw, [x])
        os.makedirs(os.path.dirname(path), exist_ok=True)
        subprocess.run(["sox", raw, "-C", "8", path, "fade", "0.005", "-0", "0.3"], check=True)
    report(path)


def sounds_rel(asset_path):
    return os.path.relpath(os.path.join(REPO, "assets", asset_path), SOUNDS)


def make_notes(data):
    for instrument in data["instruments"]:
        voice = VOICES[instrument["panel"]]
        for note in instrument["notes"]:
            save_clip(sounds_rel(note["clip"]), voice(note_hz(note["note"])), 0.001, 0.03)


def make_songs(data):
    for instrument in data["instruments"]:
        save_flac(sounds_rel(instrument["song"]["clip"]), SONGS[instrument["id"]]())


def main(groups):
    with open(DATA) as f:
        data = json.load(f)
    steps = {"notes": lambda: make_notes(data), "songs": lambda: make_songs(data), "dances": make_dances}
    for group in groups or steps:
        steps[group]()


if __name__ == "__main__":
    main(sys.argv[1:])
