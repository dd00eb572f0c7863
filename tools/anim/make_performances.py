#!/usr/bin/env python3
"""Writes the descriptions of the boy's music, dance and school controllers
(tools/anim/boy_music.anim, boy_dance.anim, boy_school.anim) from the rooms' data, then
builds them with build_controller.py:

    tools/anim/make_performances.py

The music room gets, for every instrument of assets/music/instruments.json, a state holding it
(named by its id), a playing loop for the whole song and three strikes ("Key_0".."Key_2").
Every dance and lesson is one state named by its id, ending with OnAnimationComplete; a lesson
lasts as long as its longest voiced clip.

A pose is a few channels; every clip keys every channel of NEUTRAL (missing ones held at rest),
so no state leaves a limb where the last one put it.
"""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(REPO, "assets")
sys.path.insert(0, os.path.join(REPO, "tools", "synth"))
from make_school_sounds import LANGUAGES, LESSONS  # noqa: E402

AL, AR = "Body/ArmLeft", "Body/ArmRight"
NEUTRAL = {
    ("Body", "position.x"): 0, ("Body", "position.y"): 0, ("Body", "rotation.z"): 0, ("Body", "scale.x"): 1,
    ("Body/Head", "rotation.z"): 0, ("Body/Head", "position.y"): 2.44,
    (AL, "rotation.z"): 3, (AR, "rotation.z"): -3, (AL, "scale.y"): 1, (AR, "scale.y"): 1,
    ("Body/LegLeft", "rotation.z"): 0, ("Body/LegRight", "rotation.z"): 0,
    ("Body/Head/Mouth", "rotation.z"): 0, ("Body/Head/Cheeks", "scale.x"): 1,
    ("Body/Head/EyeLeft/LidLeft", "scale.y"): 0, ("Body/Head/EyeRight/LidRight", "scale.y"): 0,
    ("Body/Head/Brows", "position.y"): 1.07,
}
LOOK = ["param MouseX float", "param MouseY float", "param IsLooking bool"]


def clip(name, length, channels, events=(), held=None):
    """`channels`: {(path, property): [(t, v), ...] or a constant}; `held`: extra step channels."""
    lines = [f"clip {name} {length:g}"]
    for key in list(NEUTRAL) + [k for k in channels if k not in NEUTRAL]:
        keys = channels.get(key, NEUTRAL.get(key))
        if not isinstance(keys, list):
            keys = [(0, keys), (length, keys)]
        lines.append(f"  {key[0]} {key[1]} " + " ".join(f"{t:g}:{v:g}" for t, v in keys))
    for path, prop, value in held or ():
        lines.append(f"  {path} {prop} step 0:{value}")
    for t, event in events:
        lines.append(f"  event {t:g} {event}")
    return lines


def beats(length, period, a, b, offset=0.0):
    """a, b, a, b... every half period from `offset`, ending on a."""
    keys, t, flip = [(0, a)], offset, False
    while t + period / 2 <= length + 1e-9:
        t += period / 2
        flip = not flip
        keys.append((round(t, 3), b if flip else a))
    if keys[-1][0] < length:
        keys.append((length, a))
    return keys


def talk(length, period=0.22, wide=14):
    return beats(length - 0.2, period, 0, wide, 0.1) + [(length, 0)]


# ---------------------------------------------------------------- music room

# Where each instrument's hands go: the hold pose, and how a strike moves each arm
# (degrees added at the hit). Sticks: the picture in both hands, or none.
STYLES = {
    "pads": {"hold": {AL: -6, AR: 6}, "hit": (-12, 12), "lift": (18, -18), "sticks": "art/music/stick.svg"},
    "bars": {"hold": {AL: -14, AR: 14}, "hit": (-10, 10), "lift": (16, -16), "sticks": "art/music/mallet.svg"},
    "strings": {"hold": {AL: -16, AR: -48}, "hit": (-12, 0), "lift": (8, 0), "sticks": None},
    "valves": {"hold": {AL: 100, AR: -150}, "hit": (6, -4), "lift": (0, 0), "sticks": None, "scale": 0.9, "blow": True},
    "keys": {"hold": {AL: -8, AR: 8}, "hit": (-6, 6), "lift": (10, -10), "sticks": None, "press": True},
}


def music_channels(instrument, ids):
    style = STYLES[instrument["panel"]]
    held = [(f"Body/Held/{other}", "active", 1 if other == instrument["id"] else 0) for other in ids]
    sticks = style["sticks"]
    for side in ("Left", "Right"):
        held.append((f"Body/Arm{side}/Stick{side}", "active", 1 if sticks else 0))
        if sticks:
            held.append((f"Body/Arm{side}/Stick{side}", "sprite", sticks))
    return style, held


