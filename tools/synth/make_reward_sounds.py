#!/usr/bin/env python3
"""Makes the prize dispenser's sounds with the building blocks of make_sounds.py:

    tools/synth/make_reward_sounds.py

card_flip.wav: a card turned over on a table, a papery swish that ends in a soft snap.
prize.wav: the won amount popping up, a bright little fanfare with coins ringing in it.
Both are normalised to -3 dBFS with short fades, like the other interface sounds.
"""
import math

from make_sounds import (RATE, bandpass, env_exp, highpass, midi_hz, mix, noise, partials, save_clip, silence,
                         sweep, times)


def make_card_flip():
    n = int(0.22 * RATE)
    # the swish: noise through a band that rises as the card lifts and turns
    centre = [1200 * (5200 / 1200) ** (i / n) for i in range(n)]
    swish = bandpass(noise(0.22, 21), centre, 1.4)
    shape = [math.sin(math.pi * min(1.0, i / (0.8 * n))) ** 2 for i in range(n)]
    x = times(swish, shape)
    # the snap as it lands face up, with a small papery body under it
    snap = times(highpass(noise(0.04, 22), 1800), env_exp(int(0.04 * RATE), 0.0005, 160))
    body = times(sweep(420, 180, 0.05, "sine", 0.6), env_exp(int(0.05 * RATE), 0.001, 80))
    mix(x, snap, int(0.17 * RATE), 0.9)
    mix(x, body, int(0.17 * RATE), 0.5)
    save_clip("ui/card_flip.wav", x, 0.003, 0.02)


def make_prize():
    x = silence(1.3)
    bell = [(1, 1.0, 4), (2, 0.35, 7), (3, 0.18, 11), (4.1, 0.08, 18)]
    # three quick notes up to a held one: "ta-da-da-daa"
    for k, (m, at, length) in enumerate([(79, 0.0, 0.3), (84, 0.1, 0.3), (88, 0.2, 0.3), (91, 0.32, 0.95)]):
        mix(x, partials(midi_hz(m), length, bell, phase_seed=k + 30), int(at * RATE), 0.5)
    # a warm chord under the last note
    for k, m in enumerate([67, 72, 76]):
        mix(x, partials(midi_hz(m), 0.9, [(1, 1.0, 3), (2, 0.3, 5)], phase_seed=k + 40), int(0.32 * RATE), 0.22)
    # coins tinkling in after it
    coin = [(1, 1.0, 12), (2.7, 0.3, 20), (4.2, 0.12, 30)]
    for k, (m, at) in enumerate([(96, 0.45), (100, 0.56), (98, 0.66), (103, 0.78)]):
        mix(x, partials(midi_hz(m), 0.3, coin, phase_seed=k + 50), int(at * RATE), 0.22)
    sparkle = times(bandpass(noise(0.7, 23), 8000, 2.0), env_exp(int(0.7 * RATE), 0.04, 5))
    mix(x, sparkle, int(0.34 * RATE), 0.18)
    save_clip("ui/prize.wav", x, 0.002, 0.1)


if __name__ == "__main__":
    make_card_flip()
    make_prize()
