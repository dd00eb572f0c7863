#!/usr/bin/env python3
"""Draws the dining room at its four times of day (the window's sky, the light on the wall and
the lamp change), the table front with its tray, and every food twice: whole, as the shop
shows it (assets/art/items/food_*.svg), and as the piece that lies on the tray.

    tools/art/make_dining_room.py      # writes assets/art/dining/*.svg and the foods' pictures
"""
import os

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art", "dining"))
INK = "#4A2F27"

TIMES = {
    # wall, wall shade, sky top, sky bottom, what is in the sky, lamp glow
    "morning": ("#FFF1D6", "#F6DDB4", "#9FDcFF", "#FFE7A8", "sun_low", 0.0),
    "noon": ("#FFF6E4", "#F3E2C4", "#5EC3FF", "#BDE9FF", "sun_high", 0.0),
    "evening": ("#FFE1C7", "#EFC49F", "#FF9A6B", "#FFD27A", "sunset", 0.25),
    "night": ("#D9D3F0", "#BDB3DE", "#1F2A5C", "#3C4A8A", "moon", 0.6),
}


def sky(kind):
    if kind == "sun_low":
        return f'<circle cx="250" cy="250" r="34" fill="#FFD84A" stroke="{INK}" stroke-width="4"/>'
    if kind == "sun_high":
        return (f'<circle cx="210" cy="150" r="34" fill="#FFD84A" stroke="{INK}" stroke-width="4"/>'
                '<ellipse cx="300" cy="210" rx="46" ry="18" fill="#FFFFFF" opacity="0.9"/>')
    if kind == "sunset":
        return (f'<circle cx="230" cy="300" r="40" fill="#FF7A45" stroke="{INK}" stroke-width="4"/>'
                '<ellipse cx="170" cy="190" rx="50" ry="14" fill="#FFC2A0" opacity="0.9"/>')
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#FFF6C8"/>' for x, y in ((150, 150), (300, 130), (330, 240), (170, 280), (260, 200)))
    # a crescent: the moon with the night sky over most of it
    return (stars + f'<circle cx="230" cy="170" r="38" fill="#FFF1A8" stroke="{INK}" stroke-width="4"/>'
            '<circle cx="252" cy="156" r="34" fill="#1F2A5C"/>')


def room(name, wall, shade, top, bottom, kind, glow):
    lamp = ""
    if glow:
        lamp = f'<circle cx="1010" cy="250" r="150" fill="#FFE9A0" opacity="{glow}"/>'
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="720" viewBox="0 0 1280 720">
  <!-- the dining room at {name}. The middle (x 440..840) stays quiet: the boy sits there at the table. -->
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>
    <pattern id="paper" width="64" height="720" patternUnits="userSpaceOnUse">
      <rect width="64" height="720" fill="{wall}"/><rect x="28" width="8" height="720" fill="{shade}" opacity="0.6"/>
    </pattern>
  </defs>
  <rect width="1280" height="720" fill="url(#paper)"/>
  <rect y="0" width="1280" height="34" fill="{shade}"/>
  <path d="M 0 34 L 1280 34" stroke="{INK}" stroke-width="4"/>
  <!-- the window, left -->
  <rect x="100" y="90" width="300" height="290" rx="22" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>
  <rect x="118" y="108" width="264" height="254" rx="14" fill="url(#sky)" stroke="{INK}" stroke-width="4"/>
  {sky(kind)}
  <path d="M 250 108 L 250 362 M 118 235 L 382 235" stroke="#FFFFFF" stroke-width="10"/>
  <path d="M 250 108 L 250 362 M 118 235 L 382 235" stroke="{INK}" stroke-width="3" fill="none"/>
  <path d="M 80 80 Q 120 200 90 400 L 60 400 L 60 80 Z" fill="#FF8E8E" stroke="{INK}" stroke-width="4"/>
  <path d="M 420 80 Q 380 200 410 400 L 440 400 L 440 80 Z" fill="#FF8E8E" stroke="{INK}" stroke-width="4"/>
  <rect x="50" y="70" width="400" height="16" rx="8" fill="#C98A52" stroke="{INK}" stroke-width="4"/>
  <!-- a picture of a fruit bowl and the lamp, right -->
  {lamp}
  <rect x="880" y="110" width="170" height="130" rx="10" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>
  <path d="M 910 200 Q 965 245 1020 200 Z" fill="#6BC6FF" stroke="{INK}" stroke-width="4"/>
  <circle cx="945" cy="185" r="18" fill="#FF6B6B" stroke="{INK}" stroke-width="3"/>
  <circle cx="985" cy="182" r="18" fill="#8BD36B" stroke="{INK}" stroke-width="3"/>
  <path d="M 1010 40 L 1010 190" stroke="{INK}" stroke-width="4"/>
  <path d="M 960 250 L 1060 250 L 1035 190 L 985 190 Z" fill="#FFD84A" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>
  <!-- the floor behind the table -->
  <rect y="560" width="1280" height="160" fill="#E0A96D"/>
  <path d="M 0 560 L 1280 560" stroke="{INK}" stroke-width="4"/>
  <path d="M 0 620 L 1280 620 M 0 680 L 1280 680" stroke="#C98A52" stroke-width="4"/>
