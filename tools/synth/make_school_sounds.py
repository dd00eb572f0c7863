#!/usr/bin/env python3
"""Makes the classrooms' lessons in the boy's voice, one clip per lesson and language
(assets/sounds/school/<id>_<language>.flac): the rhyme school says old public-domain nursery
rhymes (Twinkle Twinkle Little Star, Humpty Dumpty, Hickory Dickory Dock; the Spanish and
French words are our own translations, the French spelled as espeak-ng's French voice should say
the names), the acting school plays little scenes of our own.

    tools/synth/make_school_sounds.py

espeak-ng speaks, sox raises the pitch; the robot gets a metal ring and the lion a growl.
"""
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import RATE, SOUNDS, TAU, bandpass, env_adsr, kid, lowpass, mix, noise, save_clip, silence, times  # noqa: E402

LANGUAGES = {"en": "en+f4", "es": "es+f4", "fr": "fr+f4"}

# The order of each school is the order of its shelf; `moves` names his animation in
# tools/anim/make_performances.py.
LESSONS = {
    "RhymeSchool": [
        {"id": "TwinkleStar", "moves": "twinkle", "speed": 130, "words": {
            "en": "Twinkle, twinkle, little star. How I wonder what you are! Up above the world so high, like a diamond in the sky.",
            "es": "Brilla, brilla, estrellita. ¿Qué serás tan chiquitita? Allá arriba, en el cielo, como un diamante en vuelo.",
            "fr": "Brille, brille, petite étoile. Je me demande ce que tu es ! Au-dessus du monde, si haut, comme un diamant dans le ciel."}},
        {"id": "HumptyDumpty", "moves": "humpty", "speed": 135, "words": {
            "en": "Humpty Dumpty sat on a wall. Humpty Dumpty had a great fall. All the king's horses and all the king's men "
                  "couldn't put Humpty together again.",
            "es": "Humpty Dumpty se sentó en un muro. Humpty Dumpty se cayó muy duro. Ni los caballos ni los hombres del rey "
                  "pudieron juntar a Humpty otra vez.",
            "fr": "Houmpti Doumpti sur un mur s'assit. Houmpti Doumpti fit une grosse chute. Tous les chevaux et tous les hommes du roi "
                  "n'ont pas pu recoller Houmpti Doumpti."}},
        {"id": "HickoryDock", "moves": "clock", "speed": 135, "words": {
            "en": "Hickory, dickory, dock. The mouse ran up the clock. The clock struck one, the mouse ran down. Hickory, dickory, dock.",
            "es": "Hícori, dícori, doc. El ratón subió al reloj. El reloj dio la una, y el ratón bajó. Hícori, dícori, doc.",
            "fr": "Tic, tac, tic, tac. La souris monte à l'horloge. L'horloge sonne une heure, la souris redescend. Tic, tac, tic, tac."}},
    ],
    "ActingSchool": [
        {"id": "LionAct", "moves": "lion", "speed": 140, "effect": "growl", "words": {
            "en": "I am a big lion. Roar! Roar!", "es": "Soy un león muy grande. ¡Grrr! ¡Grrr!",
            "fr": "Je suis un grand lion. Grrr ! Grrr !"}},
        {"id": "RobotAct", "moves": "robot", "speed": 110, "effect": "robot", "words": {
            "en": "I am a robot. Beep. Boop. Beep.", "es": "Soy un robot. Bip. Bup. Bip.",
            "fr": "Je suis un robot. Bip. Boup. Bip."}},
        {"id": "HeroAct", "moves": "hero", "speed": 150, "effect": "whoosh", "words": {
            "en": "I am a superhero! Up, up and away!", "es": "¡Soy un superhéroe! ¡Arriba, arriba, a volar!",
            "fr": "Je suis un super-héros ! Et hop, je m'envole !"}},
    ],
}


def growl(seconds):
    n = int(seconds * RATE)
    rumble = lowpass(noise(seconds, 41), 260)
    return times(rumble, [0.8 * (0.6 + 0.4 * math.sin(TAU * 23 * i / RATE)) for i in range(n)])


def ring(x):
    """A robot's metal voice: the speech times a fast sine."""
    return [v * (0.55 + 0.45 * math.sin(TAU * 70 * i / RATE)) for i, v in enumerate(x)]


def whoosh(seconds):
    n = int(seconds * RATE)
    return times(bandpass(noise(seconds, 43), [500 + 2500 * i / n for i in range(n)], 1.5), env_adsr(n, 0.3, 0.2, 0.7, 0.4))


def lesson(entry, language):
    voice = kid(entry["words"][language], cents=300, pitch=80, speed=entry["speed"], voice=LANGUAGES[language])
    effect = entry.get("effect")
    if effect == "robot":
        return ring(voice)
    x = silence(len(voice) / RATE + 1.0)
    mix(x, voice, 0, 1.0)
    if effect == "growl":
        mix(x, growl(1.0), len(voice) - int(0.3 * RATE), 0.5)
    elif effect == "whoosh":
        mix(x, whoosh(1.2), len(voice) - int(0.4 * RATE), 0.4)
    return x


def main():
    for school in LESSONS.values():
        for entry in school:
            for language in LANGUAGES:
                wav = os.path.join(SOUNDS, "school", f"{entry['id']}_{language}.wav")
                save_clip(os.path.relpath(wav, SOUNDS), lesson(entry, language), 0.004, 0.05)
                # FLAC: the words take half the room, and are decoded whole at load all the same.
                subprocess.run(["sox", wav, "-C", "8", wav[:-4] + ".flac"], check=True)
                os.remove(wav)


if __name__ == "__main__":
    main()
