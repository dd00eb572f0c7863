#!/usr/bin/env python3
"""Makes the sounds of the bedroom, the wardrobe, the playroom and the party: the light
switch's click, the perfume's spritz, the swing's creaking loop, the boy's "wheee!" and
"ta-da!", the party horn and our own birthday tune (written for the game: a bright
marimba melody over plucked chords, not any known song). Built on the helpers of
make_sounds.py, normalised the same way (peak -3 dBFS).

    tools/synth/make_room_sounds.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import (RATE, TAU, bandpass, env_adsr, env_exp, highpass, kid, lowpass, marimba,  # noqa: E402
                         midi_hz, mix, noise, pluck, save_clip, save_loop, silence, sweep, times)


def switch_click():
    # a plastic switch: a bright tick, then its softer landing
    x = silence(0.12)
    for at, gain, centre in ((0.0, 1.0, 3800), (0.035, 0.55, 2400)):
        n = int(0.03 * RATE)
        tick = times(bandpass(noise(0.03, 61 + int(at * 1000)), centre, 1.2), env_exp(n, 0.0005, 140))
        mix(x, tick, int(at * RATE), gain)
    save_clip("rooms/switch.wav", x, 0.0005, 0.02)


def spray():
    # a perfume bottle's two quick spritzes of fine hiss
    x = silence(0.7)
    for k, at in enumerate((0.0, 0.32)):
        n = int(0.26 * RATE)
        hiss = times(highpass(noise(0.26, 71 + k), 4500), env_adsr(n, 0.01, 0.05, 0.7, 0.12))
        mix(x, hiss, int(at * RATE), 0.9)
    save_clip("rooms/spray.wav", x, 0.002, 0.05)


def swing_loop():
    # the swing going to and fro: a creak at each end of the swing, a soft whoosh between;
    # 1.875 s, the swing's own period, so it joins end to start
    seconds = 1.875
    n = int(seconds * RATE)
    x = [0.0] * n
    for k, at in enumerate((0.0, seconds / 2)):
        cn = int(0.32 * RATE)
        creak = sweep(520 + 60 * k, 380 + 40 * k, 0.32, "saw", 0.8, (13.0, 0.02))
        creak = times(bandpass(creak, 900, 2.0), env_adsr(cn, 0.04, 0.08, 0.6, 0.16))
        mix(x, creak, int(at * RATE), 0.35, wrap=True)
        wn = int(0.8 * RATE)
        whoosh = times(lowpass(bandpass(noise(0.8, 81 + k), 600, 0.7), 1400),
                       [math.sin(math.pi * i / wn) ** 2 for i in range(wn)])
        mix(x, whoosh, int((at + 0.2) * RATE), 0.8, wrap=True)
    save_loop("rooms/swing.flac", [x])


def wheee():
    x = kid("Wheee!", cents=420, pitch=90, speed=150, effects=("bend", "0.1,300,0.5"))
    save_clip("boy/wheee_swing.wav", x, 0.004, 0.06)


def tada():
    x = kid("Ta-da!", cents=400, pitch=88, speed=170, effects=("bend", "0.3,200,0.2"))
    save_clip("boy/tada.wav", x, 0.004, 0.05)


def party_horn():
    # a paper party horn: a buzzy rising note that wobbles and unrolls
    n = int(0.6 * RATE)
    buzz = sweep(330, 520, 0.6, "saw", 0.5, (9.0, 0.03))
    x = times(lowpass(buzz, 2400), env_adsr(n, 0.02, 0.1, 0.8, 0.12))
    save_clip("rooms/party_horn.wav", x, 0.004, 0.05)


# Our own party tune in C major, 132 beats a minute: (midi note, beats). 0 is a rest.
BIRTHDAY_MELODY = [
    (67, 0.5), (69, 0.5), (72, 1), (76, 1), (74, 0.5), (72, 0.5), (74, 1), (79, 1),
    (77, 0.5), (76, 0.5), (74, 1), (72, 0.5), (69, 0.5), (71, 1), (74, 1),
    (72, 0.5), (74, 0.5), (76, 1), (79, 1), (81, 0.5), (79, 0.5), (77, 1), (76, 0.5), (74, 0.5),
    (72, 1), (74, 0.5), (71, 0.5), (72, 2),
]
BIRTHDAY_CHORDS = [(48, 4), (53, 4), (55, 4), (48, 4), (53, 4), (55, 4), (48, 4)]


def birthday_tune():
    beat = 60.0 / 132
    total = sum(b for _, b in BIRTHDAY_MELODY) * beat + 0.8
    x = silence(total)
    t = 0.0
    for note, beats in BIRTHDAY_MELODY:
        if note:
            mix(x, marimba(midi_hz(note), beats * beat + 0.3), int(t * RATE), 0.6)
        t += beats * beat
    t = 0.0
    for k, (root, beats) in enumerate(BIRTHDAY_CHORDS):
        for step in range(int(beats)):
            for j, interval in enumerate((0, 4, 7) if k % 3 != 1 else (0, 4, 9)):
                at = t + step * beat + 0.01 * j
                if at < total - 0.5:
                    mix(x, pluck(midi_hz(root + 12 + interval), 0.4, 90 + k * 7 + j + step), int(at * RATE), 0.16)
        t += beats * beat
    save_clip("rooms/birthday_tune.wav", x, 0.004, 0.3)


if __name__ == "__main__":
    switch_click()
    spray()
    swing_loop()
    wheee()
    tada()
    party_horn()
    birthday_tune()
