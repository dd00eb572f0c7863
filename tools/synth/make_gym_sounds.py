#!/usr/bin/env python3
"""Makes the gym's machine loops: the treadmill's belt with his running steps, the bike's
whirring fan wheel, and the dumbbells' soft lift and clink. Each loops seamlessly; the game
sets its volume to the machine's speed. Built on the helpers of make_sounds.py, normalised
the same way (peak -3 dBFS).

    tools/synth/make_gym_sounds.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import (RATE, TAU, bandpass, env_exp, highpass, lowpass, mix, noise,  # noqa: E402
                         save_clip, sweep, times)


def treadmill():
    # a low motor hum under the belt's hiss, and a soft thump for each step: a loop of 1.2 s
    n = int(1.2 * RATE)
    hum = [0.35 * math.sin(TAU * 100 * i / RATE) + 0.15 * math.sin(TAU * 200 * i / RATE) for i in range(n)]
    belt = lowpass(bandpass(noise(1.2, 61), 500, 0.7), 1400)
    x = mix(hum, belt, 0, 0.6)
    for k in range(4):
        step = times(lowpass(noise(0.09, 62 + k), 260), env_exp(int(0.09 * RATE), 0.002, 30))
        mix(x, step, int(k * 0.3 * RATE), 1.2)
    save_clip("gym/treadmill.wav", x, 0.0005, 0.0005)


def bike():
    # the fan wheel's whoosh rising and falling with each turn of the pedals: a loop of 0.8 s
    n = int(0.8 * RATE)
    air = bandpass(highpass(noise(0.8, 63), 300), 1100, 0.6)
    turn = [0.45 + 0.55 * (0.5 + 0.5 * math.sin(TAU * 2 * i / n)) for i in range(n)]
    tick = [0.08 * math.sin(TAU * 60 * i / RATE) for i in range(n)]
    x = mix(times(air, turn), tick, 0, 1.0)
    save_clip("gym/bike.wav", x, 0.0005, 0.0005)


def weights():
    # up with a breath of air, a little clink at the top, down again: a loop of 1.2 s
    n = int(1.2 * RATE)
    x = [0.0] * n
    up = times(bandpass(noise(0.45, 64), 700, 0.8), [math.sin(math.pi * i / int(0.45 * RATE)) for i in range(int(0.45 * RATE))])
    mix(x, up, int(0.05 * RATE), 0.6)
    clink = times(sweep(2400, 2300, 0.25, "sine", 0.5), env_exp(int(0.25 * RATE), 0.001, 18))
    mix(x, clink, int(0.52 * RATE), 0.7)
    mix(x, times(sweep(3100, 3000, 0.2, "sine", 0.3), env_exp(int(0.2 * RATE), 0.001, 22)), int(0.54 * RATE), 0.5)
    down = times(bandpass(noise(0.45, 65), 500, 0.8), [math.sin(math.pi * i / int(0.45 * RATE)) for i in range(int(0.45 * RATE))])
    mix(x, down, int(0.65 * RATE), 0.45)
    save_clip("gym/weights.wav", x, 0.0005, 0.0005)


if __name__ == "__main__":
    treadmill()
    bike()
    weights()
