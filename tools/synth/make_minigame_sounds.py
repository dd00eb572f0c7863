#!/usr/bin/env python3
"""Makes the mini games' sounds with the building blocks of make_sounds.py:

    tools/synth/make_minigame_sounds.py

minigames/tick.wav      the needle setting off: a small clock tick
minigames/click.wav     a hit on the dot: a bright latch click with a ping
minigames/unlock.wav    the last hit of a level: the latch, then a chime running up
minigames/wrong.wav     a miss: a soft, low "bwomp" that slides down (never harsh)
minigames/pop.wav       a tile of Color Change turned: a round bubble pop
minigames/question.wav  a new colour to match: a two-note "ding-dong" going up
minigames/game_over.wav the end of a game: a friendly little "ta-da" (the child won coins)
music/minigames.flac    the games' music: a bouncy 8-bar loop on marimba, bass and soft drums
boy/game_coming_soon.wav the boy: "That game is coming soon!"
"""
import math

from make_sounds import (RATE, Loop, bandpass, bass_note, env_exp, highpass, kick, kid, lowpass, marimba, midi_hz, mix,
                         noise, partials, save_clip, save_loop, shaker, silence, snap, sweep, times, woodblock)

BELL = [(1, 1.0, 6), (2, 0.35, 9), (3, 0.15, 14), (4.1, 0.06, 20)]


def make_tick():
    x = silence(0.12)
    mix(x, woodblock(midi_hz(91)), 0, 0.7)
    mix(x, times(highpass(noise(0.02, 61), 4000), env_exp(int(0.02 * RATE), 0.0003, 300)), 0, 0.4)
    save_clip("minigames/tick.wav", x, 0.001, 0.02)


def make_click():
    x = silence(0.3)
    latch = times(bandpass(noise(0.03, 62), 3000, 1.5), env_exp(int(0.03 * RATE), 0.0003, 220))
    mix(x, latch, 0, 0.8)
    mix(x, partials(midi_hz(88), 0.28, BELL, phase_seed=3), int(0.01 * RATE), 0.45)
    save_clip("minigames/click.wav", x, 0.001, 0.03)


def make_unlock():
    x = silence(1.0)
    latch = times(bandpass(noise(0.05, 63), 2200, 1.2), env_exp(int(0.05 * RATE), 0.0005, 120))
    mix(x, latch, 0, 0.9)
    mix(x, times(sweep(300, 140, 0.08, "sine", 0.6), env_exp(int(0.08 * RATE), 0.001, 60)), 0, 0.5)
    for k, m in enumerate([79, 83, 86, 91]):
        mix(x, partials(midi_hz(m), 0.7 - 0.1 * k, BELL, phase_seed=k + 10), int((0.08 + 0.08 * k) * RATE), 0.4)
    sparkle = times(bandpass(noise(0.5, 64), 8000, 2.0), env_exp(int(0.5 * RATE), 0.03, 7))
    mix(x, sparkle, int(0.3 * RATE), 0.12)
    save_clip("minigames/unlock.wav", x, 0.001, 0.1)


def make_wrong():
    n = int(0.55 * RATE)
    tone = sweep(330, 150, 0.55, "triangle", 0.8, vibrato=(9.0, 0.03))
    env = [min(1.0, i / (0.01 * RATE)) * math.exp(-3.2 * i / RATE) for i in range(n)]
    x = lowpass(times(tone, env), 1800)
    mix(x, times(lowpass(noise(0.06, 65), 600), env_exp(int(0.06 * RATE), 0.002, 50)), 0, 0.3)
    save_clip("minigames/wrong.wav", x, 0.002, 0.08)


def make_pop():
    n = int(0.14 * RATE)
    body = times(sweep(420, 900, 0.14, "sine", 0.5), env_exp(n, 0.001, 32))
    x = mix(body, times(bandpass(noise(0.02, 66), 2500, 1.0), env_exp(int(0.02 * RATE), 0.0003, 250)), 0, 0.35)
    save_clip("minigames/pop.wav", x, 0.001, 0.02)


def make_question():
    x = silence(0.75)
    mix(x, partials(midi_hz(76), 0.6, BELL, phase_seed=20), 0, 0.5)
    mix(x, partials(midi_hz(83), 0.55, BELL, phase_seed=21), int(0.18 * RATE), 0.5)
    save_clip("minigames/question.wav", x, 0.001, 0.08)


