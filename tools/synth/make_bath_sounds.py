#!/usr/bin/env python3
"""Makes the bath's sounds: the soap's rubbing loop, the shower's running water, the tub's
quiet lapping, a splash, and the boy in warm, cold and hot water and once he is clean. Built
on the helpers of make_sounds.py, normalised the same way (peak -3 dBFS).

    tools/synth/make_bath_sounds.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import (RATE, TAU, bandpass, env_exp, highpass, kid, lowpass, mix, noise,  # noqa: E402
                         save_clip, silence, sweep, times, vibrato)


def soap():
    # squish-squish: wet foam under a bar of soap, three rubs a second, a loop of one second
    n = RATE
    rub = [0.2 + 0.8 * abs(math.sin(math.pi * 3 * i / n)) ** 0.8 for i in range(n)]
    foam = bandpass(highpass(noise(1.0, 41), 900), 2600, 0.8)
    squeak = [0.25 * math.sin(TAU * (1400 + 300 * math.sin(TAU * 3 * i / n)) * i / RATE) for i in range(n)]
    x = mix(times(foam, rub), times(squeak, [r ** 3 for r in rub]), 0, 0.5)
    save_clip("bath/soap.wav", x, 0.0005, 0.0005)


def shower():
    # the hand shower: a steady hiss of many small drops, gently moving, a loop of two seconds
    n = 2 * RATE
    hiss = bandpass(highpass(noise(2.0, 42), 1200), 5200, 0.6)
    body = lowpass(noise(2.0, 43), 700)
    swell = [0.85 + 0.15 * math.sin(TAU * i / n) for i in range(n)]
    x = mix(times(hiss, swell), times(body, swell), 0, 0.5)
    save_clip("bath/shower.wav", x, 0.0005, 0.0005)


def water():
    # the tub: a low, slow slosh under everything, a loop of three seconds
    n = 3 * RATE
    slosh = lowpass(bandpass(noise(3.0, 44), 420, 0.7), 900)
    waves = [0.35 + 0.65 * (0.5 + 0.5 * math.sin(TAU * i / n * 2 - math.pi / 2)) for i in range(n)]
    x = times(slosh, waves)
    for k, at in enumerate((0.4, 1.3, 2.2)):
        plop = times(sweep(700 + 90 * k, 260, 0.09, "sine", 0.6), env_exp(int(0.09 * RATE), 0.002, 35))
        mix(x, plop, int(at * RATE), 0.35)
    save_clip("bath/water.wav", x, 0.0005, 0.0005)


def splash():
    # a hand slapping the water: a wet crack, then drops falling back
    x = silence(0.8)
    crack = times(bandpass(noise(0.3, 45), 1800, 0.6), env_exp(int(0.3 * RATE), 0.002, 14))
    mix(x, crack, 0, 1.0)
    for k, at in enumerate((0.18, 0.27, 0.33, 0.45, 0.52)):
        drop = times(sweep(1300 - 120 * k, 500, 0.05, "sine", 0.4), env_exp(int(0.05 * RATE), 0.001, 60))
        mix(x, drop, int(at * RATE), 0.5)
    save_clip("bath/splash.wav", x, 0.002, 0.05)


def wheee():
    # the boy in warm water, having fun
    x = kid("Wheee!", cents=420, pitch=90, speed=150, effects=("bend", "0.1,300,0.4"))
    save_clip("bath/wheee.wav", vibrato(x, 6, 0.2, fade_in=0.1), 0.004, 0.05)


def brrr():
    # the boy in cold water: teeth chattering
    voice = kid("Brrrr! Cold!", cents=380, pitch=84, speed=150)
    chatter = [0.55 + 0.45 * (0.5 + 0.5 * math.sin(TAU * 22 * i / RATE)) for i in range(len(voice))]
    save_clip("bath/brrr.wav", times(vibrato(voice, 22, 0.5), chatter), 0.004, 0.05)


def phew():
    # the boy in hot water, blowing to cool down
    voice = kid("Ooh, hot! Phew!", cents=380, pitch=86, speed=160)
    blow = times(bandpass(noise(0.5, 46), 2000, 0.7), env_exp(int(0.5 * RATE), 0.05, 5))
    x = mix(voice + silence(0.2), blow, len(voice) - int(0.1 * RATE), 0.4)
    save_clip("bath/phew.wav", x, 0.004, 0.05)


def squeaky():
    # the boy, proud to be clean
    x = kid("Squeaky clean!", cents=380, pitch=86, speed=190, effects=("bend", "0.5,250,0.3"))
    save_clip("bath/squeaky.wav", vibrato(x, 7, 0.2, fade_in=0.2), 0.004, 0.05)


if __name__ == "__main__":
    for make in (soap, shower, water, splash, wheee, brrr, phew, squeaky):
        make()