def arm_keys(rest, hit, lift, length, when):
    """At rest, down to the hit at `when`, bouncing up, back to rest by the end."""
    return [(0, rest), (when, rest + hit), (min(length, when + 0.12), rest + lift), (length, rest)]


def instrument_clips(instrument, ids):
    style, held = music_channels(instrument, ids)
    name = instrument["id"]
    hold = style["hold"]
    scale = style.get("scale", 1)
    base = {(AL, "rotation.z"): hold[AL], (AR, "rotation.z"): hold[AR], (AL, "scale.y"): scale, (AR, "scale.y"): scale}
    out = []
    # holding it, breathing a little
    pose = dict(base)
    pose[("Body/Head", "rotation.z")] = [(0, 0), (1, 2), (2, 0)]
    out += clip(f"{name}Hold", 2, pose, held=held)
    # the song: strikes on every beat, alternating hands, the head nodding
    length = 0.9
    song = dict(base)
    song[(AL, "rotation.z")] = arm_keys(hold[AL], style["hit"][0], style["lift"][0], length / 2, 0.05) + \
        [(length / 2 + 0.05, hold[AL]), (length, hold[AL])]
    song[(AR, "rotation.z")] = [(0, hold[AR]), (length / 2, hold[AR])] + \
        [(length / 2 + t, v) for t, v in arm_keys(hold[AR], style["hit"][1], style["lift"][1], length / 2, 0.05)[1:]]
    song[("Body/Head", "rotation.z")] = [(0, 0), (length / 4, 4), (length / 2, 0), (3 * length / 4, -4), (length, 0)]
    song[("Body", "position.y")] = [(0, 0), (length / 4, 0.04), (length / 2, 0), (3 * length / 4, 0.04), (length, 0)]
    if style.get("blow"):
        song[("Body/Head/Cheeks", "scale.x")] = [(0, 1.3), (length / 2, 1.15), (length, 1.3)]
    out += clip(f"{name}Song", length, song, held=held)
    # the three strikes: the left hand, the right hand, both with a hop
    for k, (left, right) in enumerate(((1, 0), (0, 1), (1, 1))):
        strike = dict(base)
        n = 0.35
        if left:
            strike[(AL, "rotation.z")] = arm_keys(hold[AL], style["hit"][0], style["lift"][0], n, 0.04)
        if right:
            strike[(AR, "rotation.z")] = arm_keys(hold[AR], style["hit"][1], style["lift"][1], n, 0.04)
        if style.get("blow"):
            strike[("Body/Head/Cheeks", "scale.x")] = [(0, 1), (0.05, 1.35), (0.3, 1.3), (n, 1)]
            strike[("Body/Head", "rotation.z")] = [(0, 0), (0.05, 3 + 3 * k), (n, 0)]
        if style.get("press"):
            for arm, on in ((AL, left), (AR, right)):
                if on:
                    strike[(arm, "scale.y")] = [(0, 1), (0.04, 0.9), (n, 1)]
        if left and right:
            strike[("Body", "position.y")] = [(0, 0), (0.1, 0.08), (n, 0)]
        strike[("Body/Head/Brows", "position.y")] = [(0, 1.07), (0.05, 1.13), (n, 1.07)]
        out += clip(f"{name}Key{k}", n, strike, held=held)
    return out


def music_anim():
    with open(os.path.join(ASSETS, "music", "instruments.json")) as f:
        data = json.load(f)
    ids = [i["id"] for i in data["instruments"]]
    lines = ["# Bimbly in the music room: made by tools/anim/make_performances.py, do not edit.",
             "out anim/boy_music.json", "take anim/boy.json Idle Look drop Chair", *LOOK,
             "param Full trigger", "param Key_0 trigger", "param Key_1 trigger", "param Key_2 trigger",
             "param Release trigger"]
    states, transitions = [], []
    for instrument in data["instruments"]:
        name = instrument["id"]
        lines += instrument_clips(instrument, ids)
        song, keys = f"{name}_Song", [f"{name}_Key{k}" for k in range(3)]
        states += [f"state {name} clip={name}Hold tag=Hold loop", f"state {song} clip={name}Song tag=Activity loop"]
        states += [f"state {key} clip={name}Key{k} tag=Activity" for k, key in enumerate(keys)]
        for source in [name, song] + keys:
            transitions.append(f"{source} -> {song} when Full fade 0.1")
            for k, key in enumerate(keys):
                transitions.append(f"{source} -> {key} when Key_{k} fade 0.03 self")
        for source in [song] + keys:
            transitions.append(f"{source} -> {name} when Release fade 0.15")
        transitions += [f"{key} -> {name} exit 1 fade 0.1" for key in keys]
    lines += ["state Idle clip=Idle tag=Idle loop", "state Looking clip=Look tag=Looking loop", *states, "default Idle",
              "Idle -> Looking when IsLooking fade 0.3", "Looking -> Idle when !IsLooking fade 0.4", *transitions]
    return lines