</svg>
'''


TABLE = f'''<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="230" viewBox="0 0 1280 230">
  <!-- the table in front of him: a checked cloth, the tray lies on it -->
  <defs>
    <pattern id="check" width="60" height="60" patternUnits="userSpaceOnUse">
      <rect width="60" height="60" fill="#FFFFFF"/><rect width="30" height="30" fill="#FFB3B3"/><rect x="30" y="30" width="30" height="30" fill="#FFB3B3"/>
    </pattern>
  </defs>
  <path d="M 10 30 L 1270 30 L 1280 230 L 0 230 Z" fill="url(#check)" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>
  <rect x="0" y="18" width="1280" height="26" rx="10" fill="#FF8E8E" stroke="{INK}" stroke-width="5"/>
</svg>
'''

TRAY = f'''<svg xmlns="http://www.w3.org/2000/svg" width="800" height="160" viewBox="0 0 800 160">
  <!-- the tray the pieces lie on, four hollows -->
  <rect x="6" y="16" width="788" height="136" rx="40" fill="#C98A52" stroke="{INK}" stroke-width="6"/>
  <rect x="22" y="30" width="756" height="108" rx="30" fill="#E6B07A"/>
  <g fill="#F3CFA4" stroke="#B5763F" stroke-width="4">
    <ellipse cx="110" cy="86" rx="80" ry="42"/><ellipse cx="303" cy="86" rx="80" ry="42"/>
    <ellipse cx="497" cy="86" rx="80" ry="42"/><ellipse cx="690" cy="86" rx="80" ry="42"/>
  </g>
</svg>
'''

ARROW = f'''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <!-- the tray's arrow: a round white button with a fat green arrow pointing left -->
  <circle cx="64" cy="64" r="58" fill="#FFFFFF" stroke="{INK}" stroke-width="6"/>
  <g transform="translate(18 18) scale(0.72)">
    <path d="M 12 64 L 58 20 Q 64 15 64 24 L 64 42 L 104 42 Q 116 42 116 54 L 116 74 Q 116 86 104 86 L 64 86 L 64 104 Q 64 113 58 108 Z"
          fill="#43C16A" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>
  </g>
