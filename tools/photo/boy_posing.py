#!/usr/bin/env python3
"""Writes the picture of Bimbly Boy posing that the photo corner offers when there is no camera
(assets/art/photo/boy_posing.svg, and boy_posing.png from it with rsvg-convert): his own parts
placed by assets/figures/boy.json, both arms up, in front of the studio's wall.

Run from anywhere: python3 tools/photo/boy_posing.py"""
import json
import pathlib
import re
import subprocess

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
OUT = ASSETS / "art/photo"
WIDTH, HEIGHT = 800, 600
GROUND = 585
SCALE = 1.05
# Arms up for the photo (degrees, clockwise on the page), the rest as the figure stands.
TURNS = {"ArmLeft": -140, "ArmRight": 140}
SKIPPED = {"LidLeft", "LidRight", "MouthClosed"}


def part_svg(sprite, prefix):
    text = (ASSETS / sprite).read_text()
    text = re.sub(r"<!--.*?-->", "", text, flags=re.S)
    text = re.sub(r"<\?xml.*?\?>", "", text)
    # Ids of one part must not meet those of another.
    text = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', text)
    text = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", text)
    inner = re.sub(r"^\s*<svg[^>]*>", "", text.strip())
    return re.sub(r"</svg>\s*$", "", inner)


def compose():
    parts = json.loads((ASSETS / "figures/boy.json").read_text())["parts"]
    by_name = {p["name"]: p for p in parts}

    # Parts are drawn by their z, each inside the chain of its parents' placements.
    def chain(part):
        links = []
        while part:
            x, y = part["position"]
            links.append(f'translate({x} {-y}) rotate({TURNS.get(part["name"], 0)})')
            part = by_name.get(part["parent"])
        return " ".join(reversed(links))

    pieces = []
    for part in sorted(parts, key=lambda p: p["z"]):
        if not part["sprite"] or part["name"] in SKIPPED:
            continue
        w, h = part["size"]
        px, py = part["pivot"]
        pieces.append(f'<g transform="{chain(part)}"><svg x="{-px * w}" y="{-(1 - py) * h}" width="{w}" height="{h}" '
                      f'viewBox="0 0 {w} {h}" overflow="visible">{part_svg(part["sprite"], part["name"] + "_")}</svg></g>')
    return "\n".join(pieces)


def picture():
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">
  <!-- Bimbly Boy posing for the photo, arms up, in the studio -->
  <defs>
    <radialGradient id="wall" cx="50%" cy="40%" r="75%">
      <stop offset="0" stop-color="#FFF4D6"/>
      <stop offset="1" stop-color="#FFC9DE"/>
    </radialGradient>
  </defs>
  <rect width="{WIDTH}" height="{HEIGHT}" fill="url(#wall)"/>
  <g fill="#FFFFFF" opacity="0.5">
    <circle cx="110" cy="120" r="60"/><circle cx="690" cy="150" r="80"/><circle cx="640" cy="470" r="40"/>
  </g>
  <ellipse cx="{WIDTH / 2}" cy="{GROUND}" rx="150" ry="18" fill="#000000" opacity="0.12"/>
  <g fill="#FFD84A" stroke="#4A2F27" stroke-width="3" stroke-linejoin="round">
    <path d="M 150 260 l 10 22 l 22 10 l -22 10 l -10 22 l -10 -22 l -22 -10 l 22 -10 Z"/>
    <path d="M 650 300 l 8 18 l 18 8 l -18 8 l -8 18 l -8 -18 l -18 -8 l 18 -8 Z"/>
    <path d="M 600 90 l 6 14 l 14 6 l -14 6 l -6 14 l -6 -14 l -14 -6 l 14 -6 Z"/>
  </g>
  <g transform="translate({WIDTH / 2} {GROUND}) scale({SCALE})">
{compose()}
  </g>
</svg>
'''


if __name__ == "__main__":
    svg = OUT / "boy_posing.svg"
    svg.write_text(picture())
    subprocess.run(["rsvg-convert", "-w", str(WIDTH), "-h", str(HEIGHT), str(svg), "-o", str(OUT / "boy_posing.png")], check=True)