# ---------------------------------------------------------------- dance floor

def dance_happy(n, b):
    return {("Body", "position.y"): beats(n, b, 0, 0.14),
            (AL, "rotation.z"): beats(n, 2 * b, 128, 100), (AR, "rotation.z"): beats(n, 2 * b, -100, -128, b / 2),
            ("Body/Head", "rotation.z"): beats(n, 2 * b, -6, 6), ("Body/Head/Mouth", "rotation.z"): beats(n, 4 * b, 6, 12),
            ("Body/LegLeft", "rotation.z"): beats(n, 2 * b, 0, 10), ("Body/LegRight", "rotation.z"): beats(n, 2 * b, 0, -10, b)}


def dance_robot(n, b):
    def snap(a, c, offset=0.0):
        keys, t, flip = [(0, a)], offset, False
        while t + b <= n - 1e-9:
            t += b
            keys += [(round(t - 0.02, 3), c if flip else a), (round(t, 3), a if flip else c)]
            flip = not flip
        return keys if keys[-1][0] >= n else keys + [(n, keys[-1][1])]
    return {(AL, "rotation.z"): snap(90, 0), (AR, "rotation.z"): snap(-90, 0, b / 2),
            (AL, "scale.y"): 0.7, (AR, "scale.y"): 0.7,
            ("Body/Head", "rotation.z"): snap(12, -12), ("Body", "position.x"): snap(0.15, -0.15),
            ("Body/Head/EyeLeft/LidLeft", "scale.y"): 0.3, ("Body/Head/EyeRight/LidRight", "scale.y"): 0.3}


def dance_chicken(n, b):
    return {(AL, "rotation.z"): beats(n, b, 20, 50), (AR, "rotation.z"): beats(n, b, -20, -50),
            (AL, "scale.y"): 0.55, (AR, "scale.y"): 0.55,
            ("Body/Head", "position.y"): beats(n, 2 * b, 2.44, 2.34), ("Body/Head", "rotation.z"): beats(n, 2 * b, 0, 8),
            ("Body", "position.y"): beats(n, 2 * b, 0, -0.08),
            ("Body/LegLeft", "rotation.z"): beats(n, 4 * b, 0, 14), ("Body/LegRight", "rotation.z"): beats(n, 4 * b, 0, -14, 2 * b),
            ("Body/Head/Mouth", "rotation.z"): beats(n, 2 * b, 0, 10)}


def dance_spin(n, b):
    turn = 4 * b
    return {("Body", "scale.x"): [(round(t * turn / 4, 3), v) for t, v in enumerate([1, 0.1, -1, 0.1] * int(n / turn) + [1])],
            (AL, "rotation.z"): 95, (AR, "rotation.z"): -95,
            ("Body", "position.y"): beats(n, turn, 0, 0.1), ("Body/Head", "rotation.z"): beats(n, turn, -5, 5),
            ("Body/Head/Mouth", "rotation.z"): 8}


# (beat seconds, beats) as the tunes of make_music_sounds.py play them
DANCES = {"HappyDance": (0.42, 16, dance_happy), "RobotDance": (0.4, 16, dance_robot),
          "ChickenDance": (0.36, 16, dance_chicken), "SpinDance": (0.5, 16, dance_spin)}


def performance_anim(out, comment, performances, extra_params=()):
    lines = [f"# {comment}: made by tools/anim/make_performances.py, do not edit.", f"out {out}",
             "take anim/boy.json Idle Look drop Chair", *LOOK, *extra_params]
    states, transitions = [], []
    for name, (length, channels) in performances.items():
        lines.append(f"param {name} trigger")
        lines += clip(name, length, channels, events=[(length - 0.02, "OnAnimationComplete")])
        states.append(f"state {name} clip={name} tag=Activity")
        transitions += [f"any -> {name} when {name} fade 0.15", f"{name} -> Idle exit 1 fade 0.3"]
    lines += ["state Idle clip=Idle tag=Idle loop", "state Looking clip=Look tag=Looking loop", *states, "default Idle",
              "Idle -> Looking when IsLooking fade 0.3", "Looking -> Idle when !IsLooking fade 0.4", *transitions]
    return lines


