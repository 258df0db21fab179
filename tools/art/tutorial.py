#!/usr/bin/env python3
"""Writes the pictures of the tutorials under assets/Tutorial/.

    python3 tools/art/tutorial.py            # from the repository root

The pointing hand (its fingertip at FINGERTIP, which the screens use as the picture's
pivot), the coach-mark card and its arrow, the tip badge, and the hole piece of the
dimmer that darkens around a tile. Standard library only; the output is deterministic.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svg import document, f, linear, radial  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "Tutorial")

HAND_W, HAND_H = 170, 220
FINGERTIP = (62, 10)  # keep in step with kHandPivot in the screens


def write(name, text):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as out:
        out.write(text)


def hand():
    """A cartoon hand, index finger up, the other fingers curled, with a cuff."""
    defs = linear("skin", [(0, "#FFE2C4", 1), (1, "#F2B58A", 1)], 0, 0, HAND_W, HAND_H)
    defs += linear("cuff", [(0, "#4FA3F7", 1), (1, "#1E5FB8", 1)], 0, 170, 0, 220)
    line = 'stroke="#6B3A1E" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'
    body = ""
    shadow = 'fill="#000000" fill-opacity="0.28"'
    # Drop shadow of the whole hand.
    body += (f'<path d="M50,36 C50,16 74,16 74,36 L74,96 L130,104 C150,108 156,124 152,146 '
             f'L144,176 L52,176 L34,140 C26,124 36,110 50,118 Z" transform="translate(8,8)" {shadow}/>')
    # Palm and curled fingers.
    body += (f'<path d="M50,100 L50,36 C50,16 74,16 74,36 L74,96 C78,86 100,86 102,100 C106,90 126,92 128,106 '
             f'C134,98 152,102 152,118 L150,146 C148,162 142,172 136,178 L56,178 C48,166 40,152 32,138 '
             f'C24,124 36,110 50,120 Z" fill="url(#skin)" {line}/>')
    # Knuckle creases and the fingernail.
    body += f'<path d="M102,100 L102,124 M128,106 L128,128" fill="none" {line} stroke-opacity="0.55"/>'
    body += '<path d="M55,30 C55,20 69,20 69,30 L69,38 L55,38 Z" fill="#FFF3E6" fill-opacity="0.85"/>'
    # Cuff.
    body += f'<rect x="50" y="176" width="92" height="40" rx="10" fill="url(#cuff)" {line}/>'
    body += '<path d="M60,186 L132,186" stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="4" stroke-linecap="round"/>'
    return document(HAND_W, HAND_H, body, defs)


def card(w=940, h=400):
    """The coach-mark card: cream paper on a gold rim, a soft shadow below."""
    defs = linear("paper", [(0, "#FFFDF6", 1), (1, "#F6E9C8", 1)], 0, 0, 0, h)
    defs += linear("rim", [(0, "#FFE08A", 1), (1, "#C98B16", 1)], 0, 0, 0, h)
    body = f'<rect x="14" y="22" width="{w - 28}" height="{h - 30}" rx="46" fill="#000000" fill-opacity="0.3"/>'
    body += f'<rect x="6" y="6" width="{w - 12}" height="{h - 20}" rx="46" fill="url(#rim)"/>'
    body += f'<rect x="16" y="16" width="{w - 32}" height="{h - 40}" rx="38" fill="url(#paper)"/>'
    body += (f'<rect x="30" y="30" width="{w - 60}" height="{h - 68}" rx="28" fill="none" stroke="#C98B16" '
             f'stroke-opacity="0.35" stroke-width="2.5" stroke-dasharray="10 8"/>')
    return document(w, h, body, defs)


def arrow(w=120, h=90):
    """The card's pointer, tip down; the screens turn it to face its target."""
    defs = linear("a", [(0, "#FFE08A", 1), (1, "#C98B16", 1)], 0, 0, 0, h)
    body = f'<path d="M6,4 L{w - 6},4 L{f(w / 2)},{h - 6} Z" fill="url(#a)" stroke="#8A5A0C" stroke-width="4" stroke-linejoin="round"/>'
    body += f'<path d="M26,12 L{w - 26},12 L{f(w / 2)},{h - 30} Z" fill="#FFFDF6"/>'
    return document(w, h, body, defs)


