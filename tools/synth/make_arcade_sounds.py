#!/usr/bin/env python3
"""Makes the sounds of the two physics arcade games with the building blocks of make_sounds.py:

    tools/synth/make_arcade_sounds.py

minigames/jump.wav    Alley Bird's jump: a quick rising "fwip" with a soft flap of wings
minigames/coin.wav    a coin taken: two bright bell notes, a fifth apart, going up
minigames/bump.wav    the bird meets an enemy: a soft cartoon "boing" that wobbles down (never harsh)
minigames/catch.wav   Catch the Food's catch: a round "plop" into the basket with a little crunch
minigames/drop.wav    a piece of food let go at the top: a light falling whistle
minigames/miss.wav    a piece missed: a soft low thud on the floor
"""
from make_sounds import (RATE, bandpass, env_exp, lowpass, midi_hz, mix, noise, partials, save_clip, silence, sweep, times)

BELL = [(1, 1.0, 6), (2, 0.35, 9), (3, 0.15, 14), (4.1, 0.06, 20)]


def make_jump():
    n = int(0.22 * RATE)
    x = times(sweep(380, 1100, 0.22, "triangle", 0.6), env_exp(n, 0.004, 14))
    flap = times(bandpass(noise(0.09, 71), 900, 0.8), env_exp(int(0.09 * RATE), 0.01, 40))
    mix(x, flap, 0, 0.5)
    mix(x, flap, int(0.07 * RATE), 0.35)
    save_clip("minigames/jump.wav", x, 0.002, 0.03)


def make_coin():
    x = silence(0.55)
    mix(x, partials(midi_hz(88), 0.45, BELL, phase_seed=72), 0, 0.5)
    mix(x, partials(midi_hz(95), 0.45, BELL, phase_seed=73), int(0.07 * RATE), 0.5)
    save_clip("minigames/coin.wav", x, 0.001, 0.06)


def make_bump():
    n = int(0.6 * RATE)
    tone = sweep(520, 160, 0.6, "sine", 0.7, vibrato=(14.0, 0.06))
    x = lowpass(times(tone, env_exp(n, 0.003, 5)), 2500)
    mix(x, times(lowpass(noise(0.05, 74), 700), env_exp(int(0.05 * RATE), 0.001, 60)), 0, 0.5)
    save_clip("minigames/bump.wav", x, 0.002, 0.08)


def make_catch():
    n = int(0.2 * RATE)
    x = times(sweep(700, 260, 0.2, "sine", 0.5), env_exp(n, 0.002, 22))
    crunch = times(bandpass(noise(0.06, 75), 3200, 1.4), env_exp(int(0.06 * RATE), 0.001, 70))
    mix(x, crunch, int(0.01 * RATE), 0.35)
    mix(x, partials(midi_hz(84), 0.25, BELL, phase_seed=76), int(0.03 * RATE), 0.25)
    save_clip("minigames/catch.wav", x, 0.001, 0.03)


def make_drop():
    n = int(0.35 * RATE)
    x = times(sweep(1500, 900, 0.35, "sine", 1.0), env_exp(n, 0.03, 9))
    save_clip("minigames/drop.wav", lowpass(x, 4000), 0.02, 0.06)


def make_miss():
    n = int(0.3 * RATE)
    x = times(sweep(180, 90, 0.3, "sine", 0.5), env_exp(n, 0.002, 16))
    mix(x, times(lowpass(noise(0.08, 77), 500), env_exp(int(0.08 * RATE), 0.001, 45)), 0, 0.6)
    save_clip("minigames/miss.wav", x, 0.002, 0.05)


if __name__ == "__main__":
    make_jump()
    make_coin()
    make_bump()
    make_catch()
    make_drop()
    make_miss()
