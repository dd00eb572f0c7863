#!/usr/bin/env python3
"""Put a cut-out figure together from its layout file and draw it over a room.

Every part of the layout (assets/figures/*.json) is rasterised with rsvg-convert and
placed with ImageMagick's affine distort, parents before children, in draw order.
It is the artist's quick look at the puppet; the game builds the same hierarchy itself.

    tools/synth/preview_figure.py -o /tmp/boy.png
    tools/synth/preview_figure.py --pose talk -o /tmp/talk.png
    tools/synth/preview_figure.py --pose drowsy --rotate Head=6 -o /tmp/drowsy.png

Placement: --figure FILE@X,Y puts the figure's root pivot at screen pixel (X, Y),
measured from the top-left corner of the 1280x720 reference screen.
"""
import argparse
import json
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
SUPERSAMPLE = 2  # parts are rasterised larger and scaled down by the distort: smoother edges

# Poses: per-part overrides of (shown, scale) for a quick look at the states the game uses.
POSES = {
    "idle":   {"hide": ["MouthOpen"], "scale": {"LidLeft": (1, 0), "LidRight": (1, 0)}},
    "talk":   {"hide": ["MouthClosed"], "scale": {"LidLeft": (1, 0), "LidRight": (1, 0), "MouthOpen": (1, 0.8)}},
    "drowsy": {"hide": ["MouthOpen"], "scale": {"LidLeft": (1, 0.55), "LidRight": (1, 0.55)}},
    "blink":  {"hide": ["MouthOpen"], "scale": {"LidLeft": (1, 1), "LidRight": (1, 1)}},
}


def mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def translate(x, y):
    return [[1, 0, x], [0, 1, y], [0, 0, 1]]


def rotate(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [[c, -s, 0], [s, c, 0], [0, 0, 1]]


def scale(sx, sy):
    return [[sx, 0, 0], [0, sy, 0], [0, 0, 1]]


def parse_pairs(items, convert):
    out = {}
    for item in items or []:
        name, _, value = item.partition("=")
        out[name] = convert(value)
    return out


def figure_layers(path, origin, overrides, workdir):
    """Yields (z, order, png, matrix) for every visible part of one figure."""
    with open(path) as f:
        layout = json.load(f)
    world = {}
    layers = []
    ox, oy = origin
    flip = [[1, 0, ox], [0, -1, oy], [0, 0, 1]]  # layout y up -> screen y down
    for order, part in enumerate(layout["parts"]):
        name = part["name"]
        parent = world.get(part["parent"], [[1, 0, 0], [0, 1, 0], [0, 0, 1]])
        if part["parent"] and part["parent"] not in world:
            sys.exit(f"{path}: part {name} is listed before its parent {part['parent']}")
        sx, sy = overrides["scale"].get(name, (1, 1))
        local = mul(translate(*part["position"]), mul(rotate(overrides["rotate"].get(name, 0)), scale(sx, sy)))
        world[name] = mul(parent, local)
        w, h = part["size"]
        if not part["sprite"] or w == 0 or h == 0 or name in overrides["hide"] or sx == 0 or sy == 0:
            continue
        px, py = part["pivot"]
        png = os.path.join(workdir, f"{os.path.basename(path)}.{order}.png")
        subprocess.run(["rsvg-convert", "-w", str(w * SUPERSAMPLE), "-h", str(h * SUPERSAMPLE),
                        "-o", png, os.path.join(ASSETS, part["sprite"])], check=True)
        # sprite pixel (u, v), v down -> part-local coordinates about the pivot, y up
        sprite = mul([[1, 0, -px * w], [0, -1, (1 - py) * h], [0, 0, 1]], scale(1 / SUPERSAMPLE, 1 / SUPERSAMPLE))
        layers.append((part["z"], order, png, mul(flip, mul(world[name], sprite))))
    return layers


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("-o", "--output", required=True)
    ap.add_argument("--room", default="art/rooms/bedroom.svg", help="background, relative to assets/ ('' for none)")
    ap.add_argument("--figure", action="append",
                    help="LAYOUT@X,Y (default: the chair at 640,588 and the boy in front of it at 640,600)")
    ap.add_argument("--pose", choices=sorted(POSES), default="idle")
    ap.add_argument("--hide", action="append", default=[], help="part name to leave out")
    ap.add_argument("--show", action="append", default=[], help="part name to draw although the pose hides it")
    ap.add_argument("--scale", action="append", help="NAME=SX,SY")
    ap.add_argument("--rotate", action="append", help="NAME=DEGREES (counter-clockwise)")
    ap.add_argument("--zoom", type=float, default=1.0, help="scale the final picture")
    args = ap.parse_args()

    figures = args.figure or ["figures/chair.json@640,588", "figures/boy.json@640,600"]
    pose = POSES[args.pose]
    overrides = {
        "hide": (set(pose["hide"]) | set(args.hide)) - set(args.show),
        "scale": {**pose["scale"], **parse_pairs(args.scale, lambda v: tuple(float(x) for x in v.split(",")))},
        "rotate": parse_pairs(args.rotate, float),
    }
    with tempfile.TemporaryDirectory() as work:
        cmd = ["convert"]
        if args.room:
            bg = os.path.join(work, "room.png")
            subprocess.run(["rsvg-convert", "-w", "1280", "-h", "720", "-o", bg,
                            os.path.join(ASSETS, args.room)], check=True)
            cmd += [bg]
        else:
            cmd += ["-size", "1280x720", "xc:#d8d8e8"]
        cmd += ["-repage", "1280x720+0+0"]
        layers = []
        for index, placement in enumerate(figures):
            layout, _, at = placement.partition("@")
            x, y = (float(v) for v in at.split(","))
            for z, order, png, m in figure_layers(os.path.join(ASSETS, layout), (x, y), overrides, work):
                layers.append(((index, z, order), png, m))
        for _, png, m in sorted(layers, key=lambda item: item[0]):
            affine = ",".join(f"{v:.6f}" for v in (m[0][0], m[1][0], m[0][1], m[1][1], m[0][2], m[1][2]))
            cmd += ["(", png, "-alpha", "set", "-virtual-pixel", "transparent",
                    "+distort", "AffineProjection", affine, ")"]
        cmd += ["-background", "none", "-layers", "flatten", "-crop", "1280x720+0+0", "+repage"]
        if args.zoom != 1.0:
            cmd += ["-resize", f"{args.zoom * 100:.1f}%"]
        cmd += [args.output]
        subprocess.run(cmd, check=True)


if __name__ == "__main__":
    main()