def dance_anim():
    performances = {}
    for name, (b, count, moves) in DANCES.items():
        n = round(b * count, 3)
        performances[name] = (n, moves(n, b))
    return performance_anim("anim/boy_dance.json", "Bimbly on the dance floor", performances)


# ---------------------------------------------------------------- classrooms

def seconds(path):
    return float(subprocess.run(["soxi", "-D", path], capture_output=True, text=True, check=True).stdout)


def lesson_moves(style, n):
    mouth = talk(n)
    if style == "twinkle":
        return {("Body/Head/Mouth", "rotation.z"): mouth, (AL, "rotation.z"): beats(n, 0.6, 100, 125), (AR, "rotation.z"): beats(n, 0.6, -125, -100),
                ("Body/Head", "rotation.z"): beats(n, 2.4, -5, 5)}
    if style == "humpty":
        fall = n * 0.4
        return {("Body/Head/Mouth", "rotation.z"): mouth, ("Body", "rotation.z"): [(0, 0), (fall, 0), (fall + 0.3, 25), (fall + 1.6, 25), (fall + 2.2, 0), (n, 0)],
                ("Body", "position.y"): [(0, 0), (fall, 0.1), (fall + 0.3, -0.25), (fall + 1.6, -0.25), (fall + 2.2, 0), (n, 0)],
                (AL, "rotation.z"): [(0, 30), (fall, 30), (fall + 0.3, 120), (fall + 2.2, 30), (n, 3)],
                (AR, "rotation.z"): [(0, -30), (fall, -30), (fall + 0.3, -120), (fall + 2.2, -30), (n, -3)]}
    if style == "clock":
        return {("Body/Head/Mouth", "rotation.z"): mouth, (AL, "rotation.z"): beats(n, 1.0, 20, 115), (AR, "rotation.z"): beats(n, 1.0, -20, -40),
                ("Body/Head", "rotation.z"): beats(n, 1.0, 8, -8), ("Body", "position.y"): beats(n, 1.0, 0, 0.05)}
    if style == "lion":
        return {("Body/Head/Mouth", "rotation.z"): beats(n - 0.2, 0.8, 4, 20) + [(n, 0)], (AL, "rotation.z"): beats(n, 0.8, 55, 78),
                (AR, "rotation.z"): beats(n, 0.8, -55, -78), (AL, "scale.y"): 0.75, (AR, "scale.y"): 0.75,
                ("Body/Head/Brows", "position.y"): 1.0, ("Body", "position.y"): beats(n, 0.8, 0, -0.06)}
    if style == "robot":
        return {("Body/Head/Mouth", "rotation.z"): mouth, **{k: v for k, v in dance_robot(n, 0.5).items()}}
    # hero: a fist to the sky, rising up, then landing
    return {("Body/Head/Mouth", "rotation.z"): mouth, (AL, "rotation.z"): [(0, 3), (0.4, 122), (n - 0.5, 122), (n, 3)],
            (AR, "rotation.z"): [(0, -3), (0.4, -30), (n - 0.5, -30), (n, -3)],
            ("Body", "position.y"): [(0, 0), (0.3, -0.1), (0.8, 0.35), (n - 0.6, 0.35), (n - 0.2, 0), (n, 0)],
            ("Body/Head/Brows", "position.y"): 1.12}


def school_anim():
    performances = {}
    for school in LESSONS.values():
        for lesson in school:
            longest = max(seconds(os.path.join(ASSETS, "sounds", "school", f"{lesson['id']}_{lang}.flac")) for lang in LANGUAGES)
            n = round(longest + 0.8, 2)
            performances[lesson["id"]] = (n, lesson_moves(lesson["moves"], n))
    return performance_anim("anim/boy_school.json", "Bimbly in the classrooms", performances)


def main():
    for name, lines in (("boy_music", music_anim()), ("boy_dance", dance_anim()), ("boy_school", school_anim())):
        path = os.path.join(HERE, f"{name}.anim")
        with open(path, "w") as f:
            f.write("\n".join(lines) + "\n")
        subprocess.run([sys.executable, os.path.join(HERE, "build_controller.py"), path], check=True)


if __name__ == "__main__":
    main()
