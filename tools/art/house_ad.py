#!/usr/bin/env python3
"""Writes the pictures of the house advertisement under assets/HouseAd/.

    python3 tools/art/house_ad.py            # from the repository root

The advertisement shows the store's own table themes (their store pictures); here are the
backdrop behind them, the ribbon under a theme's name, the countdown ring, the close
button, the "AD" badge, the reward notice and the progress bar.
Standard library only; the output is deterministic.
"""

import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svg import document, f, linear, radial  # noqa: E402
from results import rounded  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "HouseAd")

GOLD = "#F6C945"
GOLD_DARK = "#C98B16"

def backdrop(w=1242, h=2208):
    rng = random.Random(7)
    defs = (linear("bg", [(0, "#3A1766", 1), (0.55, "#1C0B3A", 1), (1, "#0D0620", 1)], 0, 0, 0, h)
            + radial("spot", [(0, "#FFD36B", 0.45), (0.5, "#E0559A", 0.12), (1, "#E0559A", 0)], w / 2, 1010, 900))
    body = [f'<rect width="{f(w)}" height="{f(h)}" fill="url(#bg)"/>',
            f'<rect width="{f(w)}" height="{f(h)}" fill="url(#spot)"/>']
    # Faint pips scattered like confetti.
    for _ in range(70):
        x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(5, 16)
        body.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#FFFFFF" fill-opacity="{f(rng.uniform(0.03, 0.1))}"/>')
    # Diagonal light bands.
    for i in range(5):
        x = -400 + i * 420
        body.append(f'<polygon points="{f(x)},0 {f(x + 140)},0 {f(x + 940)},{f(h)} {f(x + 800)},{f(h)}" '
                    'fill="#FFFFFF" fill-opacity="0.025"/>')
    return document(w, h, "".join(body), defs)


def ribbon(w=820, h=170):
    defs = linear("r", [(0, "#FF6B6B", 1), (1, "#C2243A", 1)], 0, 0, 0, h)
    tail = 70
    body = [
        f'<polygon points="0,40 {tail + 30},40 {tail + 30},{h - 10} 0,{h - 10} 34,{f((h + 30) / 2)}" fill="#8E1526"/>',
        f'<polygon points="{w},40 {w - tail - 30},40 {w - tail - 30},{h - 10} {w},{h - 10} {w - 34},{f((h + 30) / 2)}" '
        'fill="#8E1526"/>',
        rounded(tail, 10, w - 2 * tail, h - 40, 24, "url(#r)", 'stroke="#7A0F20" stroke-width="5"'),
        rounded(tail + 20, 20, w - 2 * tail - 40, 34, 17, "#FFFFFF", 'fill-opacity="0.22"'),
    ]
    return document(w, h, "".join(body), defs)


def ring_track(size=150):
    c = size / 2
    return document(size, size,
                    f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 4)}" fill="#12071F" fill-opacity="0.75"/>'
                    f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 14)}" fill="none" stroke="#FFFFFF" '
                    'stroke-opacity="0.18" stroke-width="14"/>')


def ring(size=150):
    c = size / 2
    return document(size, size,
                    f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 14)}" fill="none" stroke="{GOLD}" stroke-width="14"/>')


def close_button(size=150):
    c = size / 2
    d = 26
    defs = linear("b", [(0, "#FFFFFF", 1), (1, "#DAD3E8", 1)], 0, 0, 0, size)
    return document(size, size,
                    f'<circle cx="{f(c)}" cy="{f(c + 5)}" r="{f(c - 8)}" fill="#000000" fill-opacity="0.35"/>'
                    f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 8)}" fill="url(#b)" stroke="#2A1240" stroke-width="6"/>'
                    f'<path d="M{f(c - d)} {f(c - d)} L{f(c + d)} {f(c + d)} M{f(c + d)} {f(c - d)} L{f(c - d)} {f(c + d)}" '
                    'stroke="#2A1240" stroke-width="16" stroke-linecap="round"/>', defs)


def badge(w=190, h=96):
    return document(w, h, rounded(4, 4, w - 8, h - 8, (h - 8) / 2, GOLD, f'stroke="{GOLD_DARK}" stroke-width="5"'))


def notice(w=900, h=120):
    defs = linear("n", [(0, "#7BE495", 1), (1, "#2E9E4F", 1)], 0, 0, 0, h)
    return document(w, h, rounded(4, 4, w - 8, h - 8, (h - 8) / 2, "url(#n)", 'stroke="#1D5E20" stroke-width="6"'), defs)


def call_to_action(w=700, h=150):
    """A plate, not a button: an advertisement's line that points to the store."""
    defs = linear("c", [(0, "#5B2A8C", 1), (1, "#34145A", 1)], 0, 0, 0, h)
    return document(w, h, rounded(5, 5, w - 10, h - 10, (h - 10) / 2, "url(#c)",
                                  f'stroke="{GOLD}" stroke-width="6" stroke-dasharray="18 10"'), defs)


def bar(color, w=1242, h=24, opacity=1.0):
    return document(w, h, f'<rect width="{f(w)}" height="{f(h)}" fill="{color}" fill-opacity="{f(opacity)}"/>')


def write(name, text):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
        out.write(text)


def main():
    write("backdrop", backdrop())
    write("ribbon", ribbon())
    write("ring_track", ring_track())
    write("ring", ring())
    write("close", close_button())
    write("badge", badge())
    write("notice", notice())
    write("call_to_action", call_to_action())
    write("bar_track", bar("#FFFFFF", opacity=0.15))
    write("bar_fill", bar(GOLD))


if __name__ == "__main__":
    main()
