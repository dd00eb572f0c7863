#!/usr/bin/env python3
"""Makes the dining room's sounds: the crunch and the munch of a bite, the gulp, the boy's
"yum", his polite "I'm full", and his word for a place still being built ("coming soon").
Built on the helpers of make_sounds.py, normalised the same way (peak -3 dBFS).

    tools/synth/make_meal_sounds.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import (RATE, bandpass, env_exp, highpass, kid, lowpass, mix, noise,  # noqa: E402
                         save_clip, silence, sweep, times, vibrato)


def crunch():
    # three crisp cracks, each a burst of bright noise that dies at once
    x = silence(0.45)
    for k, at in enumerate((0.0, 0.13, 0.27)):
        n = int(0.09 * RATE)
        crack = times(bandpass(highpass(noise(0.09, 41 + k), 1500), 3200 + 500 * k, 0.8), env_exp(n, 0.001, 45))
        mix(x, crack, int(at * RATE), 1.0 - 0.2 * k)
    save_clip("meals/crunch.wav", x, 0.001, 0.03)


def munch():
    # soft chewing: "nom nom", low and wet, two a second
    x = silence(0.9)
    for k, at in enumerate((0.0, 0.45)):
        n = int(0.3 * RATE)
        chew = times(lowpass(noise(0.3, 45 + k), 700), env_exp(n, 0.03, 9))
        mix(x, chew, int(at * RATE), 0.8)
        mix(x, times(sweep(220, 150, 0.2, "sine"), env_exp(int(0.2 * RATE), 0.01, 14)), int(at * RATE), 0.5)
    save_clip("meals/munch.wav", x, 0.004, 0.05)


def gulp():
    # a swallow: a quick falling bubble
    n = int(0.25 * RATE)
    x = times(sweep(420, 140, 0.25, "sine", 0.6), env_exp(n, 0.005, 14))
    x = mix(x, times(bandpass(noise(0.25, 47), 500, 1.5), env_exp(n, 0.002, 20)), 0, 0.3)
    save_clip("meals/gulp.wav", x, 0.002, 0.04)


def yum():
    # the boy, happy with his food
    x = kid("Yum yum!", cents=380, pitch=86, speed=170, effects=("bend", "0.4,200,0.3"))
    save_clip("boy/yum.wav", vibrato(x, 6, 0.2, fade_in=0.1), 0.004, 0.05)


def full():
    # the boy, politely: he cannot eat any more
    x = kid("I'm full, thank you!", cents=360, pitch=80, speed=165)
    save_clip("boy/full.wav", x, 0.004, 0.05)


def coming_soon():
    # the boy, about a place that is not open yet
    x = kid("Coming soon!", cents=380, pitch=84, speed=170, effects=("bend", "0.45,150,0.3"))
    save_clip("boy/coming_soon.wav", x, 0.004, 0.05)


if __name__ == "__main__":
    for make in (crunch, munch, gulp, yum, full, coming_soon):
        make()
