#!/usr/bin/env python3
"""Turn a line of text into one SVG path, using the outlines of a TrueType font.

The art keeps its titles as shapes, so they look the same whatever fonts a machine has.
Only what our titles need is read: cmap (format 4), hmtx, loca and glyf with simple and
composite glyphs; no kerning, no hinting.

    tools/synth/glyphs.py "Bimbly Boy" --size 150 --x 640 --y 250 --anchor middle
"""
import argparse
import struct

ANDIKA_BOLD = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"


class Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = data = f.read()
        count = struct.unpack_from(">H", data, 4)[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack_from(">4sLLL", data, 12 + 16 * i)
            self.tables[tag.decode("latin-1")] = (offset, length)
        head = self.tables["head"][0]
        self.units_per_em = struct.unpack_from(">H", data, head + 18)[0]
        self.long_loca = struct.unpack_from(">h", data, head + 50)[0] == 1
        self.num_glyphs = struct.unpack_from(">H", data, self.tables["maxp"][0] + 4)[0]
        self.num_hmetrics = struct.unpack_from(">H", data, self.tables["hhea"][0] + 34)[0]
        self.cmap = self._read_cmap()

    def _read_cmap(self):
        data, base = self.data, self.tables["cmap"][0]
        count = struct.unpack_from(">H", data, base + 2)[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHL", data, base + 4 + 8 * i)
            sub = base + offset
            if (platform, encoding) in ((3, 1), (0, 3)) and struct.unpack_from(">H", data, sub)[0] == 4:
                segs = struct.unpack_from(">H", data, sub + 6)[0] // 2
                ends = struct.unpack_from(f">{segs}H", data, sub + 14)
                starts = struct.unpack_from(f">{segs}H", data, sub + 16 + 2 * segs)
                deltas = struct.unpack_from(f">{segs}h", data, sub + 16 + 4 * segs)
                range_at = sub + 16 + 6 * segs
                offsets = struct.unpack_from(f">{segs}H", data, range_at)
                table = {}
                for s in range(segs):
                    for code in range(starts[s], ends[s] + 1):
                        if code == 0xFFFF:
                            continue
                        if offsets[s] == 0:
                            glyph = (code + deltas[s]) & 0xFFFF
                        else:
                            at = range_at + 2 * s + offsets[s] + 2 * (code - starts[s])
                            glyph = struct.unpack_from(">H", data, at)[0]
                            glyph = (glyph + deltas[s]) & 0xFFFF if glyph else 0
                        table[code] = glyph
                return table
        raise ValueError("no Unicode BMP character map in the font")

    def advance(self, glyph):
        index = min(glyph, self.num_hmetrics - 1)
        return struct.unpack_from(">H", self.data, self.tables["hmtx"][0] + 4 * index)[0]

    def _glyph_range(self, glyph):
        loca = self.tables["loca"][0]
        if self.long_loca:
            start, end = struct.unpack_from(">LL", self.data, loca + 4 * glyph)
        else:
            start, end = (2 * v for v in struct.unpack_from(">HH", self.data, loca + 2 * glyph))
        return self.tables["glyf"][0] + start, end - start

    def contours(self, glyph):
        """Contours of a glyph as lists of (x, y, on_curve) in font units, y up."""
        at, length = self._glyph_range(glyph)
        if length == 0:
            return []
        data = self.data
        n = struct.unpack_from(">h", data, at)[0]
        p = at + 10
        if n >= 0:
            ends = struct.unpack_from(f">{n}H", data, p)
            p += 2 * n
            p += 2 + struct.unpack_from(">H", data, p)[0]  # skip the instructions
            total = ends[-1] + 1 if n else 0
            flags = []
            while len(flags) < total:
                flag = data[p]
                p += 1
                flags.append(flag)
                if flag & 8:
                    flags.extend([flag] * data[p])
                    p += 1
            coords = []
            for short_bit, same_bit in ((2, 16), (4, 32)):
                value, values = 0, []
                for flag in flags:
                    if flag & short_bit:
                        delta = data[p]
                        p += 1
                        value += delta if flag & same_bit else -delta
                    elif not flag & same_bit:
                        value += struct.unpack_from(">h", data, p)[0]
                        p += 2
                    values.append(value)
                coords.append(values)
            points = [(x, y, bool(f & 1)) for x, y, f in zip(coords[0], coords[1], flags)]
            out, start = [], 0
            for end in ends:
                out.append(points[start:end + 1])
                start = end + 1
            return out
        out = []
        while True:  # composite glyph: offset (and maybe scaled) copies of other glyphs
            flags, component = struct.unpack_from(">HH", data, p)
            p += 4
            if flags & 1:
                dx, dy = struct.unpack_from(">hh", data, p)
                p += 4
            else:
                dx, dy = struct.unpack_from(">bb", data, p)
                p += 2
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                a = d = struct.unpack_from(">h", data, p)[0] / 16384
                p += 2
            elif flags & 0x40:
                a, d = (v / 16384 for v in struct.unpack_from(">hh", data, p))
                p += 4
            elif flags & 0x80:
                a, b, c, d = (v / 16384 for v in struct.unpack_from(">hhhh", data, p))
                p += 8
            if not flags & 2:
                dx = dy = 0  # point-matched placement is not needed by our titles
            for contour in self.contours(component):
                out.append([(a * x + c * y + dx, b * x + d * y + dy, on) for x, y, on in contour])
            if not flags & 0x20:
                return out


def contour_path(points, fmt):
    """One closed quadratic contour as SVG path commands."""
    if not any(on for _, _, on in points):
        first = ((points[0][0] + points[-1][0]) / 2, (points[0][1] + points[-1][1]) / 2, True)
        points = [first] + points
    while not points[0][2]:
        points = points[1:] + points[:1]
    cmds = ["M" + fmt(points[0])]
    pending = None
    for pt in points[1:] + points[:1]:
        if pt[2]:
            cmds.append(("Q" + fmt(pending) + " " if pending else "L") + fmt(pt))
            pending = None
        else:
            if pending:
                mid = ((pending[0] + pt[0]) / 2, (pending[1] + pt[1]) / 2)
                cmds.append("Q" + fmt(pending) + " " + fmt(mid))
            pending = pt
    return " ".join(cmds) + " Z"


def text_path(text, size, x=0.0, y=0.0, anchor="start", spacing=0.0, font_path=ANDIKA_BOLD):
    """SVG path data for `text` with its baseline at y, `size` pixels to the em."""
    font = Font(font_path)
    k = size / font.units_per_em
    glyphs = [font.cmap.get(ord(ch), 0) for ch in text]
    width = sum(font.advance(g) for g in glyphs) * k + spacing * (len(glyphs) - 1)
    pen = x - {"start": 0, "middle": width / 2, "end": width}[anchor]
    parts = []
    for g in glyphs:
        def fmt(pt, pen=pen):
            return f"{pen + pt[0] * k:.1f} {y - pt[1] * k:.1f}"
        parts.extend(contour_path(c, fmt) for c in font.contours(g))
        pen += font.advance(g) * k + spacing
    return " ".join(parts)


def letter_paths(text, size, x=0.0, y=0.0, anchor="start", spacing=0.0, font_path=ANDIKA_BOLD):
    """One (character, path data, centre x) per visible letter, laid out like text_path."""
    font = Font(font_path)
    k = size / font.units_per_em
    glyphs = [font.cmap.get(ord(ch), 0) for ch in text]
    width = sum(font.advance(g) for g in glyphs) * k + spacing * (len(glyphs) - 1)
    pen = x - {"start": 0, "middle": width / 2, "end": width}[anchor]
    out = []
    for ch, g in zip(text, glyphs):
        def fmt(pt, pen=pen):
            return f"{pen + pt[0] * k:.1f} {y - pt[1] * k:.1f}"
        contours = font.contours(g)
        if contours:
            out.append((ch, " ".join(contour_path(c, fmt) for c in contours), pen + font.advance(g) * k / 2))
        pen += font.advance(g) * k + spacing
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("text")
    ap.add_argument("--size", type=float, default=100)
    ap.add_argument("--x", type=float, default=0)
    ap.add_argument("--y", type=float, default=0, help="baseline")
    ap.add_argument("--anchor", choices=["start", "middle", "end"], default="start")
    ap.add_argument("--spacing", type=float, default=0, help="extra pixels between letters")
    ap.add_argument("--font", default=ANDIKA_BOLD)
    args = ap.parse_args()
    print(text_path(args.text, args.size, args.x, args.y, args.anchor, args.spacing, args.font))


if __name__ == "__main__":
    main()