def tip(w=150, h=150):
    """A round gold badge with a light bulb: the mark of a tip."""
    defs = radial("disc", [(0, "#FFF1B8", 1), (0.7, "#F6C945", 1), (1, "#C98B16", 1)], w * 0.4, h * 0.35, w * 0.6)
    body = f'<circle cx="{f(w / 2)}" cy="{f(h / 2 + 4)}" r="{f(w / 2 - 6)}" fill="#000000" fill-opacity="0.25"/>'
    body += f'<circle cx="{f(w / 2)}" cy="{f(h / 2)}" r="{f(w / 2 - 6)}" fill="url(#disc)" stroke="#8A5A0C" stroke-width="4"/>'
    cx = w / 2
    body += f'<circle cx="{f(cx)}" cy="62" r="30" fill="#FFFFFF" stroke="#8A5A0C" stroke-width="4"/>'
    body += f'<path d="M{f(cx - 16)},84 L{f(cx - 14)},100 L{f(cx + 14)},100 L{f(cx + 16)},84" fill="#FFFFFF" stroke="#8A5A0C" stroke-width="4" stroke-linejoin="round"/>'
    body += f'<rect x="{f(cx - 15)}" y="102" width="30" height="14" rx="5" fill="#8A8A8A" stroke="#5A5A5A" stroke-width="3"/>'
    body += f'<path d="M{f(cx - 10)},58 C{f(cx - 10)},46 {f(cx)},42 {f(cx + 6)},44" fill="none" stroke="#F6C945" stroke-width="5" stroke-linecap="round"/>'
    for dx, dy, ex, ey in ((-44, -8, -56, -16), (44, -8, 56, -16), (0, -40, 0, -54), (-34, -32, -44, -42), (34, -32, 44, -42)):
        body += (f'<path d="M{f(cx + dx)},{f(62 + dy)} L{f(cx + ex)},{f(62 + ey)}" stroke="#FFFFFF" stroke-width="5" '
                 f'stroke-linecap="round"/>')
    return document(w, h, body, defs)


def hole(w=300, h=380, inner_w=200, inner_h=290, r=34):
    """The dimmer's piece around a tile: dark all over but for a rounded window."""
    x0, y0 = (w - inner_w) / 2, (h - inner_h) / 2
    x1, y1 = x0 + inner_w, y0 + inner_h
    window = (f"M{f(x0 + r)},{f(y0)} L{f(x1 - r)},{f(y0)} Q{f(x1)},{f(y0)} {f(x1)},{f(y0 + r)} "
              f"L{f(x1)},{f(y1 - r)} Q{f(x1)},{f(y1)} {f(x1 - r)},{f(y1)} L{f(x0 + r)},{f(y1)} "
              f"Q{f(x0)},{f(y1)} {f(x0)},{f(y1 - r)} L{f(x0)},{f(y0 + r)} Q{f(x0)},{f(y0)} {f(x0 + r)},{f(y0)} Z")
    body = f'<path d="M0,0 L{w},0 L{w},{h} L0,{h} Z {window}" fill="#000000" fill-rule="evenodd"/>'
    return document(w, h, body)


def main():
    write("hand.svg", hand())
    write("card.svg", card())
    write("arrow.svg", arrow())
    write("tip.svg", tip())
    write("hole.svg", hole())
    write("hole_bar.svg", hole(1060, 210, 1000, 150, 40))
    write("hole_hearts.svg", hole(800, 340, 740, 290, 46))


if __name__ == "__main__":
    main()
