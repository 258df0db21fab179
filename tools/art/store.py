#!/usr/bin/env python3
"""Writes the pictures of the store under assets/Store/.

    python3 tools/art/store.py            # from the repository root

The two tab buttons (chosen and not), a theme's card, the frame over a theme's table
swatch, the in-use ribbon, the video button's icon and the pile of coins of the coins tab.
Standard library only; the output is deterministic.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from results import rounded  # noqa: E402
from svg import document, f, linear, radial, shade  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "Store")

GOLD = "#F6C945"
GOLD_DARK = "#C98B16"


def tab(on, w=500, h=150):
    top, bottom, edge = ("#FFE27A", "#E09A1E", "#7A4A06") if on else ("#5B4A9A", "#35296B", "#1E1645")
    defs = linear("t", [(0, top, 1), (1, bottom, 1)], 0, 0, 0, h)
    body = rounded(4, 4, w - 8, h - 8, 48, "url(#t)", f'stroke="{edge}" stroke-width="6"')
    body += f'<path d="M40,22 L{w - 40},22" stroke="#FFFFFF" stroke-opacity="{0.5 if on else 0.2}" stroke-width="5" stroke-linecap="round"/>'
    return document(w, h, body, defs)


def card(w=360, h=420):
    defs = linear("c", [(0, "#43337A", 1), (1, "#261B52", 1)], 0, 0, 0, h)
    body = rounded(4, 4, w - 8, h - 8, 34, "url(#c)", 'stroke="#8C7BE0" stroke-width="5"')
    body += f'<path d="M30,14 L{w - 30},14" stroke="#FFFFFF" stroke-opacity="0.18" stroke-width="4" stroke-linecap="round"/>'
    return document(w, h, body, defs)


def window_frame(w=320, h=220):
    # A rim only: the swatch shows through the middle.
    body = rounded(5, 5, w - 10, h - 10, 22, "none", 'stroke="#1A1238" stroke-width="10"')
    body += rounded(9, 9, w - 18, h - 18, 18, "none", 'stroke="#B9A8FF" stroke-opacity="0.55" stroke-width="3"')
    return document(w, h, body)


def in_use(w=280, h=96):
    defs = linear("u", [(0, "#7CF29B", 1), (1, "#1E9E4A", 1)], 0, 0, 0, h)
    body = rounded(4, 4, w - 8, h - 8, 44, "url(#u)", 'stroke="#0F5A2A" stroke-width="5"')
    cx, cy = 52, h / 2
    body += f'<circle cx="{cx}" cy="{f(cy)}" r="26" fill="#FFFFFF"/>'
    body += (f'<path d="M{cx - 13},{f(cy + 1)} L{cx - 4},{f(cy + 10)} L{cx + 13},{f(cy - 9)}" fill="none" '
             'stroke="#1E9E4A" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')
    return document(w, h, body, defs)


def video(s=160):
    defs = linear("v", [(0, "#FF8A7A", 1), (1, "#C4302B", 1)], 0, 0, 0, s)
    body = rounded(8, 24, s - 16, s - 48, 26, "url(#v)", 'stroke="#5E0E16" stroke-width="6"')
    body += f'<path d="M{f(s * 0.4)},{f(s * 0.33)} L{f(s * 0.68)},{f(s * 0.5)} L{f(s * 0.4)},{f(s * 0.67)} Z" fill="#FFFFFF"/>'
    return document(s, s, body, defs)


def coin(cx, cy, r):
    defs_id = f"g{int(cx)}_{int(cy)}"
    d = radial(defs_id, [(0, "#FFF2A8", 1), (0.6, GOLD, 1), (1, GOLD_DARK, 1)], cx - r * 0.3, cy - r * 0.3, r * 1.3)
    body = f'<ellipse cx="{f(cx)}" cy="{f(cy + r * 0.12)}" rx="{f(r)}" ry="{f(r * 0.92)}" fill="{shade(GOLD_DARK, -0.35)}"/>'
    body += f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="url(#{defs_id})" stroke="{shade(GOLD_DARK, -0.3)}" stroke-width="3"/>'
    body += f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.68)}" fill="none" stroke="{GOLD_DARK}" stroke-width="4"/>'
    body += f'<path d="M{f(cx - r * 0.16)},{f(cy - r * 0.34)} L{f(cx - r * 0.16)},{f(cy + r * 0.34)}" stroke="{GOLD_DARK}" stroke-width="{f(r * 0.16)}" stroke-linecap="round"/>'
    return d, body


def coins_pile(w=520, h=420):
    defs, body = "", ""
    places = [(130, 300, 78), (390, 300, 78), (260, 318, 88), (190, 200, 74), (330, 200, 74), (260, 110, 80)]
    for cx, cy, r in places:
        d, b = coin(cx, cy, r)
        defs += d
        body += b
    for x, y, s in [(70, 120, 16), (450, 90, 20), (470, 250, 12)]:
        body += (f'<path d="M{x},{y - s} L{x + s * 0.3},{y - s * 0.3} L{x + s},{y} L{x + s * 0.3},{y + s * 0.3} '
                 f'L{x},{y + s} L{x - s * 0.3},{y + s * 0.3} L{x - s},{y} L{x - s * 0.3},{y - s * 0.3} Z" fill="#FFFFFF"/>')
    return document(w, h, body, defs)


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {
        "tab_on": tab(True),
        "tab_off": tab(False),
        "theme_card": card(),
        "window_frame": window_frame(),
        "in_use": in_use(),
        "video": video(),
        "coins_pile": coins_pile(),
    }
    for name, text in files.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
