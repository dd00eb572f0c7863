#!/usr/bin/env python3
"""The parental gate's spoken prompt, one clip per language.

    tools/synth/make_gate_voice.py

espeak-ng says it in a calm grown-up voice (the boy's own voice would sound like a game to
play); sox resamples to 44.1 kHz, trims the silence around it, normalises to -3 dBFS and
fades the ends. A child who cannot read hears it and fetches someone.
"""
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "sounds", "gate"))

PROMPTS = {
    "en": ("en", "Ask a grown-up to help."),
    "es": ("es", "Pide ayuda a una persona mayor."),
    "fr": ("fr", "Demande à un adulte de t'aider."),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for lang, (voice, text) in PROMPTS.items():
        with tempfile.TemporaryDirectory() as tmp:
            raw = os.path.join(tmp, "say.wav")
            subprocess.run(["espeak-ng", "-v", voice, "-p", "45", "-s", "140", "-w", raw, text], check=True)
            trimmed = os.path.join(tmp, "trimmed.wav")
            out = os.path.join(OUT, f"ask_grown_up_{lang}.wav")
            subprocess.run(["sox", raw, "-b", "16", "-c", "1", trimmed, "rate", "-v", "44100",
                            "silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%", "reverse"], check=True)
            # A second pass: the fade needs the length, which the trim leaves unknown.
            subprocess.run(["sox", trimmed, out, "norm", "-3", "fade", "0.01", "0", "0.05"], check=True)
            print(out)


if __name__ == "__main__":
    main()
