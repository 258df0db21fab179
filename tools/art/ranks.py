#!/usr/bin/env python3
"""Writes the rank ladder's pictures under assets/Ranks/.

    python3 tools/art/ranks.py            # from the repository root

One badge for each of the seven ranks, from "Amateur" to "Master Guru": a shield whose metal
grows richer with the rank, with stars, laurel wings from the fifth rank and a crown on the
last; and the track and fill of the progress bars. Standard library only; deterministic.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svg import document, f, linear, pts, shade, star  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "Ranks")
GOLD, GOLD_LIGHT, GOLD_DARK = "#E9B949", "#FFE9A0", "#8C6518"

# (metal, face) per rank.
RANKS = [("#A0785A", "#5A3E2A"), ("#C8874A", "#6B3A16"), ("#C9CED8", "#4A5275"), (GOLD, "#6B4A10"),
         ("#3FBF7A", "#145A34"), ("#E05A5A", "#6A1620"), ("#B48CFF", "#3A1A7A")]
SIZE = 240


def shield(cx, top, w, h):
    return (f"M{f(cx)} {f(top)} L{f(cx + w / 2)} {f(top + h * 0.14)} L{f(cx + w / 2)} {f(top + h * 0.5)} "
            f"C {f(cx + w / 2)} {f(top + h * 0.78)}, {f(cx + w * 0.2)} {f(top + h * 0.92)}, {f(cx)} {f(top + h)} "
            f"C {f(cx - w * 0.2)} {f(top + h * 0.92)}, {f(cx - w / 2)} {f(top + h * 0.78)}, {f(cx - w / 2)} {f(top + h * 0.5)} "
            f"L{f(cx - w / 2)} {f(top + h * 0.14)} Z")


def wing(cx, cy, side, colour):
    """Laurel leaves fanning out from the shield's side (side -1 left, 1 right)."""
    out = []
    for k in range(5):
        x = cx + side * (70 + k * 4)
        y = cy + 70 - k * 34
        rot = (-35 + k * 12) * side
        out.append(f'<ellipse cx="{f(x + side * 18)}" cy="{f(y)}" rx="30" ry="12" fill="{colour}" '
                   f'transform="rotate({f(rot)} {f(x + side * 18)} {f(y)})" stroke="{shade(colour, -0.4)}" stroke-width="2"/>')
    return "".join(out)


def crown(cx, top):
    p = [(cx - 50, top + 50), (cx - 56, top + 6), (cx - 26, top + 30), (cx, top), (cx + 26, top + 30),
         (cx + 56, top + 6), (cx + 50, top + 50)]
    return (f'<polygon points="{pts(p)}" fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<circle cx="{f(cx)}" cy="{f(top + 34)}" r="7" fill="#E04848"/>')


def badge(rank):
    metal, face = RANKS[rank]
    c = SIZE / 2
    defs = (linear("metal", [(0, shade(metal, 0.45), 1), (0.5, metal, 1), (1, shade(metal, -0.45), 1)], 0, 30, 0, 220)
            + linear("face", [(0, shade(face, 0.25), 1), (1, shade(face, -0.3), 1)], 0, 50, 0, 200)
            + linear("gold", [(0, GOLD_LIGHT, 1), (1, GOLD_DARK, 1)], 0, 0, 0, 60))
    body = []
    if rank >= 4:
        body += [wing(c, 120, -1, "#7FCB6A" if rank < 6 else GOLD), wing(c, 120, 1, "#7FCB6A" if rank < 6 else GOLD)]
    top = 44 if rank == 6 else 30
    body.append(f'<path d="{shield(c, top + 8, 150, 180)}" fill="#000000" fill-opacity="0.35"/>')
    body.append(f'<path d="{shield(c, top, 150, 180)}" fill="url(#metal)" stroke="{shade(metal, -0.55)}" stroke-width="4"/>')
    body.append(f'<path d="{shield(c, top + 16, 116, 144)}" fill="url(#face)"/>')
    # Stars: one more per rank up to three, then a big one for the masters.
    stars = min(rank + 1, 3) if rank < 4 else 1
    if stars == 1 and rank >= 4:
        body.append(star(c, top + 88, 40, 17, 5, "url(#gold)", extra=f' stroke="{GOLD_DARK}" stroke-width="3"'))
    else:
        spread = 40
        for i in range(stars):
            x = c + (i - (stars - 1) / 2) * spread
            y = top + 86 + (abs(i - (stars - 1) / 2) * 14 if stars > 1 else 0)
            body.append(star(x, y, 22, 9, 5, "url(#gold)", extra=f' stroke="{GOLD_DARK}" stroke-width="2"'))
    # A ribbon of chevrons under the stars counts the ranks passed.
    for i in range(min(rank, 3)):
        y = top + 130 + i * 12
        body.append(f'<path d="M{f(c - 26)} {f(y)} L{f(c)} {f(y + 10)} L{f(c + 26)} {f(y)}" fill="none" '
                    f'stroke="{GOLD_LIGHT}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
    body.append(f'<path d="M{f(c - 44)} {f(top + 30)} C {f(c - 20)} {f(top + 18)}, {f(c + 20)} {f(top + 18)}, '
                f'{f(c + 44)} {f(top + 30)}" fill="none" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="6" '
                f'stroke-linecap="round"/>')
    if rank == 6:
        body.append(crown(c, 0))
    return document(SIZE, SIZE, "".join(body), defs)


def bar(fill, w=600, h=40):
    r = h / 2
    if fill:
        defs = linear("fill", [(0, "#FFE9A0", 1), (0.5, "#E9B949", 1), (1, "#B07A1C", 1)], 0, 0, 0, h)
        body = (f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="{f(r - 2)}" fill="url(#fill)"/>'
                f'<rect x="10" y="6" width="{w - 20}" height="{f(h * 0.28)}" rx="{f(h * 0.14)}" fill="#FFFFFF" '
                f'fill-opacity="0.45"/>')
        return document(w, h, body, defs)
    body = (f'<rect x="0" y="0" width="{w}" height="{h}" rx="{f(r)}" fill="#0B1024" fill-opacity="0.85" '
            f'stroke="#E9B949" stroke-opacity="0.6" stroke-width="3"/>')
    return document(w, h, body)


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {f"rank_{r}.svg": badge(r) for r in range(len(RANKS))}
    files["bar_track.svg"] = bar(False)
    files["bar_fill.svg"] = bar(True)
    for name, text in files.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
