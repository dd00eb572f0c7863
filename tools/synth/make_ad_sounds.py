#!/usr/bin/env python3
"""Makes the sounds of the screens the simulated ad networks show, with the building blocks
of make_sounds.py: the break card's jingle and the tune of the boy's bubble dance.

    tools/synth/make_ad_sounds.py
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sounds as s  # noqa: E402


def bell(m, seconds, seed):
    return s.partials(s.midi_hz(m), seconds, [(1, 1.0, 4.5), (2, 0.35, 8), (3, 0.15, 12), (4.1, 0.06, 20)], phase_seed=seed)


def make_jingle():
    """'Little break!': a bouncy four-note phrase up to a bright chord, about 2 s."""
    x = s.silence(2.1)
    for k, (m, at) in enumerate([(72, 0.0), (76, 0.18), (79, 0.36), (77, 0.54), (84, 0.78)]):
        s.mix(x, bell(m, 0.9 if k == 4 else 0.45, k + 1), int(at * s.RATE), 0.6)
    for k, m in enumerate([72, 76, 79]):
        s.mix(x, s.soft_lead(s.midi_hz(m), 1.2), int(0.78 * s.RATE), 0.18)
    for at in (0.0, 0.36, 0.78):
        s.mix(x, s.woodblock(s.midi_hz(84)), int(at * s.RATE), 0.35)
    s.save_clip("ads/break_jingle.wav", x, 0.002, 0.25)


def make_clip_tune():
    """Twelve seconds of a happy marimba tune over a soft bass and a shaker, to dance to."""
    beat = 60 / 120
    x = s.silence(12.2)
    melody = [67, 71, 74, 71, 72, 76, 74, 72, 71, 74, 79, 74, 72, 71, 69, 67]
    bass = [43, 43, 48, 48, 47, 47, 45, 50]
    for bar in range(6):
        for k in range(8):
            at = (bar * 8 + k) * beat / 2
            m = melody[(bar % 2) * 8 + k]
            s.mix(x, s.marimba(s.midi_hz(m), 0.45), int(at * s.RATE), 0.5)
            if k % 2 == 0:
                s.mix(x, s.shaker(bar * 8 + k), int(at * s.RATE), 0.12)
        for k in range(2):
            at = (bar * 4 + k * 2) * beat
            s.mix(x, s.bass_note(s.midi_hz(bass[(bar % 4) * 2 + k]), 0.9), int(at * s.RATE), 0.45)
            s.mix(x, s.kick(), int(at * s.RATE), 0.3)
    s.mix(x, bell(79, 1.0, 7), int(11.9 * s.RATE - 0.2 * s.RATE), 0.5)
    # FLAC like the music: twelve seconds of WAV would be a megabyte.
    s.save_clip("ads/clip_tune.wav", x, 0.004, 0.4)
    wav = os.path.join(s.SOUNDS, "ads", "clip_tune.wav")
    flac = os.path.join(s.SOUNDS, "ads", "clip_tune.flac")
    subprocess.run(["sox", wav, "-C", "8", flac], check=True)
    os.remove(wav)
    s.report(flac)


if __name__ == "__main__":
    make_jingle()
    make_clip_tune()
