#!/usr/bin/env python3
"""Writes the pictures of the reward scenes, the hearts store and the gifts under assets/Rewards/.

    python3 tools/art/rewards.py            # from the repository root

The glow behind a reward, its light rays, the gift box of the gifts bar, the mega gift's
chest (closed and open), heart packs of one, a few and many hearts, and the store's rows.
Standard library only; the output is deterministic.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svg import document, f, linear, pts, radial, shade  # noqa: E402
from results import HEART, rounded  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "Rewards")

GOLD = "#F6C945"
GOLD_DARK = "#C98B16"
WOOD = "#8A4B1F"
WOOD_DARK = "#5A2E10"
RIBBON = "#E5484D"


def glow(size=1200):
    c = size / 2
    defs = radial("g", [(0, "#FFF1B0", 0.9), (0.25, "#FFB938", 0.55), (0.6, "#7A2E8F", 0.35), (1, "#1A0B2E", 0)], c, c, c)
    return document(size, size, f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c)}" fill="url(#g)"/>', defs)


def shine(size=1100, count=12, width=0.55):
    c = size / 2
    body = []
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = a0 + 2 * math.pi / count * width
        p = [(c, c), (c + c * math.cos(a0), c + c * math.sin(a0)), (c + c * math.cos(a1), c + c * math.sin(a1))]
        body.append(f'<polygon points="{pts(p)}" fill="url(#r)"/>')
    defs = radial("r", [(0, "#FFFFFF", 0.8), (0.45, "#FFE27A", 0.35), (1, "#FFE27A", 0)], c, c, c)
    return document(size, size, "".join(body), defs)


def gift(body_top="#FF6B8B", body_bottom="#C2185B", w=200, h=200):
    defs = (linear("b", [(0, body_top, 1), (1, body_bottom, 1)], 0, 80, 0, h)
            + linear("l", [(0, shade(body_top, 0.2), 1), (1, body_top, 1)], 0, 50, 0, 90))
    body = [
        rounded(22, 88, 156, 104, 14, "url(#b)", f'stroke="{shade(body_bottom, -0.35)}" stroke-width="5"'),
        rounded(12, 56, 176, 44, 12, "url(#l)", f'stroke="{shade(body_bottom, -0.35)}" stroke-width="5"'),
        rounded(88, 56, 24, 136, 4, GOLD, f'stroke="{GOLD_DARK}" stroke-width="3"'),
        f'<path d="M100 58 C 70 10, 30 30, 60 58 Z" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="4"/>',
        f'<path d="M100 58 C 130 10, 170 30, 140 58 Z" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="4"/>',
        f'<circle cx="100" cy="58" r="11" fill="{shade(GOLD, 0.3)}" stroke="{GOLD_DARK}" stroke-width="3"/>',
        '<rect x="34" y="100" width="40" height="12" rx="6" fill="#FFFFFF" fill-opacity="0.35"/>',
    ]
    return document(w, h, "".join(body), defs)


def chest(open_):
    w, h = 600, 520
    defs = (linear("wood", [(0, shade(WOOD, 0.15), 1), (1, WOOD_DARK, 1)], 0, 200, 0, 500)
            + linear("lid", [(0, shade(WOOD, 0.3), 1), (1, WOOD, 1)], 0, 60, 0, 230)
            + radial("coins", [(0, "#FFF6C8", 1), (0.5, GOLD, 1), (1, GOLD_DARK, 1)], 300, 230, 260)
            + linear("band", [(0, "#FFE27A", 1), (1, GOLD_DARK, 1)], 0, 0, 0, 500))
    body = [rounded(60, 250, 480, 240, 28, "url(#wood)", f'stroke="{WOOD_DARK}" stroke-width="8"')]
    if open_:
        body += [
            '<path d="M80 150 C 120 40, 480 40, 520 150 L 540 120 C 500 -10, 100 -10, 60 120 Z" '
            f'fill="url(#lid)" stroke="{WOOD_DARK}" stroke-width="8"/>',
            '<ellipse cx="300" cy="255" rx="235" ry="70" fill="url(#coins)" stroke="#A86B0C" stroke-width="5"/>',
        ]
        for x, y in [(190, 230), (260, 210), (340, 215), (410, 232), (300, 245), (230, 255), (370, 258)]:
            body.append(f'<ellipse cx="{x}" cy="{y}" rx="34" ry="16" fill="{shade(GOLD, 0.25)}" stroke="{GOLD_DARK}" stroke-width="4"/>')
    else:
        body.append('<path d="M60 260 L 60 190 C 60 70, 540 70, 540 190 L 540 260 Z" '
                    f'fill="url(#lid)" stroke="{WOOD_DARK}" stroke-width="8"/>')
        body.append(rounded(40, 238, 520, 40, 12, "url(#band)", f'stroke="{GOLD_DARK}" stroke-width="5"'))
    body += [
        rounded(130, 250, 40, 240, 8, "url(#band)", f'stroke="{GOLD_DARK}" stroke-width="4"'),
        rounded(430, 250, 40, 240, 8, "url(#band)", f'stroke="{GOLD_DARK}" stroke-width="4"'),
        rounded(260, 290, 80, 90, 14, "url(#band)", f'stroke="{GOLD_DARK}" stroke-width="5"'),
        f'<circle cx="300" cy="326" r="12" fill="{WOOD_DARK}"/>',
        f'<rect x="295" y="330" width="10" height="28" fill="{WOOD_DARK}"/>',
    ]
    return document(w, h, "".join(body), defs)


def heart_pile(count):
    """One, three or six hearts heaped together, for the store's packs."""
    w, h = 240, 200
    places = {1: [(50, 35, 1.0)],
              3: [(10, 60, 0.75), (90, 60, 0.75), (50, 20, 0.85)],
              6: [(0, 90, 0.6), (70, 90, 0.6), (140, 90, 0.6), (30, 40, 0.65), (110, 40, 0.65), (70, 0, 0.7)]}[count]
    defs = linear("h", [(0, "#FF7A7F", 1), (1, "#C81E33", 1)], 0, 0, 0, 130)
    body = []
    for x, y, s in places:
        body.append(f'<g transform="translate({f(x)} {f(y)}) scale({f(s)})"><path d="{HEART}" fill="url(#h)" '
                    'stroke="#8E1024" stroke-width="7"/><ellipse cx="40" cy="36" rx="18" ry="11" fill="#FFFFFF" '
                    'fill-opacity="0.55" transform="rotate(-30 40 36)"/></g>')
    return document(w, h, "".join(body), defs)


