#!/usr/bin/env python3
"""Makes every sound of the game from scratch: interface sounds, the two music loops,
the boy's own voice clips and the speech fixture of the end-to-end tests.

    tools/synth/make_sounds.py            # everything
    tools/synth/make_sounds.py ui boy     # only some groups (ui, bonus, music, boy, words, giggles, ouches, calls, variants, sleep, speech)

Python's standard library does the synthesis, the boy's giggles, calls and cries included
(a small formant voice: a soft glottal tone and breath through a child's vowel resonances);
espeak-ng speaks his greeting and his cheer in each language, and the speech fixture, sox shifts pitch,
resamples and writes FLAC. Random choices are seeded, so a run always gives the same
music and the same clips (up to espeak-ng's version).

Every clip is normalised to a peak of -3 dBFS (the snore to -9: it lulls). One-shot clips get a short fade in and
out; the loops get none: they are rendered on a circle (a note that rings past the end
comes back in at the start), so the last sample leads straight into the first.
"""
import json
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100
PEAK = 10 ** (-3 / 20)
TAU = 2 * math.pi
HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
SOUNDS = os.path.join(REPO, "assets", "sounds")
SPEECH_DIR = os.path.join(REPO, "tests", "e2e", "data")


# ---------------------------------------------------------------- buffers and files

def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix(dest, src, at=0, gain=1.0, wrap=False):
    """Adds src into dest from sample `at`; with wrap the overflow comes in again at the start."""
    n = len(dest)
    if wrap:
        for i, v in enumerate(src):
            dest[(at + i) % n] += v * gain
    else:
        for i in range(max(0, -at), min(len(src), n - at)):
            dest[at + i] += src[i] * gain
    return dest


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def normalise(channels, target=PEAK):
    top = max(peak(c) for c in channels)
    if top == 0:
        raise ValueError("silent sound")
    k = target / top
    return [[v * k for v in c] for c in channels]


def fade(x, fade_in=0.004, fade_out=0.02):
    """Raised-cosine fades at both ends: no click where a clip starts or stops."""
    x = list(x)
    a, b = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(min(a, len(x))):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(min(b, len(x))):
        x[len(x) - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return x


def remove_dc(x):
    mean = sum(x) / len(x)
    return [v - mean for v in x]


def write_wav(path, channels, rate=RATE):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = bytearray()
    for frame in zip(*channels):
        for v in frame:
            frames += struct.pack("<h", max(-32767, min(32767, int(round(v * 32767)))))
    with wave.open(path, "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def read_wav(path):
    """Mono floats of a 16-bit WAV (channels averaged)."""
    with wave.open(path, "rb") as w:
        n, ch, rate = w.getnframes(), w.getnchannels(), w.getframerate()
        data = struct.unpack(f"<{n * ch}h", w.readframes(n))
    if rate != RATE:
        raise ValueError(f"{path}: {rate} Hz, expected {RATE}")
    return [sum(data[i:i + ch]) / (ch * 32768.0) for i in range(0, len(data), ch)]


def save_clip(rel, x, fade_in=0.004, fade_out=0.02):
    x = fade(normalise([remove_dc(x)])[0], fade_in, fade_out)
    path = os.path.join(SOUNDS, rel)
    write_wav(path, [x])
    report(path)


def save_loop(rel, channels):
    """A loop: normalised, no fades (the circle already joins end and start), FLAC."""
    channels = normalise(channels)
    path = os.path.join(SOUNDS, rel)
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "loop.wav")
        write_wav(raw, channels)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        subprocess.run(["sox", raw, "-C", "8", path], check=True)
    seam = max(abs(c[0] - c[-1]) for c in channels)
    report(path, f"seam step {seam:.4f}")


def report(path, extra=""):
    out = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True).stderr
    stats = dict(line.split(":", 1) for line in out.splitlines() if ":" in line)
    length = float(stats["Length (seconds)"])
    top = float(stats["Maximum amplitude"]), -float(stats["Minimum amplitude"])
    rms = float(stats["RMS     amplitude"])
    rel = os.path.relpath(path, REPO)
    print(f"{rel:40s} {length:6.3f} s  peak {20 * math.log10(max(top)):6.2f} dBFS"
          f"  rms {20 * math.log10(rms):6.2f} dBFS  {extra}")


# ---------------------------------------------------------------- building blocks

def midi_hz(m):
    return 440.0 * 2 ** ((m - 69) / 12)


def env_exp(n, attack, decay_per_s):
    """Fast linear attack, then exponential decay."""
    a = max(1, int(attack * RATE))
    k = math.exp(-decay_per_s / RATE)
    out, g = [], 1.0
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            out.append(g)
            g *= k
    return out


def env_adsr(n, attack, decay, sustain, release):
    a, d, r = (max(1, int(t * RATE)) for t in (attack, decay, release))
    out = []
    for i in range(n):
        if i < a:
            g = i / a
        elif i < a + d:
            g = 1 - (1 - sustain) * (i - a) / d
        else:
            g = sustain
        if i > n - r:
            g *= max(0.0, (n - i) / r)
        out.append(g)
    return out


def partials(freq, seconds, harmonics, attack=0.002, phase_seed=0):
    """Sum of sines: harmonics = [(ratio, amplitude, decay per second), ...]."""
    n = int(seconds * RATE)
    out = [0.0] * n
    rnd = random.Random(phase_seed)
    for ratio, amp, decay in harmonics:
        f = freq * ratio
        if f >= RATE / 2:
            continue
        w = TAU * f / RATE
        ph = rnd.random() * TAU if phase_seed else 0.0
        k = math.exp(-decay / RATE)
        g = amp
        for i in range(n):
            out[i] += g * math.sin(w * i + ph)
            g *= k
    a = max(1, int(attack * RATE))
    for i in range(min(a, n)):
        out[i] *= i / a
    r = min(n, int(0.015 * RATE))  # a short release, so a note that is cut never clicks
    for i in range(r):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / r)
    return out


