#!/usr/bin/env python3
"""Makes the photo corner's sound: the camera's shutter, a bright click-clack with a tiny
whirr of the film. Built on the helpers of make_sounds.py, normalised the same way.

    tools/synth/make_photo_sounds.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import RATE, bandpass, env_exp, highpass, mix, noise, save_clip, silence, sweep, times  # noqa: E402


def shutter():
    x = silence(0.45)
    click = times(highpass(noise(0.03, 41), 3000), env_exp(int(0.03 * RATE), 0.0005, 120))
    clack = times(bandpass(noise(0.05, 42), 1800, 1.5), env_exp(int(0.05 * RATE), 0.0005, 70))
    whirr = times(sweep(900, 1400, 0.22, "square", 0.25), env_exp(int(0.22 * RATE), 0.01, 14))
    mix(x, click, 0, 1.0)
    mix(x, clack, int(0.07 * RATE), 0.9)
    mix(x, whirr, int(0.14 * RATE), 0.35)
    save_clip("photo/shutter.wav", x, 0.001, 0.04)


if __name__ == "__main__":
    shutter()
