#!/usr/bin/env python3
"""Makes the sounds of Sky High and Tumble Down with the building blocks of make_sounds.py:

    tools/synth/make_falling_game_sounds.py

minigames/coin_bling.wav  a coin caught: a bright two-note "bling" going up
minigames/cloud_puff.wav  a rain cloud touched: a soft, damp "pfff" with a small low bump (never harsh)
minigames/ball_bop.wav    the ball landing on a ledge: a round, short rubber "bop"
"""
from make_sounds import RATE, bandpass, env_exp, lowpass, midi_hz, mix, noise, partials, save_clip, silence, sweep, times

BELL = [(1, 1.0, 6), (2, 0.35, 9), (3, 0.15, 14), (4.1, 0.06, 20)]


def make_coin():
    x = silence(0.45)
    mix(x, partials(midi_hz(88), 0.2, BELL, phase_seed=50), 0, 0.45)
    mix(x, partials(midi_hz(95), 0.4, BELL, phase_seed=51), int(0.07 * RATE), 0.5)
    save_clip("minigames/coin_bling.wav", x, 0.001, 0.05)


def make_cloud():
    n = int(0.5 * RATE)
    puff = times(bandpass(noise(0.5, 52), 900, 0.8), [min(1.0, i / (0.03 * RATE)) * (1 - i / n) ** 2 for i in range(n)])
    x = mix(puff, times(lowpass(sweep(180, 90, 0.25, "sine", 0.7), 600), env_exp(int(0.25 * RATE), 0.005, 14)), 0, 0.6)
    save_clip("minigames/cloud_puff.wav", x, 0.004, 0.08)


def make_bounce():
    n = int(0.16 * RATE)
    x = times(sweep(260, 150, 0.16, "sine", 0.6), env_exp(n, 0.001, 30))
    mix(x, times(lowpass(noise(0.02, 53), 1200), env_exp(int(0.02 * RATE), 0.0003, 200)), 0, 0.25)
    save_clip("minigames/ball_bop.wav", x, 0.001, 0.03)


if __name__ == "__main__":
    make_coin()
    make_cloud()
    make_bounce()
