#!/usr/bin/env python3
"""Builds an animation controller (assets/anim/*.json) from a compact description.

    tools/anim/build_controller.py tools/anim/boy_brushing.anim     # writes what its `out` line names
    tools/anim/build_controller.py --all                             # every tools/anim/*.anim

A description is one statement a line; `#` starts a comment:

    out anim/boy_brushing.json                     # where it goes, under assets/
    take anim/boy.json Idle Look drop Chair        # clips copied from another controller, minus curves of some paths
    param Open bool [default]                      # bool | float | int | trigger
    clip Brush 0.5                                 # name, length in seconds
      Body/Head rotation.z 0:0 0.25:2.5 0.5:0      # path (. = the animator's own object), property, time:value keys
      Body/Head/Cheeks active step 0:1             # `step` holds each key (sprite and active always do)
      event 0.3 Name [arg]
    state Brushing clip=Brush tag=Activity loop [speed=1]
    default Idle
    Idle -> Brushing when Brushing fade 0.1        # conditions: Name (true or trigger), !Name, Name>0.5, Name<0.5
    any -> Rinse when Mouthwash fade 0.1 self      # from any state; `self` may re-enter
    Rinse -> Idle exit 1 fade 0.2                  # exit: normalised time of the source state
"""
import glob
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))


def number(text):
    value = float(text)
    return int(value) if value.is_integer() and "." not in text else value


def key_value(text):
    if text in ("true", "false"):
        return text == "true"
    try:
        return number(text)
    except ValueError:
        return text  # a sprite path


def condition(text, params):
    for op, mode in ((">", "greater"), ("<", "less"), ("==", "equals")):
        if op in text:
            name, value = text.split(op, 1)
            return {"parameter": name, "mode": mode, "value": float(value)}
    if text.startswith("!"):
        return {"parameter": text[1:], "mode": "false"}
    if params.get(text) == "trigger":
        return {"parameter": text, "mode": "trigger"}
    return {"parameter": text, "mode": "true"}


def transition(words, params, where):
    source, arrow, target = words[0], words[1], words[2]
    if arrow != "->":
        raise SystemExit(f"{where}: expected 'from -> to'")
    t = {"from": source, "to": target, "conditions": []}
    i = 3
    while i < len(words):
        word = words[i]
        if word == "when":
            i += 1
            while i < len(words) and words[i] not in ("exit", "fade", "self"):
                t["conditions"].append(condition(words[i], params))
                i += 1
            continue
        if word == "exit":
            t["exitTime"] = float(words[i + 1])
            i += 2
        elif word == "fade":
            t["duration"] = float(words[i + 1])
            i += 2
        elif word == "self":
            t["canTransitionToSelf"] = True
            i += 1
        else:
            raise SystemExit(f"{where}: unknown word '{word}'")
    return t


def build(path):
    doc = {"parameters": [], "clips": [], "states": [], "transitions": []}
    params, out, clip = {}, None, None
    for number_, raw in enumerate(open(path, encoding="utf-8"), 1):
        line = raw.split("#", 1)[0].rstrip()
        if not line.strip():
            continue
        where = f"{path}:{number_}"
        words = line.split()
        indented = raw[0] in " \t"
        if indented:
            if clip is None:
                raise SystemExit(f"{where}: a curve or event outside a clip")
            if words[0] == "event":
                event = {"time": float(words[1]), "name": words[2]}
                if len(words) > 3:
                    event["arg"] = int(words[3])
                clip["events"].append(event)
                continue
            curve = {"path": "" if words[0] == "." else words[0], "property": words[1]}
            keys = words[2:]
            if keys and keys[0] == "step":
                curve["interpolation"] = "constant"
                keys = keys[1:]
            curve["keys"] = [[float(k.split(":", 1)[0]), key_value(k.split(":", 1)[1])] for k in keys]
            clip["curves"].append(curve)
            continue
        clip = None
        head = words[0]
        if head == "out":
            out = words[1]
        elif head == "take":
            source = json.load(open(os.path.join(ASSETS, words[1]), encoding="utf-8"))
            names = words[2:words.index("drop")] if "drop" in words else words[2:]
            dropped = set(words[words.index("drop") + 1:]) if "drop" in words else set()
            found = {c["name"]: c for c in source["clips"]}
            for name in names:
                if name not in found:
                    raise SystemExit(f"{where}: {words[1]} has no clip {name}")
                taken = dict(found[name])
                taken["curves"] = [c for c in taken["curves"] if c.get("path", "").split("/")[0] not in dropped]
                doc["clips"].append(taken)
        elif head == "param":
            entry = {"name": words[1], "type": words[2]}
            if len(words) > 3:
                entry["default"] = key_value(words[3])
            params[words[1]] = words[2]
            doc["parameters"].append(entry)
        elif head == "clip":
            clip = {"name": words[1], "length": float(words[2]), "curves": [], "events": []}
            doc["clips"].append(clip)
        elif head == "state":
            state = {"name": words[1], "tag": "", "loop": False}
            for option in words[2:]:
                if option == "loop":
                    state["loop"] = True
                else:
                    name, value = option.split("=", 1)
                    state[name] = number(value) if name == "speed" else value
            doc["states"].append(state)
        elif head == "default":
            doc["defaultState"] = words[1]
        elif len(words) > 2 and words[1] == "->":
            doc["transitions"].append(transition(words, params, where))
        else:
            raise SystemExit(f"{where}: unknown statement '{head}'")
    if out is None:
        raise SystemExit(f"{path}: no 'out' line")
    target = os.path.join(ASSETS, out)
    with open(target, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    print(f"{target}: {len(doc['states'])} states, {len(doc['clips'])} clips, {len(doc['transitions'])} transitions")


def main():
    paths = sorted(glob.glob(os.path.join(HERE, "*.anim"))) if sys.argv[1:] == ["--all"] else sys.argv[1:]
    if not paths:
        sys.exit(__doc__)
    for path in paths:
        build(path)


if __name__ == "__main__":
    main()