def sweep(f0, f1, seconds, shape="sine", curve=1.0, vibrato=(0.0, 0.0)):
    """A tone gliding from f0 to f1 (exponentially), with optional vibrato (rate Hz, depth ratio)."""
    n = int(seconds * RATE)
    out, ph = [], 0.0
    vr, vd = vibrato
    for i in range(n):
        t = i / max(1, n - 1)
        f = f0 * (f1 / f0) ** (t ** curve)
        if vd:
            f *= 1 + vd * math.sin(TAU * vr * i / RATE)
        ph += TAU * f / RATE
        if shape == "sine":
            out.append(math.sin(ph))
        elif shape == "triangle":  # band-limited: the first odd harmonics only
            out.append(math.sin(ph) - math.sin(3 * ph) / 9 + math.sin(5 * ph) / 25)
        else:  # soft square: a few odd harmonics
            out.append(math.sin(ph) + math.sin(3 * ph) / 3 + math.sin(5 * ph) / 5 * 0.6)
    return out


def noise(seconds, seed):
    rnd = random.Random(seed)
    return [rnd.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def lowpass(x, cutoff):
    a = 1 - math.exp(-TAU * cutoff / RATE)
    y, out = 0.0, []
    for v in x:
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [v - l for v, l in zip(x, low)]


def bandpass(x, f_center, q):
    """RBJ biquad band-pass; f_center may be a number or a per-sample list."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        fc = f_center[i] if isinstance(f_center, list) else f_center
        w = TAU * fc / RATE
        alpha = math.sin(w) / (2 * q)
        a0 = 1 + alpha
        b0, b2 = alpha / a0, -alpha / a0
        a1, a2 = -2 * math.cos(w) / a0, (1 - alpha) / a0
        y = b0 * v + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out.append(y)
    return out


def times(x, g):
    return [a * b for a, b in zip(x, g)]


def vibrato(x, rate, depth_ms, fade_in=0.0):
    """Pitch wobble through a modulated delay line."""
    out = []
    base = depth_ms / 1000 * RATE
    for i in range(len(x)):
        grow = min(1.0, i / (fade_in * RATE)) if fade_in else 1.0
        d = base * (1 + math.sin(TAU * rate * i / RATE)) * grow
        p = i - d
        j = int(math.floor(p))
        frac = p - j
        a = x[j] if 0 <= j < len(x) else 0.0
        b = x[j + 1] if 0 <= j + 1 < len(x) else 0.0
        out.append(a + (b - a) * frac)
    return out


def trim(x, threshold_db=-50, pad=0.01):
    th = 10 ** (threshold_db / 20) * max(peak(x), 1e-9)
    idx = [i for i, v in enumerate(x) if abs(v) >= th]
    if not idx:
        raise ValueError("nothing above the trim threshold")
    p = int(pad * RATE)
    return x[max(0, idx[0] - p):idx[-1] + p]


def speak(text, voice="en+f4", pitch=80, speed=160, cents=0, effects=(), amplitude=100):
    """espeak-ng says `text`; sox resamples to 44.1 kHz, shifts pitch and applies `effects`."""
    with tempfile.TemporaryDirectory() as tmp:
        raw, out = os.path.join(tmp, "say.wav"), os.path.join(tmp, "out.wav")
        subprocess.run(["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed),
                        "-a", str(amplitude), "-w", raw, text], check=True)
        chain = ["gain", "-8", "rate", "-v", str(RATE)]  # headroom: pitch and bend overshoot
        if cents:
            chain += ["pitch", str(cents)]
        subprocess.run(["sox", raw, "-b", "16", out] + chain + list(effects), check=True)
        return trim(read_wav(out))


# ---------------------------------------------------------------- interface sounds

def make_ui():
    # click: a soft wooden pop, a quick downward blip with a tiny tick on top
    n = int(0.08 * RATE)
    pop = times(sweep(900, 320, 0.08, "sine", 0.4), env_exp(n, 0.001, 55))
    tick = times(highpass(noise(0.08, 1), 2500), env_exp(n, 0.0005, 300))
    save_clip("ui/click.wav", mix(pop, tick, 0, 0.25), 0.001, 0.01)

    # coin: "ka-ching", two bright notes, the second ringing out
    x = silence(0.55)
    coin_partials = [(1, 1.0, 9), (2, 0.35, 14), (3, 0.25, 18), (4.2, 0.12, 30)]
    mix(x, partials(midi_hz(83), 0.1, coin_partials), 0, 0.7)
    mix(x, partials(midi_hz(88), 0.46, [(1, 1.0, 6), (2, 0.3, 10), (3, 0.2, 14), (5.4, 0.08, 25)]),
        int(0.075 * RATE), 0.9)
    mix(x, times(highpass(noise(0.05, 2), 5000), env_exp(int(0.05 * RATE), 0.001, 90)), int(0.075 * RATE), 0.12)
    save_clip("ui/coin.wav", x, 0.002, 0.05)

    # level up: a rising arpeggio and a sparkling chord on top
    x = silence(1.55)
    bell = [(1, 1.0, 3.5), (2, 0.4, 6), (3, 0.2, 9), (4.0, 0.1, 14)]
    for k, m in enumerate([72, 76, 79, 84, 88]):
        mix(x, partials(midi_hz(m), 0.6, bell, phase_seed=k + 1), int(k * 0.11 * RATE), 0.55)
    for k, m in enumerate([84, 88, 91, 96]):
        mix(x, partials(midi_hz(m), 0.95, [(1, 1.0, 3), (2, 0.25, 5), (3, 0.1, 8)], phase_seed=k + 10),
            int((0.58 + 0.012 * k) * RATE), 0.35)
    shimmer = times(bandpass(noise(0.9, 3), 7000, 2.0), env_exp(int(0.9 * RATE), 0.05, 4.5))
    mix(x, shimmer, int(0.58 * RATE), 0.35)
    save_clip("ui/level_up.wav", x, 0.002, 0.12)

    # whoosh: air sweeping up and away as a panel flies in
    n = int(0.3 * RATE)
    centre = [500 * (4500 / 500) ** (math.sin(math.pi * i / n * 0.5) ** 1.2) for i in range(n)]
    air = bandpass(noise(0.3, 4), centre, 1.8)
    shape = [(i / n) ** 1.5 * (1 - i / n) / 0.1859 for i in range(n)]  # swells to 1 at 60 %, then dies away
    save_clip("ui/whoosh.wav", times(air, shape), 0.01, 0.03)

    # dialog: a gentle two-bell chime
    x = silence(0.9)
    chime = [(1, 1.0, 3.2), (2.76, 0.25, 8), (5.4, 0.1, 14)]
    mix(x, partials(midi_hz(79), 0.9, chime, attack=0.004), 0, 0.6)
    mix(x, partials(midi_hz(86), 0.78, chime, attack=0.004), int(0.12 * RATE), 0.5)
    save_clip("ui/dialog.wav", x, 0.003, 0.1)

    # heart: a soft round bloop, up and gone
    n = int(0.28 * RATE)
    bloop = times(sweep(260, 720, 0.28, "sine", 0.6), env_adsr(n, 0.015, 0.08, 0.6, 0.16))
    under = times(sweep(130, 360, 0.28, "sine", 0.6), env_adsr(n, 0.015, 0.1, 0.4, 0.16))
    save_clip("ui/heart.wav", mix(bloop, under, 0, 0.35), 0.004, 0.05)


def make_bonus():
    # bonus: a gift jingle, a skipping run up a major chord on bells, a shower of coins, and a
    # bright chord that rings out
    x = silence(1.7)
    bell = [(1, 1.0, 4.0), (2, 0.35, 7), (3, 0.15, 11), (4.2, 0.08, 18)]
    for k, (m, at) in enumerate([(72, 0.0), (76, 0.09), (79, 0.18), (84, 0.27), (79, 0.36), (84, 0.45)]):
        mix(x, partials(midi_hz(m), 0.5, bell, phase_seed=k + 20), int(at * RATE), 0.5)
    coin = [(1, 1.0, 12), (2, 0.3, 18), (3, 0.2, 24), (4.2, 0.1, 36)]
    for k, (m, at) in enumerate([(91, 0.56), (96, 0.63), (93, 0.70), (98, 0.77), (95, 0.84)]):
        mix(x, partials(midi_hz(m), 0.2, coin, phase_seed=k + 30), int(at * RATE), 0.3)
    for k, m in enumerate([72, 76, 79, 84, 88]):
        mix(x, partials(midi_hz(m), 0.8, [(1, 1.0, 2.6), (2, 0.3, 5), (3, 0.12, 8)], phase_seed=k + 40),
            int((0.9 + 0.01 * k) * RATE), 0.3)
    shimmer = times(bandpass(noise(0.8, 5), 6500, 2.0), env_exp(int(0.8 * RATE), 0.04, 5.0))
    mix(x, shimmer, int(0.9 * RATE), 0.25)
    save_clip("ui/bonus.wav", x, 0.002, 0.15)


# ---------------------------------------------------------------- music

class Loop:
    """A stereo loop of a whole number of bars, mixed on a circle."""

    def __init__(self, beats, samples_per_beat):
        self.spb = samples_per_beat
        self.n = beats * samples_per_beat
        self.left = [0.0] * self.n
        self.right = [0.0] * self.n

    def at(self, beat):
        return int(round(beat * self.spb))

    def add(self, sig, beat, gain=1.0, pan=0.0):
        """pan -1 left .. +1 right, equal power."""
        angle = (pan + 1) * math.pi / 4
        at = self.at(beat)
        mix(self.left, sig, at, gain * math.cos(angle), wrap=True)
        mix(self.right, sig, at, gain * math.sin(angle), wrap=True)


def circular_echo(x, delay, feedback, wet):
    """Feedback echo on a loop: two turns round the circle so the echo state wraps."""
    n = len(x)
    y = list(x)
    for turn in range(2):
        for i in range(n):
            y[i] = x[i] + feedback * y[(i - delay) % n]
    return [a + wet * (b - a) for a, b in zip(x, y)]


def pluck(freq, seconds, seed, brightness=0.5, decay=0.996):
    """Karplus-Strong string: a ukulele-like pluck."""
    rnd = random.Random(seed)
    period = max(2, int(round(RATE / freq)))
    buf = [rnd.uniform(-1, 1) for _ in range(period)]
    for _ in range(2):  # soften the initial burst
        buf = [(buf[i] + buf[i - 1]) * 0.5 for i in range(period)]
    out = []
    n = int(seconds * RATE)
    i = 0
    s = brightness
    for _ in range(n):
        j = i % period
        v = buf[j]
        out.append(v)
        buf[j] = decay * (s * v + (1 - s) * buf[(j + 1) % period]) if s != 0.5 else decay * 0.5 * (v + buf[(j + 1) % period])
        i += 1
    rel = int(0.03 * RATE)
    for k in range(min(rel, n)):
        out[n - 1 - k] *= k / rel
    return out


def marimba(freq, seconds):
    return partials(freq, seconds, [(1, 1.0, 5.5), (4, 0.28, 22), (9.9, 0.05, 60)], attack=0.002)


def soft_lead(freq, seconds):
    """A gentle flute-like sustain that keeps long melody notes singing."""
    n = int(seconds * RATE)
    w = TAU * freq / RATE
    env = env_adsr(n, 0.04, 0.1, 0.7, min(0.12, seconds / 3))
    return [env[i] * (math.sin(w * i) + 0.18 * math.sin(2 * w * i)) * (1 + 0.04 * math.sin(TAU * 5 * i / RATE))
            for i in range(n)]


def bass_note(freq, seconds):
    n = int(seconds * RATE)
    w = TAU * freq / RATE
    env = env_adsr(n, 0.006, 0.15, 0.55, 0.06)
    return [env[i] * (math.sin(w * i) + 0.35 * math.sin(2 * w * i) + 0.15 * math.sin(3 * w * i)) for i in range(n)]


def kick():
    n = int(0.22 * RATE)
    body = times(sweep(130, 48, 0.22, "sine", 0.35), env_exp(n, 0.001, 16))
    return mix(body, times(lowpass(noise(0.22, 5), 3000), env_exp(n, 0.0005, 160)), 0, 0.15)


def snap():
    n = int(0.14 * RATE)
    return times(bandpass(noise(0.14, 6), 1800, 1.2), env_exp(n, 0.001, 38))


def shaker(seed):
    n = int(0.07 * RATE)
    return times(highpass(noise(0.07, seed), 6000), env_adsr(n, 0.012, 0.02, 0.3, 0.04))


def woodblock(freq):
    return partials(freq, 0.12, [(1, 1.0, 45), (2.6, 0.4, 70)], attack=0.0008)


BGM_CHORDS = ["C", "G", "Am", "F", "C", "G", "F", "G", "F", "C", "Dm", "G", "C", "Am", "F", "G7"]
VOICINGS = {"C": [60, 64, 67, 72], "G": [59, 62, 67, 71], "Am": [57, 60, 64, 69], "F": [57, 60, 65, 69],
            "Dm": [57, 62, 65, 69], "G7": [59, 62, 65, 67]}
BASS = {"C": (36, 43), "G": (43, 38), "Am": (45, 40), "F": (41, 36), "Dm": (38, 45), "G7": (43, 38)}
# (beat in bar, length in beats, midi note), one list per bar; bar 16 walks down to the D
# that steps up to bar 1's E, so the loop closes like a phrase.
MELODY = [
    [(0, 1, 76), (1, 1, 79), (2, .5, 79), (2.5, .5, 81), (3, 1, 79)],
    [(0, 1, 74), (1, 1, 79), (2, .5, 77), (2.5, .5, 76), (3, 1, 74)],
    [(0, 1, 72), (1, 1, 76), (2, 2, 81)],
    [(0, .5, 81), (.5, .5, 79), (1, 1, 77), (2, 1, 76), (3, 1, 72)],
    [(0, 1, 76), (1, 1, 79), (2, 1, 84), (3, 1, 79)],
    [(0, .5, 83), (.5, .5, 81), (1, 1, 79), (2, 2, 74)],
    [(0, 1, 77), (1, 1, 81), (2, .5, 79), (2.5, .5, 77), (3, 1, 76)],
    [(0, 1.5, 74), (1.5, .5, 76), (2, 2, 74)],
    [(0, 1, 81), (1, .5, 81), (1.5, .5, 79), (2, 1, 77), (3, 1, 81)],
    [(0, 1, 79), (1, 1, 76), (2, 2, 72)],
    [(0, 1, 77), (1, .5, 77), (1.5, .5, 76), (2, 1, 74), (3, 1, 77)],
    [(0, 1, 76), (1, 1, 74), (2, 2, 71)],
    [(0, .5, 72), (.5, .5, 76), (1, .5, 79), (1.5, .5, 84), (2, 1, 83), (3, 1, 79)],
    [(0, 1, 81), (1, 1, 76), (2, .5, 81), (2.5, .5, 83), (3, 1, 84)],
    [(0, 1, 81), (1, 1, 77), (2, .5, 79), (2.5, .5, 81), (3, 1, 79)],
    [(0, 1, 77), (1, 1, 74), (2, 1, 71), (3, 1, 74)],
]
STRUM = [(0, 1.0, "down"), (1, 0.7, "down"), (1.5, 0.5, "up"), (2.5, 0.55, "up"), (3, 0.75, "down"), (3.5, 0.5, "up")]


def make_bgm():
    """Cheerful loop in C major: 16 bars at 110.25 beats a minute (exactly 24000 samples a beat)."""
    spb = 24000
    beat_s = spb / RATE
    song = Loop(16 * 4, spb)
    plucks = {}

    def uke(m, variant, seconds):
        key = (m, variant)
        if key not in plucks:
            plucks[key] = pluck(midi_hz(m), seconds, seed=m * 7 + variant, decay=0.995)
        return plucks[key]

    lead = Loop(16 * 4, spb)
    for bar, chord in enumerate(BGM_CHORDS):
        b0 = bar * 4
        # ukulele strums, notes a few milliseconds apart
        for k, (beat, gain, direction) in enumerate(STRUM):
            notes = VOICINGS[chord] if direction == "down" else VOICINGS[chord][::-1][:3]
            for j, m in enumerate(notes):
                song.add(uke(m, k % 3, 0.9), b0 + beat + j * 0.012 / beat_s, 0.16 * gain, -0.35)
        # bass: root on one, fifth on three, a little pick-up into the next bar
        root, fifth = BASS[chord]
        song.add(bass_note(midi_hz(root), beat_s * 1.4), b0, 0.34)
        song.add(bass_note(midi_hz(fifth), beat_s * 0.9), b0 + 2, 0.3)
        song.add(bass_note(midi_hz(root), beat_s * 0.45), b0 + 3.5, 0.22)
        # soft drums
        for beat in (0, 2):
            song.add(kick(), b0 + beat, 0.42)
        for beat in (1, 3):
            song.add(snap(), b0 + beat, 0.12, 0.15)
        for e in range(8):
            song.add(shaker(100 + (bar * 8 + e) % 5), b0 + e * 0.5, 0.05 if e % 2 == 0 else 0.085, 0.45)
        if bar == 15:  # a tiny woodblock fill that calls the tune back to its start
            for beat, m in ((3, 84), (3.5, 88), (3.75, 91)):
                song.add(woodblock(midi_hz(m)), b0 + beat, 0.16, 0.3)
        # melody
        for beat, length, m in MELODY[bar]:
            seconds = length * beat_s
            f = midi_hz(m)
            lead.add(marimba(f, seconds + 0.5), b0 + beat, 0.3, 0.1)
            lead.add(soft_lead(f, seconds * 0.95), b0 + beat, 0.1, 0.1)
    delay = int(0.75 * spb)
    song.left = mix(song.left, circular_echo(lead.left, delay, 0.28, 0.22))
    song.right = mix(song.right, circular_echo(lead.right, delay + 1200, 0.28, 0.22))
    save_loop("music/bgm.flac", [song.left, song.right])


def pad_note(freq, seconds, seed):
    """A warm pad voice: a few soft harmonics, two detuned copies, slow swell."""
    n = int(seconds * RATE)
    rnd = random.Random(seed)
    env = env_adsr(n, 3.0, 0.5, 0.85, 3.5)
    out_l, out_r = [0.0] * n, [0.0] * n
    for side, detune in ((out_l, 0.9985), (out_r, 1.0015)):
        w = TAU * freq * detune / RATE
        ph = rnd.random() * TAU
        lfo_rate = 0.1 + rnd.random() * 0.1
        for i in range(n):
            p = w * i + ph
            side[i] = env[i] * (math.sin(p) + 0.22 * math.sin(2 * p) + 0.07 * math.sin(3 * p)) * \
                (0.85 + 0.15 * math.sin(TAU * lfo_rate * i / RATE))
    return out_l, out_r


def make_yoga():
    """Calm loop: four slow pad chords of 10 s with bells drifting over them, 40 s in all."""
    seconds = 40.0
    spb = RATE  # one "beat" is a second here
    music = Loop(int(seconds), spb)
    chords = [[48, 55, 64, 71], [45, 52, 60, 67], [41, 48, 57, 64], [43, 50, 59, 64]]  # Cmaj7 Am7 Fmaj7 G6
    for k, chord in enumerate(chords):
        for j, m in enumerate(chord):
            left, right = pad_note(midi_hz(m), 13.5, seed=k * 10 + j)
            gain = 0.16 if m >= 52 else 0.2
            at = music.at(k * 10)
            mix(music.left, left, at, gain, wrap=True)
            mix(music.right, right, at, gain, wrap=True)
    bells = Loop(int(seconds), spb)
    rnd = random.Random(42)
    pentatonic = [72, 74, 76, 79, 81, 84, 86, 88]
    t = 0.8
    while t < seconds - 0.5:
        m = rnd.choice(pentatonic)
        tone = partials(midi_hz(m), 4.0, [(1, 1.0, 1.1), (2.0, 0.18, 2.5), (3.0, 0.06, 4), (4.07, 0.05, 6)],
                        attack=0.01, phase_seed=int(t * 100))
        bells.add(tone, t, 0.26 + rnd.random() * 0.08, rnd.uniform(-0.6, 0.6))
        t += rnd.choice([1.5, 2.0, 2.5, 3.0, 3.5])
    delay = int(0.62 * RATE)
    music.left = mix(music.left, circular_echo(bells.left, delay, 0.42, 0.4))
    music.right = mix(music.right, circular_echo(bells.right, delay + 3100, 0.42, 0.4))
    save_loop("music/yoga.flac", [music.left, music.right])


# ---------------------------------------------------------------- the boy's voice

def kid(text, cents=350, pitch=80, speed=160, effects=(), voice="en+f4"):
    return speak(text, voice=voice, pitch=pitch, speed=speed, cents=cents, effects=effects)


# A small boy's vowels: formant frequencies (Hz) of a child's short vocal tract.
VOWELS = {
    "i": (430, 3100, 3800, 4700),
    "e": (560, 2700, 3600, 4600),
    "a": (1000, 1750, 3500, 4600),
    "o": (650, 1150, 3300, 4500),
    "u": (470, 1050, 3200, 4400),
}
BANDWIDTHS = (90, 130, 200, 280)


def resonate(x, freqs, bw):
    """Klatt two-pole resonator with unit gain at 0 Hz; `freqs` one frequency per sample."""
    out, y1, y2 = [], 0.0, 0.0
    c = -math.exp(-TAU * bw / RATE)
    r = math.exp(-math.pi * bw / RATE)
    for v, f in zip(x, freqs):
        b = 2 * r * math.cos(TAU * f / RATE)
        y = (1 - b - c) * v + b * y1 + c * y2
        y2, y1 = y1, y
        out.append(y)
    return out


def glide(points, n):
    """A per-sample contour through (time 0..1, value) points, eased between them."""
    out = []
    for i in range(n):
        t = i / max(1, n - 1)
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t <= t1:
                u = 0.0 if t1 == t0 else (t - t0) / (t1 - t0)
                u = 0.5 - 0.5 * math.cos(math.pi * u)
                out.append(v0 + (v1 - v0) * u)
                break
        else:
            out.append(points[-1][1])
    return out


def syllable(seconds, vowels, f0, h=0.0, breath=0.12, seed=1, tail=0.05):
    """One voiced syllable of a child: a band-limited glottal tone (soft spectral tilt, a
    little vibrato and jitter) with breath under it, through the formants of the vowels it
    glides along; `h` seconds of breathy onset first. `vowels` and `f0` are (time 0..1,
    value) points."""
    n = int(seconds * RATE)
    pitch = glide(f0, n)
    rnd = random.Random(seed)
    wobble, drift = 0.0, []
    for i in range(n):
        wobble += (rnd.uniform(-1, 1) - wobble) * 0.002
        drift.append(1 + 0.012 * math.sin(TAU * 5.5 * i / RATE) + 0.01 * wobble)
    tone, ph = [0.0] * n, 0.0
    for i in range(n):
        f = pitch[i] * drift[i]
        ph += TAU * f / RATE
        k, v = 1, 0.0
        while k * f < 7000:
            v += math.sin(k * ph) / k ** 1.25
            k += 1
        tone[i] = v
    onset = int(h * RATE)
    voice_env = [min(1.0, max(0.0, (i - onset) / (0.02 * RATE))) for i in range(n)]
    rel = int(tail * RATE)
    for i in range(rel):
        voice_env[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / rel)
    air = highpass(noise(seconds, seed + 100), 600)
    air_env = [(1.0 if i < onset else breath) * (0.5 - 0.5 * math.cos(math.pi * min(1.0, i / (0.012 * RATE))))
               for i in range(n)]
    for i in range(rel):
        air_env[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / rel)
    source = [t * ve + 0.35 * a * ae for t, ve, a, ae in zip(tone, voice_env, air, air_env)]
    for j, bw in enumerate(BANDWIDTHS):
        track = glide([(t, VOWELS[v][j]) for t, v in vowels], n)
        source = resonate(source, track, bw)
    # the resonators pass the envelope's slow swell too: take it out, and close the syllable
    # on silence so the pause after it starts without a step
    return fade(highpass(highpass(source, 140), 140), 0.004, 0.012)


def utterance(parts):
    """Syllables one after another: (syllable samples, pause after it in seconds)."""
    out = []
    for samples, pause in parts:
        out += samples + silence(pause)
    return out


def giggle(f0s, vowel, length=0.1, pause=0.05, h=0.03, breath=0.18, seed=1):
    """Breathy "hee hee hee": one syllable per starting pitch, each dipping a little."""
    return utterance([(syllable(length, [(0, vowel), (1, vowel)], [(0, f), (1, f * 0.9)], h=h, breath=breath,
                                seed=seed + k), pause) for k, f in enumerate(f0s)])


def make_giggles():
    # head: a bubbly giggle, bright "hee", falling like a happy little cascade
    save_clip("boy/giggle.wav", giggle([520, 490, 470, 440, 400], "i", 0.095, 0.045, seed=10), 0.01, 0.05)
    # quicker "hi-hi-hi", up then down
    save_clip("boy/giggle_2.wav", giggle([470, 520, 500, 450], "e", 0.085, 0.04, seed=20), 0.01, 0.05)
    # a shy "hee-hee" that trails off in breath
    save_clip("boy/giggle_3.wav", giggle([500, 460, 420], "i", 0.12, 0.06, breath=0.3, seed=30), 0.01, 0.06)
    # chest: a belly laugh, open "ha ha ha"
    save_clip("boy/tickle.wav", giggle([450, 430, 410, 380], "a", 0.11, 0.05, h=0.035, seed=40), 0.01, 0.05)
    save_clip("boy/tickle_2.wav", giggle([420, 460, 440, 420, 380], "a", 0.09, 0.04, h=0.03, seed=50), 0.01, 0.05)
    save_clip("boy/tickle_3.wav", giggle([480, 440, 400], "e", 0.12, 0.055, h=0.04, breath=0.25, seed=60), 0.01, 0.05)


def make_ouches():
    # a hand: a startled "ow!" that jumps up and falls, the vowel closing from "a" to "u"
    ow = syllable(0.42, [(0, "a"), (0.35, "a"), (1, "u")], [(0, 470), (0.15, 600), (1, 330)], breath=0.1, seed=70, tail=0.1)
    save_clip("boy/ouch.wav", ow, 0.012, 0.08)
    # "ouch!": the same fall ending in a soft "ch"
    ou = syllable(0.32, [(0, "a"), (0.3, "a"), (1, "u")], [(0, 500), (0.15, 620), (1, 380)], breath=0.1, seed=80, tail=0.06)
    ch = times(lowpass(lowpass(bandpass(noise(0.11, 81), 3800, 1.4), 6500), 6500), env_adsr(int(0.11 * RATE), 0.012, 0.03, 0.6, 0.06))
    x = ou + silence(0.11)
    mix(x, ch, len(ou) - int(0.015 * RATE), 0.3 * peak(ou) / max(peak(ch), 1e-9))
    save_clip("boy/ouch_2.wav", x, 0.012, 0.05)
    # "ow-ie": a hurt whimper, the second syllable higher and thinner
    o1 = syllable(0.24, [(0, "a"), (1, "u")], [(0, 540), (0.2, 600), (1, 450)], breath=0.12, seed=90, tail=0.04)
    o2 = syllable(0.22, [(0, "i"), (1, "i")], [(0, 560), (1, 420)], breath=0.15, seed=91, tail=0.08)
    save_clip("boy/ouch_3.wav", utterance([(o1, 0.02), (o2, 0.0)]), 0.012, 0.08)


def make_calls():
    # the other hand (he waves): a cheeky "hey!" climbing up, a bright "hi!", a happy "yay!"
    save_clip("boy/hey.wav", syllable(0.32, [(0, "e"), (0.55, "e"), (1, "i")], [(0, 400), (0.7, 560), (1, 540)],
                                      h=0.045, seed=110, tail=0.07), 0.01, 0.06)
    save_clip("boy/hey_2.wav", syllable(0.3, [(0, "a"), (0.4, "a"), (1, "i")], [(0, 430), (0.6, 590), (1, 560)],
                                        h=0.04, seed=120, tail=0.07), 0.01, 0.06)
    save_clip("boy/hey_3.wav", syllable(0.36, [(0, "i"), (0.2, "e"), (0.7, "e"), (1, "i")], [(0, 450), (0.5, 620), (1, 520)],
                                        seed=130, tail=0.08), 0.015, 0.06)
    # sleepy yawn (his mouth opens round): a breath in, a long "aah" that rises and sinks
    # into "oh", then a little hum
    aah = syllable(1.0, [(0, "a"), (0.6, "a"), (1, "o")], [(0, 420), (0.25, 500), (1, 290)], h=0.3, breath=0.3,
                   seed=140, tail=0.2)
    hum = syllable(0.3, [(0, "u"), (1, "u")], [(0, 300), (1, 260)], breath=0.05, seed=141, tail=0.12)
    save_clip("boy/yawn.wav", utterance([(aah, 0.04), (times(hum, [0.35] * len(hum)), 0.0)]), 0.05, 0.1)


def make_boy():
    # a leg: a springy hop, a rising twang with a wobbly spring tail
    n = int(0.7 * RATE)
    f = [(180 + 300 * (1 - math.exp(-i / (0.035 * RATE)))) * (1 - 0.25 * i / n) for i in range(n)]
    out, ph = [], 0.0
    for i in range(n):
        t = i / RATE
        wob = 1 + 0.35 * math.exp(-t * 4) * math.sin(TAU * 11 * t)
        ph += TAU * f[i] * wob / RATE
        out.append(math.sin(ph) + 0.3 * math.sin(2 * ph) + 0.12 * math.sin(3 * ph))
    boing = times(out, env_adsr(n, 0.004, 0.1, 0.7, 0.45))
    save_clip("boy/boing.wav", mix(boing, times(lowpass(noise(0.05, 9), 1500), env_exp(int(0.05 * RATE), 0.001, 80)), 0, 0.3))

    # the other leg: a wobbly "whoa-oa"
    x = syllable(0.9, [(0, "u"), (0.12, "o"), (1, "o")], [(0, 380), (0.15, 470), (0.35, 400), (0.55, 460), (0.75, 390), (1, 330)],
                 h=0.04, seed=150, tail=0.12)
    save_clip("boy/wobble.wav", vibrato(x, 6.5, 1.2, fade_in=0.15), 0.01, 0.05)

    # the chair: a soft cushion squeak, then a happy "wheee"
    sq_n = int(0.16 * RATE)
    squeak = times(sweep(950, 1500, 0.16, "triangle", 1.0, vibrato=(28, 0.05)), env_adsr(sq_n, 0.01, 0.04, 0.6, 0.06))
    squeak = mix(squeak, times(sweep(1900, 3000, 0.16, "sine", 1.0, vibrato=(28, 0.05)), env_adsr(sq_n, 0.01, 0.04, 0.5, 0.06)), 0, 0.2)
    whee = syllable(0.55, [(0, "u"), (0.2, "i"), (1, "i")], [(0, 450), (0.3, 600), (1, 700)], h=0.04, seed=160, tail=0.1)
    x = silence(0.16 + 0.06 + len(whee) / RATE)
    mix(x, squeak, 0, 0.5)
    mix(x, whee, int(0.2 * RATE), 1.0)
    save_clip("boy/chair.wav", x, 0.004, 0.04)


# His greeting and his cheer, one clip per language (boy/<line>_<language>.wav), said by
# espeak-ng's voice of that language; words are spelled as that voice should say them (French
# reads "Bimbly" with a nasal "in").
WORDS = {
    "en": {"voice": "en+f4", "cheer": "hoo ray!", "hello": "Hello! I'm Bimbly!"},
    "es": {"voice": "es+f4", "cheer": "¡hurra!", "hello": "¡Hola! ¡Soy Bimbly!"},
    "fr": {"voice": "fr+f4", "cheer": "youpi !", "hello": "Coucou ! C'est moi, Bimmbli !"},
}


def make_words():
    for language, words in WORDS.items():
        # a level-up: a proud cheer that jumps up at the end
        x = kid(words["cheer"], cents=420, pitch=88, speed=170, effects=("bend", "0.25,350,0.2"), voice=words["voice"])
        save_clip(f"boy/cheer_{language}.wav", vibrato(x, 7, 0.2, fade_in=0.2), 0.004, 0.05)
        save_clip(f"boy/hello_{language}.wav", kid(words["hello"], cents=350, pitch=82, speed=235, voice=words["voice"]), 0.004, 0.04)



def make_variants():
    # second and third takes of his touch reactions, so a child who taps again and again
    # does not hear the very same clip each time
    x = syllable(0.42, [(0, "u"), (0.2, "o"), (1, "o")], [(0, 400), (0.3, 480), (1, 350)], h=0.04, seed=170, tail=0.1)
    save_clip("boy/wobble_2.wav", vibrato(x, 6.5, 1.0, fade_in=0.1), 0.01, 0.05)
    boing = syllable(0.42, [(0, "o"), (0.45, "o"), (0.8, "i"), (1, "u")], [(0, 350), (0.5, 520), (1, 650)], seed=180, tail=0.1)
    save_clip("boy/boing_2.wav", boing, 0.006, 0.05)
    whee = syllable(0.5, [(0, "u"), (0.2, "i"), (1, "i")], [(0, 480), (0.5, 650), (1, 560)], h=0.04, seed=190, tail=0.1)
    save_clip("boy/chair_2.wav", whee, 0.01, 0.04)


def make_sleep():
    # a soft little-boy snore: a purring breath in (a throaty flutter under the air), a pause,
    # a gentle breath out; quiet, so it lulls rather than startles
    inhale_n, exhale_n, gap_n = int(0.95 * RATE), int(0.8 * RATE), int(0.2 * RATE)
    air = bandpass(noise(0.95, 21), 700, 0.9)
    flutter = [0.55 + 0.45 * math.sin(TAU * 32 * i / RATE) for i in range(inhale_n)]
    rumble = times(lowpass(noise(0.95, 22), 220), flutter)
    inhale = times(mix(times(air, flutter), rumble, 0, 1.6), env_adsr(inhale_n, 0.35, 0.2, 0.8, 0.3))
    exhale = times(bandpass(noise(0.8, 23), 1100, 0.7), env_adsr(exhale_n, 0.12, 0.2, 0.6, 0.4))
    x = silence((inhale_n + gap_n + exhale_n) / RATE)
    mix(x, inhale, 0, 1.0)
    mix(x, exhale, inhale_n + gap_n, 0.45 * peak(inhale) / max(peak(exhale), 1e-9))
    x = fade(normalise([remove_dc(x)])[0], 0.05, 0.15)
    path = os.path.join(SOUNDS, "boy/snore.wav")
    write_wav(path, [[v * 0.5 for v in x]])
    report(path)


# ---------------------------------------------------------------- speech fixture

def estimate_f0(x, lo=60, hi=400):
    """Median pitch of the loud 40 ms frames, by autocorrelation.

    Per frame the shortest lag whose correlation is a local peak within 85 % of the best
    one wins, so a period is not mistaken for twice itself."""
    frame = int(0.04 * RATE)
    loud = 0.3 * peak(x)
    picks = []
    lags = range(RATE // hi, RATE // lo + 2)
    for start in range(0, len(x) - frame - lags[-1], frame // 2):
        seg = x[start:start + frame + lags[-1]]
        if peak(seg[:frame]) < loud:
            continue
        energy = sum(v * v for v in seg[:frame])
        r = {lag: sum(seg[i] * seg[i + lag] for i in range(0, frame, 2)) * 2 for lag in lags}
        best = max(r.values())
        if best < 0.4 * energy:
            continue  # not voiced enough
        for lag in lags[1:-1]:
            if r[lag] >= 0.85 * best and r[lag] >= r[lag - 1] and r[lag] >= r[lag + 1]:
                picks.append(RATE / lag)
                break
    picks.sort()
    return picks[len(picks) // 2] if picks else 0.0


def make_speech():
    """1 s of silence, an adult sentence at a normal pitch, 2 s of digital silence."""
    voice = speak("Hello Bimbly, how are you today?", voice="en", pitch=70, speed=165)
    voice = fade(normalise([remove_dc(voice)])[0], 0.003, 0.01)
    x = silence(1.0) + voice + silence(2.0)
    path = os.path.join(SPEECH_DIR, "speech.wav")
    write_wav(path, [x])
    # what the game sees: the file as written, read back as 16-bit samples
    y = read_wav(path)
    threshold = 10 ** (-40 / 20)
    loud = [i for i, v in enumerate(y) if abs(v) >= threshold]
    onset, offset = loud[0] / RATE, (loud[-1] + 1) / RATE
    f0 = estimate_f0(y[loud[0]:loud[-1] + 1])
    info = {"onset": round(onset, 4), "offset": round(offset, 4), "f0": round(f0, 1)}
    with open(os.path.join(SPEECH_DIR, "speech.json"), "w") as f:
        json.dump(info, f, indent=2)
        f.write("\n")
    report(path, f"speech {offset - onset:.3f} s, f0 {f0:.1f} Hz")
    print("tests/e2e/data/speech.json", json.dumps(info))


GROUPS = {"ui": make_ui, "bonus": make_bonus, "giggles": make_giggles, "ouches": make_ouches, "calls": make_calls, "music": lambda: (make_bgm(), make_yoga()), "boy": make_boy, "words": make_words, "variants": make_variants, "sleep": make_sleep, "speech": make_speech}

if __name__ == "__main__":
    wanted = sys.argv[1:] or list(GROUPS)
    for name in wanted:
        if name not in GROUPS:
            sys.exit(f"unknown group {name}; choose from {', '.join(GROUPS)}")
        GROUPS[name]()