</svg>
'''

S = f'stroke="{INK}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'
PIECES = {
    "apple": f'<path d="M 64 34 C 30 20 14 56 26 84 C 36 108 56 112 64 104 C 72 112 92 108 102 84 C 114 56 98 20 64 34 Z" fill="#FF5E5E" {S}/>'
             f'<path d="M 64 34 Q 62 20 70 10" fill="none" {S}/><path d="M 70 22 Q 90 10 96 26 Q 80 32 70 22 Z" fill="#8BD36B" {S}/>'
             '<ellipse cx="44" cy="56" rx="7" ry="12" fill="#FFFFFF" opacity="0.7"/>',
    "banana": f'<path d="M 22 40 C 30 96 82 114 112 86 C 116 80 110 74 104 78 C 78 94 46 80 36 38 Z" fill="#FFE14D" {S}/>'
              f'<path d="M 22 40 L 24 28 L 34 30 L 36 38" fill="#8A6A3A" {S}/>',
    "carrot": f'<path d="M 40 40 L 88 40 L 66 118 Z" fill="#FF9F43" {S}/><path d="M 50 62 L 62 62 M 56 84 L 68 84" {S}/>'
              f'<path d="M 64 40 Q 50 16 40 14 M 64 40 Q 66 14 64 8 M 64 40 Q 80 18 90 14" fill="none" stroke="#4CAF50" stroke-width="7" stroke-linecap="round"/>',
    "milk": f'<path d="M 38 22 L 90 22 L 84 114 L 44 114 Z" fill="#EAF6FF" {S}/><path d="M 41 46 L 87 46 L 84 114 L 44 114 Z" fill="#FFFFFF" {S}/>'
            '<ellipse cx="56" cy="70" rx="5" ry="14" fill="#DDEFFF"/>',
    "sandwich": f'<path d="M 14 96 L 64 22 L 114 96 Z" fill="#F7D08A" {S}/><path d="M 26 92 L 64 36 L 102 92" fill="none" stroke="#8BD36B" stroke-width="8"/>'
                f'<path d="M 14 96 L 114 96 L 110 108 L 18 108 Z" fill="#E8B46A" {S}/>',
    "soup": f'<path d="M 16 56 L 112 56 C 110 96 90 112 64 112 C 38 112 18 96 16 56 Z" fill="#6BC6FF" {S}/>'
            f'<ellipse cx="64" cy="56" rx="48" ry="12" fill="#FF9F43" {S}/><path d="M 84 50 L 110 14" {S}/>'
            '<circle cx="50" cy="54" r="4" fill="#8BD36B"/><circle cx="70" cy="58" r="4" fill="#FF5E5E"/>',
    "pizza": f'<path d="M 18 28 Q 64 10 110 28 L 64 118 Z" fill="#FFD84A" {S}/><path d="M 18 28 Q 64 10 110 28 L 104 40 Q 64 24 24 40 Z" fill="#D98A3A" {S}/>'
             f'<circle cx="54" cy="52" r="9" fill="#FF5E5E" {S}/><circle cx="78" cy="62" r="8" fill="#FF5E5E" {S}/><circle cx="62" cy="84" r="7" fill="#FF5E5E" {S}/>',
    "pancakes": f'<ellipse cx="64" cy="92" rx="50" ry="14" fill="#E8B46A" {S}/><ellipse cx="64" cy="76" rx="48" ry="14" fill="#F7D08A" {S}/>'
                f'<ellipse cx="64" cy="60" rx="46" ry="14" fill="#F7D08A" {S}/><path d="M 40 56 Q 64 46 88 56 L 86 72 Q 80 64 76 74 Q 70 62 60 70 Q 50 62 42 70 Z" fill="#B8651E"/>'
                f'<rect x="56" y="40" width="16" height="12" rx="3" fill="#FFF3A8" {S}/>',
    "watermelon": f'<path d="M 12 40 L 116 40 A 52 52 0 0 1 12 40 Z" fill="#8BD36B" {S}/><path d="M 22 40 L 106 40 A 42 42 0 0 1 22 40 Z" fill="#FF6B7A"/>'
                  '<g fill="#4A2F27"><ellipse cx="46" cy="56" rx="3" ry="5"/><ellipse cx="64" cy="66" rx="3" ry="5"/><ellipse cx="82" cy="56" rx="3" ry="5"/></g>',
    "broccoli": f'<path d="M 54 70 L 50 116 L 78 116 L 74 70 Z" fill="#A8DE7E" {S}/>'
                f'<g fill="#4CAF50" {S}><circle cx="40" cy="56" r="22"/><circle cx="88" cy="56" r="22"/><circle cx="64" cy="38" r="26"/></g>',
    "cupcake": f'<path d="M 30 66 L 98 66 L 88 116 L 40 116 Z" fill="#6BC6FF" {S}/><path d="M 44 70 L 48 112 M 64 70 L 64 112 M 84 70 L 80 112" {S}/>'
               f'<path d="M 24 68 C 20 40 44 24 64 28 C 84 24 108 40 104 68 Z" fill="#FFB3D9" {S}/><circle cx="64" cy="22" r="9" fill="#FF5E5E" {S}/>',
    "icecream": f'<path d="M 40 60 L 88 60 L 64 122 Z" fill="#E8B46A" {S}/><path d="M 46 74 L 82 74 M 52 90 L 76 90" {S}/>'
                f'<circle cx="64" cy="44" r="28" fill="#FFE1F0" {S}/><circle cx="52" cy="34" r="6" fill="#FFFFFF" opacity="0.8"/>',
}


WHOLE = {
    "apple": PIECES["apple"],
    "banana": f'<g transform="rotate(-12 64 64)">{PIECES["banana"]}</g><g transform="translate(8 10)">{PIECES["banana"]}</g>',
    "carrot": f'<g transform="rotate(-30 64 64)">{PIECES["carrot"]}</g><g transform="translate(14 4) rotate(15 64 64)">{PIECES["carrot"]}</g>',
    "milk": f'<path d="M 34 40 L 94 40 L 94 118 L 34 118 Z" fill="#FFFFFF" {S}/><path d="M 34 40 L 64 14 L 94 40 Z" fill="#6BC6FF" {S}/>'
            f'<rect x="44" y="62" width="40" height="34" rx="6" fill="#6BC6FF" {S}/><path d="M 64 68 Q 54 82 64 88 Q 74 82 64 68 Z" fill="#FFFFFF"/>',
    "sandwich": f'<rect x="14" y="58" width="100" height="20" rx="10" fill="#F7D08A" {S}/><path d="M 16 56 Q 40 46 64 56 Q 88 46 112 56" fill="none" stroke="#8BD36B" stroke-width="9"/>'
                f'<rect x="20" y="60" width="88" height="10" fill="#FF6B6B"/><rect x="14" y="30" width="100" height="26" rx="12" fill="#F7D08A" {S}/>'
                f'<rect x="14" y="78" width="100" height="22" rx="10" fill="#E8B46A" {S}/>',
    "soup": f'<path d="M 18 46 L 110 46 L 104 112 L 24 112 Z" fill="#FF7A45" {S}/><ellipse cx="64" cy="46" rx="46" ry="10" fill="#FFD84A" {S}/>'
            f'<path d="M 18 58 L 6 58 M 110 58 L 122 58" {S}/><path d="M 48 30 Q 40 20 48 10 M 64 30 Q 56 20 64 10 M 80 30 Q 72 20 80 10" fill="none" stroke="#B0B0C8" stroke-width="4" stroke-linecap="round"/>',
    "pizza": f'<circle cx="64" cy="66" r="52" fill="#D98A3A" {S}/><circle cx="64" cy="66" r="42" fill="#FFD84A"/>'
             f'<g fill="#FF5E5E" {S}><circle cx="46" cy="52" r="9"/><circle cx="82" cy="54" r="9"/><circle cx="58" cy="86" r="8"/><circle cx="86" cy="84" r="7"/></g>'
             f'<path d="M 64 24 L 64 108 M 22 66 L 106 66" stroke="#D98A3A" stroke-width="3"/>',
    "pancakes": f'<ellipse cx="64" cy="104" rx="58" ry="14" fill="#FFFFFF" {S}/>{PIECES["pancakes"]}',
    "watermelon": f'<ellipse cx="64" cy="66" rx="54" ry="40" fill="#4CAF50" {S}/>'
                  '<path d="M 26 50 Q 64 30 102 50 M 16 68 Q 64 48 112 68 M 26 86 Q 64 66 102 86" fill="none" stroke="#2E7D32" stroke-width="6"/>',
    "broccoli": f'<g transform="translate(0 -4) scale(1.0)">{PIECES["broccoli"]}</g><circle cx="26" cy="44" r="14" fill="#4CAF50" {S}/><circle cx="102" cy="44" r="14" fill="#4CAF50" {S}/>',
    "cupcake": f'{PIECES["cupcake"]}<g fill="#FFD84A"><circle cx="44" cy="52" r="3"/><circle cx="84" cy="50" r="3"/><circle cx="64" cy="44" r="3"/></g>',
    "icecream": f'<path d="M 40 64 L 88 64 L 64 124 Z" fill="#E8B46A" {S}/><circle cx="64" cy="56" r="24" fill="#FFE1F0" {S}/>'
                f'<circle cx="64" cy="30" r="22" fill="#8A5A3A" {S}/><circle cx="64" cy="8" r="7" fill="#FF5E5E" {S}/>',
}
ITEMS = os.path.normpath(os.path.join(OUT, "..", "items"))


def piece(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">{body}</svg>\n'


def write(name, text):
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, values in TIMES.items():
        write(f"dining_{name}.svg", room(name, *values))
    write("table.svg", TABLE)
    write("tray.svg", TRAY)
    write("arrow.svg", ARROW)
    for name, body in PIECES.items():
        write(f"piece_{name}.svg", piece(body))
    for name, body in WHOLE.items():
        with open(os.path.join(ITEMS, f"food_{name}.svg"), "w") as f:
            f.write(piece(body))
    print(f"{OUT}: {len(TIMES)} rooms, the table, the tray and {len(PIECES)} pieces; {len(WHOLE)} whole foods in {ITEMS}")