def make_game_over():
    x = silence(1.6)
    # down a little, then up to the top: "ta-da-da-daa"
    for k, (m, at, length) in enumerate([(72, 0.0, 0.25), (67, 0.14, 0.25), (72, 0.28, 0.25), (79, 0.42, 1.1)]):
        mix(x, marimba(midi_hz(m), length + 0.3), int(at * RATE), 0.5)
        mix(x, partials(midi_hz(m + 12), length, BELL, phase_seed=k + 30), int(at * RATE), 0.18)
    for k, m in enumerate([60, 64, 67]):
        mix(x, partials(midi_hz(m), 1.0, [(1, 1.0, 2.5), (2, 0.3, 4)], phase_seed=k + 40), int(0.42 * RATE), 0.2)
    mix(x, times(bandpass(noise(0.8, 67), 8000, 2.0), env_exp(int(0.8 * RATE), 0.04, 5)), int(0.44 * RATE), 0.1)
    save_clip("minigames/game_over.wav", x, 0.002, 0.15)


MUSIC_CHORDS = ["F", "C", "Dm", "Bb", "F", "C", "Bb", "C"]
ROOTS = {"F": 41, "C": 36, "Dm": 38, "Bb": 34}
TRIADS = {"F": [65, 69, 72], "C": [64, 67, 72], "Dm": [62, 65, 69], "Bb": [62, 65, 70]}
# (beat, length, midi) per bar: short bouncy notes, a run up at the end that leads back in.
TUNE = [
    [(0, .5, 77), (.5, .5, 81), (1, 1, 84), (2, .5, 81), (2.5, .5, 77), (3, 1, 79)],
    [(0, 1, 79), (1, .5, 76), (1.5, .5, 79), (2, 2, 84)],
    [(0, .5, 81), (.5, .5, 77), (1, 1, 74), (2, .5, 77), (2.5, .5, 81), (3, 1, 86)],
    [(0, 1.5, 82), (1.5, .5, 81), (2, 2, 77)],
    [(0, .5, 77), (.5, .5, 81), (1, 1, 84), (2, .5, 86), (2.5, .5, 84), (3, 1, 81)],
    [(0, 1, 79), (1, .5, 84), (1.5, .5, 79), (2, 2, 76)],
    [(0, .5, 74), (.5, .5, 77), (1, 1, 82), (2, .5, 81), (2.5, .5, 79), (3, 1, 77)],
    [(0, 1, 79), (1, 1, 76), (2, .5, 72), (2.5, .5, 74), (3, .5, 76), (3.5, .5, 79)],
]


def make_music():
    """8 bars at 126 beats a minute (exactly 21000 samples a beat), in F major."""
    spb = 21000
    beat_s = spb / RATE
    song = Loop(8 * 4, spb)
    for bar, chord in enumerate(MUSIC_CHORDS):
        b0 = bar * 4
        for beat in (0, 1.5, 2, 3.5):
            song.add(bass_note(midi_hz(ROOTS[chord]), beat_s * 0.45), b0 + beat, 0.32)
        for beat in (1, 2.5, 3):
            for j, m in enumerate(TRIADS[chord]):
                song.add(marimba(midi_hz(m - 12), beat_s * 0.5), b0 + beat + j * 0.01, 0.1, -0.4 + 0.4 * j)
        for beat in (0, 2):
            song.add(kick(), b0 + beat, 0.38)
        for beat in (1, 3):
            song.add(snap(), b0 + beat, 0.1, 0.2)
        for e in range(8):
            song.add(shaker(70 + (bar * 8 + e) % 5), b0 + e * 0.5, 0.05 if e % 2 == 0 else 0.08, 0.4)
        for beat, length, m in TUNE[bar]:
            song.add(marimba(midi_hz(m), length * beat_s + 0.3), b0 + beat, 0.32, 0.15)
    save_loop("music/minigames.flac", [song.left, song.right])


def make_coming_soon():
    save_clip("boy/game_coming_soon.wav", kid("That game is coming soon!", cents=350, pitch=82, speed=220), 0.004, 0.04)


if __name__ == "__main__":
    make_tick()
    make_click()
    make_unlock()
    make_wrong()
    make_pop()
    make_question()
    make_game_over()
    make_music()
    make_coming_soon()
