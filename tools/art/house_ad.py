#!/usr/bin/env python3
"""Writes the pictures of the house advertisement under assets/HouseAd/.

    python3 tools/art/house_ad.py            # from the repository root

The advertisement shows the game's table themes: a table for each theme seen from above
with a few tiles in play, the backdrop behind them, the ribbon under a theme's name, the
countdown ring, the close button, the "AD" badge, the reward notice and the progress bar.
Standard library only; the output is deterministic.
"""

import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svg import document, f, linear, radial, shade  # noqa: E402
from results import rounded  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "HouseAd")

GOLD = "#F6C945"
GOLD_DARK = "#C98B16"

# name: felt, felt edge, wood rim, tile face, tile edge, pip colour
THEMES = {
    "emerald": ("#1F9D5A", "#0E5E33", "#7A4420", "#FFFDF5", "#C9BFA6", "#1B1B1B"),
    "royal": ("#2747A8", "#142766", "#3B2A1A", "#F4F1FF", "#B5ADD6", "#C9A227"),
    "desert": ("#E0B56E", "#A87A3A", "#6E3B17", "#FFF6E8", "#D2B690", "#8A3B12"),
    "rose": ("#D9738E", "#96384F", "#F2E6EA", "#FFFFFF", "#D9C3CA", "#6B1030"),
}

PIPS = {
    0: [],
    1: [(0, 0)],
    2: [(-1, -1), (1, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
}


def tile(cx, cy, a, b, angle, face, edge, pip, unit=74):
    """A domino of two squares `unit` wide, centred at (cx, cy), turned by `angle` degrees."""
    w, h = unit, unit * 2
    parts = [
        rounded(-w / 2 + 4, -h / 2 + 8, w, h, 12, "#000000", 'fill-opacity="0.28"'),
        rounded(-w / 2, -h / 2, w, h, 12, face, f'stroke="{edge}" stroke-width="4"'),
        f'<line x1="{f(-w / 2 + 10)}" y1="0" x2="{f(w / 2 - 10)}" y2="0" stroke="{edge}" stroke-width="4"/>',
    ]
    step = unit * 0.25
    for value, oy in ((a, -h / 4), (b, h / 4)):
        for px, py in PIPS[value]:
            parts.append(f'<circle cx="{f(px * step)}" cy="{f(oy + py * step)}" r="{f(unit * 0.085)}" fill="{pip}"/>')
    return f'<g transform="translate({f(cx)} {f(cy)}) rotate({f(angle)})">{"".join(parts)}</g>'


def table(name, size=1000):
    felt, felt_edge, rim, face, edge, pip = THEMES[name]
    c = size / 2
    defs = (radial("felt", [(0, shade(felt, 0.18), 1), (0.7, felt, 1), (1, felt_edge, 1)], c, c * 0.9, c * 0.85)
            + linear("rim", [(0, shade(rim, 0.35), 1), (0.5, rim, 1), (1, shade(rim, -0.35), 1)], 0, 0, 0, size))
    body = [
        rounded(10, 22, size - 20, size - 20, 90, "#000000", 'fill-opacity="0.35"'),
        rounded(0, 0, size - 20, size - 20, 90, "url(#rim)"),
        rounded(46, 46, size - 112, size - 112, 60, "url(#felt)"),
        rounded(46, 46, size - 112, size - 112, 60, "none", f'stroke="{shade(felt_edge, -0.2)}" stroke-width="6"'),
    ]
    # Stitching inside the rim.
    body.append(rounded(70, 70, size - 160, size - 160, 44, "none",
                        f'stroke="{shade(felt, 0.35)}" stroke-width="3" stroke-dasharray="14 10" stroke-opacity="0.7"'))
    # A line of play across the felt: a double crossways, two tiles on each side joining
    # it by their matching halves (turned a quarter, a tile shows its second number on the
    # left), and the player's hand fanned below.
    y = 420
    line = [(500, y, 6, 6, 0), (611, y, 3, 6, 90), (759, y, 5, 3, 90), (389, y, 6, 1, 90), (241, y, 1, 4, 90)]
    for x, ty, a, b, angle in line:
        body.append(tile(x, ty, a, b, angle, face, edge, pip))
    for i, (a, b) in enumerate([(2, 5), (4, 4), (0, 3), (6, 2)]):
        body.append(tile(320 + i * 120, 720 + abs(i - 1.5) * 16, a, b, -15 + i * 10, face, edge, pip, unit=70))
    # A soft shine across the felt.
    body.append(f'<ellipse cx="{f(c - 120)}" cy="{f(c - 190)}" rx="300" ry="120" fill="#FFFFFF" fill-opacity="0.07"/>')
    return document(size, size, "".join(body), defs)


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


def notice(w=760, h=120):
    defs = linear("n", [(0, "#7BE495", 1), (1, "#2E9E4F", 1)], 0, 0, 0, h)
    return document(w, h, rounded(4, 4, w - 8, h - 8, (h - 8) / 2, "url(#n)", 'stroke="#1D5E20" stroke-width="6"'), defs)


def bar(color, w=1242, h=24, opacity=1.0):
    return document(w, h, f'<rect width="{f(w)}" height="{f(h)}" fill="{color}" fill-opacity="{f(opacity)}"/>')


def write(name, text):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
        out.write(text)


def main():
    for name in THEMES:
        write(f"theme_{name}", table(name))
    write("backdrop", backdrop())
    write("ribbon", ribbon())
    write("ring_track", ring_track())
    write("ring", ring())
    write("close", close_button())
    write("badge", badge())
    write("notice", notice())
    write("bar_track", bar("#FFFFFF", opacity=0.15))
    write("bar_fill", bar(GOLD))


if __name__ == "__main__":
    main()
