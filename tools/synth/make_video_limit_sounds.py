#!/usr/bin/env python3
"""The boy's "come back tomorrow" when today's videos for coins are used up, one clip per
language, with the building blocks of make_sounds.py:

    tools/synth/make_video_limit_sounds.py

boy/come_back_tomorrow_en.wav   "No more videos today. Come back tomorrow!"
boy/come_back_tomorrow_es.wav   "¡No hay más vídeos hoy. Vuelve mañana!"
boy/come_back_tomorrow_fr.wav   "Plus de vidéos aujourd'hui. Reviens demain !"

His voice as in his other lines (espeak-ng raised into a child's range), a little slower and
warmer than his cheers: friendly news, not a telling-off.
"""
from make_sounds import kid, save_clip

LINES = {
    "en": ("en+f4", "No more videos today. Come back tomorrow!"),
    "es": ("es+f4", "No hay más vídeos hoy. ¡Vuelve mañana!"),
    "fr": ("fr+f4", "Plus de vidéos aujourd'hui. Reviens demain !"),
}


def main():
    for lang, (voice, text) in LINES.items():
        save_clip(f"boy/come_back_tomorrow_{lang}.wav", kid(text, cents=350, pitch=82, speed=190, voice=voice), 0.004, 0.05)


if __name__ == "__main__":
    main()
