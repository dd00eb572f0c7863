#!/usr/bin/env python3
"""Writes the photo corner's instant-photo frames (assets/art/photo/frame_*.svg).

Every frame is the same card, 500 x 600: the photo's window (420 x 420, 40 from the top) and the
strip below it where the watermark goes; only the colours and the decorations round the edge
differ, and none covers the window or the middle of the strip."""
import math
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets/art/photo"
INK = "#4A2F27"


def star(cx, cy, r, fill):
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.45
        a = -math.pi / 2 + i * math.pi / 5
        points.append(f"{cx + radius * math.cos(a):.1f},{cy + radius * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(points)}" fill="{fill}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'


def heart(cx, cy, s, fill):
    return (f'<path d="M {cx} {cy + s * 0.9} C {cx - s * 1.4} {cy - s * 0.1} {cx - s * 0.7} {cy - s * 1.1} {cx} {cy - s * 0.4} '
            f'C {cx + s * 0.7} {cy - s * 1.1} {cx + s * 1.4} {cy - s * 0.1} {cx} {cy + s * 0.9} Z" fill="{fill}" '
            f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')


def balloon(cx, cy, fill):
    return (f'<path d="M {cx} {cy + 30} q -6 14 4 26 q 8 10 -2 22" fill="none" stroke="{INK}" stroke-width="2.5"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="22" ry="28" fill="{fill}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M {cx - 5} {cy + 27} l 5 6 l 5 -6 Z" fill="{fill}" stroke="{INK}" stroke-width="2"/>'
            f'<ellipse cx="{cx - 8}" cy="{cy - 10}" rx="5" ry="8" fill="#FFFFFF" opacity="0.6"/>')


def card(fill, edge, decorations):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="500" height="600" viewBox="0 0 500 600">
  <rect x="14" y="18" width="480" height="578" rx="22" fill="#000000" opacity="0.18"/>
  <rect x="6" y="6" width="480" height="578" rx="22" fill="{fill}" stroke="{INK}" stroke-width="6"/>
  <rect x="22" y="22" width="448" height="546" rx="14" fill="none" stroke="{edge}" stroke-width="6" stroke-dasharray="16 12"/>
  <rect x="36" y="36" width="428" height="428" rx="6" fill="{INK}"/>
  {"".join(decorations)}
</svg>
'''


def edge_spots(count_x, count_y):
    """Points along the card's border, outside the window, avoiding the strip's middle."""
    spots = []
    for i in range(count_x):
        x = 20 + (i + 0.5) * 460 / count_x
        spots.append((x, 20))
    for i in range(count_y):
        y = 40 + (i + 0.5) * 420 / count_y
        spots.append((20, y))
        spots.append((472, y))
    for x in (48, 452):
        spots.append((x, 530))
    return spots


FRAMES = {
    "frame_stars": ("#FFF8E1", "#FFC93C",
                    [star(x, y, 16, c) for (x, y), c in zip(edge_spots(7, 6), ["#FFD84A", "#FF9F43", "#B18CF0"] * 10)]),
    "frame_hearts": ("#FFE3EE", "#FF7AA8",
                     [heart(x, y, 13, c) for (x, y), c in zip(edge_spots(7, 6), ["#FF6F8E", "#FFB3C7", "#E34F7A"] * 10)]),
    "frame_rainbow": ("#E9F7FF", "#5FB8FF", [
        '<g fill="none" stroke-width="12" stroke-linecap="round">'
        '<path d="M 30 560 A 40 40 0 0 1 110 560" stroke="#FF6B6B" transform="scale(0.7) translate(10 240)"/>'
        '<path d="M 30 540 A 30 30 0 0 1 80 540" stroke="#FFD25E"/>'
        '<path d="M 40 540 A 20 20 0 0 1 70 540" stroke="#6FD48A"/>'
        '<path d="M 410 540 A 30 30 0 0 1 460 540" stroke="#FFD25E"/>'
        '<path d="M 420 540 A 20 20 0 0 1 450 540" stroke="#6FD48A"/></g>',
        '<g fill="#FFFFFF" stroke="#4A2F27" stroke-width="3">'
        '<path d="M 10 30 q 0 -16 16 -16 q 6 -12 20 -6 q 14 -4 16 10 q 12 4 6 14 Z"/>'
        '<path d="M 420 30 q 0 -16 16 -16 q 6 -12 20 -6 q 14 -4 16 10 q 12 4 6 14 Z"/></g>',
    ]),
    "frame_balloons": ("#F1EBFF", "#9B7BD1",
                       [balloon(x, y, c) for (x, y), c in zip([(20, 80), (22, 250), (472, 120), (470, 330), (56, 515), (444, 515)],
                                                              ["#FF6B6B", "#5FA8FF", "#FFD25E", "#6FD48A", "#FF8FC7", "#5FA8FF"])]),
}

for name, (fill, edge, decorations) in FRAMES.items():
    (OUT / f"{name}.svg").write_text(card(fill, edge, decorations))
