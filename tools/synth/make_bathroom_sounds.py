#!/usr/bin/env python3
"""Makes the bathroom's sounds: the brushing loop, the tube's squeeze, the gargle, the spit and
the boy's cheer when his teeth are clean. Built on the helpers of make_sounds.py, normalised
the same way (peak -3 dBFS).

    tools/synth/make_bathroom_sounds.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import (RATE, TAU, bandpass, env_adsr, env_exp, highpass, kid, lowpass, mix, noise,  # noqa: E402
                         save_clip, silence, sweep, times, vibrato)


def brushing():
    # scrub-scrub: bristles on teeth, two strokes a second, a loop of exactly one second
    n = RATE
    scrub = bandpass(highpass(noise(1.0, 31), 1800), 4200, 0.9)
    stroke = [0.25 + 0.75 * abs(math.sin(math.pi * 2 * i / n)) ** 0.6 for i in range(n)]
    x = times(scrub, stroke)
    x = mix(x, times(lowpass(noise(1.0, 32), 300), stroke), 0, 0.4)
    # no fades: the loop's two ends meet at a quiet point of the stroke
    save_clip("bathroom/brushing.wav", x, 0.0005, 0.0005)


def squeeze():
    # the tube's squelch: a short wet push and a little pop
    n = int(0.35 * RATE)
    push = times(bandpass(noise(0.35, 33), [600 + 900 * i / n for i in range(n)], 2.5), env_adsr(n, 0.02, 0.1, 0.6, 0.15))
    pop = times(sweep(500, 180, 0.08, "sine", 0.5), env_exp(int(0.08 * RATE), 0.001, 40))
    save_clip("bathroom/squeeze.wav", mix(push, pop, int(0.26 * RATE), 0.8), 0.004, 0.03)


def gargle():
    # a bubbly "grrrlll": a low voice chopped by bubbles at 18 Hz
    voice = kid("grrrooo", cents=300, pitch=70, speed=120)
    bubbles = [0.35 + 0.65 * (0.5 + 0.5 * math.sin(TAU * 18 * i / RATE)) for i in range(len(voice))]
    water = times(bandpass(noise(len(voice) / RATE, 34), 900, 1.2), bubbles)
    x = mix(times(vibrato(voice, 18, 0.6), bubbles), water, 0, 0.35)
    save_clip("bathroom/gargle.wav", x, 0.01, 0.05)


def spit():
    # "ptoo" and a splash in the basin
    x = silence(0.6)
    p = times(highpass(noise(0.06, 35), 2500), env_exp(int(0.06 * RATE), 0.001, 60))
    mix(x, p, 0, 0.9)
    splash = times(bandpass(noise(0.45, 36), 2200, 0.7), env_exp(int(0.45 * RATE), 0.005, 9))
    mix(x, splash, int(0.12 * RATE), 1.0)
    save_clip("bathroom/spit.wav", x, 0.002, 0.05)


def sparkly():
    # the boy, proud of his clean teeth
    x = kid("Sparkly clean!", cents=380, pitch=86, speed=190, effects=("bend", "0.5,250,0.3"))
    save_clip("boy/sparkly.wav", vibrato(x, 7, 0.2, fade_in=0.2), 0.004, 0.05)


if __name__ == "__main__":
    for make in (brushing, squeeze, gargle, spit, sparkly):
        make()