def row(w=900, h=230):
    defs = linear("r", [(0, "#3B2A6B", 1), (1, "#22174A", 1)], 0, 0, 0, h)
    return document(w, h, rounded(4, 4, w - 8, h - 8, 36, "url(#r)", 'stroke="#8C7BE0" stroke-width="6"'), defs)


def notice(w=800, h=170):
    defs = linear("n", [(0, "#FF8A7A", 1), (1, "#B3202E", 1)], 0, 0, 0, h)
    return document(w, h, rounded(4, 4, w - 8, h - 8, 40, "url(#n)", 'stroke="#5E0E16" stroke-width="6"'), defs)


def check(s=80):
    defs = linear("c", [(0, "#7CF29B", 1), (1, "#1E9E4A", 1)], 0, 0, 0, s)
    body = [f'<circle cx="{f(s / 2)}" cy="{f(s / 2)}" r="{f(s / 2 - 4)}" fill="url(#c)" stroke="#0F5A2A" stroke-width="5"/>',
            f'<path d="M{f(s * 0.27)} {f(s * 0.52)} L {f(s * 0.44)} {f(s * 0.68)} L {f(s * 0.74)} {f(s * 0.34)}" '
            'fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>']
    return document(s, s, "".join(body), defs)


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {
        "glow": glow(),
        "shine": shine(),
        "gift": gift(),
        "gift_open": gift("#FFD36B", "#C98B16"),
        "chest": chest(False),
        "chest_open": chest(True),
        "hearts_1": heart_pile(1),
        "hearts_3": heart_pile(3),
        "hearts_6": heart_pile(6),
        "store_row": row(),
        "notice": notice(),
        "check": check(),
    }
    for name, text in files.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
