#!/usr/bin/env python3
"""Writes the pictures of the after-game screens under assets/Results/.

    python3 tools/art/results.py            # from the repository root

The win trophy and its rays, the cracked badge of a lost game, the streak plates, full and
empty hearts, the card and the buttons. Standard library only; the output is deterministic.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svg import document, f, linear, pts, radial, shade, star  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "Results")

GOLD = "#F6C945"
GOLD_DARK = "#C98B16"
RED = "#E5484D"


def rounded(x, y, w, h, r, fill, extra=""):
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" ry="{f(r)}" '
            f'fill="{fill}" {extra}/>')


def rays(size=900, count=16):
    c = size / 2
    body = []
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = a0 + math.pi / count * 0.9
        p = [(c, c), (c + c * math.cos(a0), c + c * math.sin(a0)), (c + c * math.cos(a1), c + c * math.sin(a1))]
        body.append(f'<polygon points="{pts(p)}" fill="url(#ray)"/>')
    defs = radial("ray", [(0, "#FFF4C2", 0.85), (0.55, "#FFD95A", 0.35), (1, "#FFD95A", 0)], c, c, c)
    glow = radial("glow", [(0, "#FFFFFF", 0.7), (0.4, "#FFE68A", 0.25), (1, "#FFE68A", 0)], c, c, c * 0.6)
    body.append(f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c * 0.6)}" fill="url(#glow)"/>')
    return document(size, size, "".join(body), defs + glow)


def trophy():
    w, h = 440, 480
    defs = (linear("cup", [(0, "#FFE27A", 1), (0.45, GOLD, 1), (1, GOLD_DARK, 1)], 90, 0, 350, 0)
            + linear("shine", [(0, "#FFFFFF", 0.75), (1, "#FFFFFF", 0)], 0, 40, 0, 260)
            + linear("base", [(0, "#7A4A1E", 1), (1, "#4E2C10", 1)], 0, 400, 0, 470))
    body = [
        # handles
        f'<path d="M110 110 C 20 110, 20 250, 150 270" fill="none" stroke="{GOLD_DARK}" stroke-width="26" stroke-linecap="round"/>',
        f'<path d="M330 110 C 420 110, 420 250, 290 270" fill="none" stroke="{GOLD_DARK}" stroke-width="26" stroke-linecap="round"/>',
        f'<path d="M110 110 C 40 115, 45 235, 150 262" fill="none" stroke="{GOLD}" stroke-width="14" stroke-linecap="round"/>',
        f'<path d="M330 110 C 400 115, 395 235, 290 262" fill="none" stroke="{GOLD}" stroke-width="14" stroke-linecap="round"/>',
        # cup
        '<path d="M90 60 L350 60 L340 150 C 330 260, 280 300, 220 310 C 160 300, 110 260, 100 150 Z" fill="url(#cup)"/>',
        '<path d="M120 72 L190 72 L180 230 C 150 210, 128 180, 122 140 Z" fill="url(#shine)"/>',
        rounded(80, 44, 280, 34, 17, shade(GOLD, 0.25)),
        # stem and base
        f'<polygon points="{pts([(195, 305), (245, 305), (262, 370), (178, 370)])}" fill="{GOLD_DARK}"/>',
        rounded(150, 360, 140, 34, 10, GOLD),
        rounded(110, 392, 220, 70, 14, "url(#base)"),
        rounded(150, 410, 140, 32, 6, GOLD),
        star(220, 165, 58, 24, 5, "#FFFFFF", extra=f' stroke="{shade(GOLD, 0.4)}" stroke-width="4"'),
    ]
    return document(w, h, "".join(body), defs)


def cracked_badge():
    w = h = 440
    c = w / 2
    defs = (radial("disc", [(0, "#8F98A8", 1), (0.75, "#5C6474", 1), (1, "#3E4452", 1)], c, c - 40, 230)
            + linear("rim", [(0, "#B9C0CC", 1), (1, "#6B7282", 1)], 0, 0, 0, h))
    body = [
        f'<circle cx="{f(c)}" cy="{f(c)}" r="205" fill="url(#rim)"/>',
        f'<circle cx="{f(c)}" cy="{f(c)}" r="178" fill="url(#disc)"/>',
        star(c, c + 6, 110, 46, 5, "#7D8595", extra=' stroke="#A7AEBB" stroke-width="6"'),
        # the crack, dark with a light edge
        '<polyline points="150,30 190,120 160,175 225,240 195,300 250,380 238,430" fill="none" '
        'stroke="#1E222B" stroke-width="14" stroke-linejoin="round" stroke-linecap="round"/>',
        '<polyline points="156,32 196,120 166,175 231,240 201,300 256,380 244,430" fill="none" '
        'stroke="#C8CED8" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"/>',
        '<polyline points="225,240 300,230 345,265" fill="none" stroke="#1E222B" stroke-width="9" '
        'stroke-linecap="round" stroke-linejoin="round"/>',
        '<polyline points="160,175 95,185" fill="none" stroke="#1E222B" stroke-width="8" stroke-linecap="round"/>',
    ]
    return document(w, h, "".join(body), defs)


def plate(fill_top, fill_bottom, edge, w=520, h=190):
    defs = linear("p", [(0, fill_top, 1), (1, fill_bottom, 1)], 0, 0, 0, h)
    body = [rounded(0, 0, w, h, h / 2, edge),
            rounded(10, 10, w - 20, h - 20, (h - 20) / 2, "url(#p)"),
            rounded(34, 22, w - 68, h * 0.28, h * 0.14, "#FFFFFF", 'fill-opacity="0.22"')]
    return document(w, h, "".join(body), defs)


HEART = ("M70 124 C 28 92, 4 66, 4 40 C 4 18, 22 4, 42 4 C 56 4, 65 12, 70 22 "
         "C 75 12, 84 4, 98 4 C 118 4, 136 18, 136 40 C 136 66, 112 92, 70 124 Z")


def heart(full):
    w, h = 140, 130
    if full:
        defs = linear("h", [(0, "#FF7A7F", 1), (1, "#C81E33", 1)], 0, 0, 0, h)
        body = [f'<path d="{HEART}" fill="url(#h)" stroke="#8E1024" stroke-width="6"/>',
                '<ellipse cx="40" cy="36" rx="18" ry="11" fill="#FFFFFF" fill-opacity="0.55" '
                'transform="rotate(-30 40 36)"/>']
    else:
        defs = ""
        body = [f'<path d="{HEART}" fill="#2A2F3A" fill-opacity="0.55" stroke="#8A93A3" stroke-width="6"/>']
    return document(w, h, "".join(body), defs)


def button(top, bottom, w=560, h=160):
    defs = linear("b", [(0, top, 1), (1, bottom, 1)], 0, 0, 0, h)
    body = [rounded(0, 8, w, h - 8, 44, shade(bottom, -0.35)),
            rounded(0, 0, w, h - 14, 44, "url(#b)"),
            rounded(22, 10, w - 44, (h - 14) * 0.36, 26, "#FFFFFF", 'fill-opacity="0.25"')]
    return document(w, h, "".join(body), defs)


def card(w=1040, h=1500):
    defs = linear("c", [(0, "#2E3A66", 1), (1, "#1A2142", 1)], 0, 0, 0, h)
    body = [rounded(0, 0, w, h, 70, "#0D1230", 'fill-opacity="0.9"'),
            rounded(8, 8, w - 16, h - 16, 64, "url(#c)"),
            rounded(8, 8, w - 16, 200, 64, "#FFFFFF", 'fill-opacity="0.06"'),
            rounded(40, 40, w - 80, h - 80, 44, "none", 'stroke="#5C6BB0" stroke-opacity="0.6" stroke-width="4"')]
    return document(w, h, "".join(body), defs)


def close_icon(s=120):
    c = s / 2
    body = [f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 4)}" fill="{RED}" stroke="#FFFFFF" stroke-width="6"/>',
            f'<path d="M{f(c - 22)} {f(c - 22)} L{f(c + 22)} {f(c + 22)} M{f(c + 22)} {f(c - 22)} L{f(c - 22)} {f(c + 22)}" '
            'stroke="#FFFFFF" stroke-width="14" stroke-linecap="round"/>']
    return document(s, s, "".join(body))


def plus_icon(s=90):
    c = s / 2
    body = [f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 3)}" fill="#3BB273" stroke="#FFFFFF" stroke-width="5"/>',
            f'<path d="M{f(c)} {f(c - 22)} L{f(c)} {f(c + 22)} M{f(c - 22)} {f(c)} L{f(c + 22)} {f(c)}" '
            'stroke="#FFFFFF" stroke-width="12" stroke-linecap="round"/>']
    return document(s, s, "".join(body))


def segment(full, w=80, h=44):
    if full:
        defs = linear("s", [(0, "#FFE27A", 1), (1, GOLD_DARK, 1)], 0, 0, 0, h)
        return document(w, h, rounded(0, 0, w, h, 12, "url(#s)"), defs)
    return document(w, h, rounded(0, 0, w, h, 12, "#0B0F24", 'fill-opacity="0.6" stroke="#56608F" stroke-width="3"'))


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {
        "rays": rays(),
        "trophy": trophy(),
        "cracked_badge": cracked_badge(),
        "streak_plate": plate("#FFE27A", GOLD_DARK, "#7A4A10"),
        "streak_plate_danger": plate("#FF8A8E", "#B3202E", "#5E0E16"),
        "heart_full": heart(True),
        "heart_empty": heart(False),
        "button_green": button("#6EE08F", "#23964A"),
        "button_blue": button("#6FB6FF", "#2363C9"),
        "button_red": button("#FF8A7A", "#C4302B"),
        "button_gold": button("#FFE27A", "#D4901A"),
        "card": card(),
        "close": close_icon(),
        "plus": plus_icon(),
        "stock_pill": document(300, 100, rounded(0, 0, 300, 100, 50, "#0B0F24", 'fill-opacity="0.7" stroke="#56608F" stroke-width="3"')),
        "segment_full": segment(True),
        "segment_empty": segment(False),
    }
    for name, text in files.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
