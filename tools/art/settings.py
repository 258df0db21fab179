#!/usr/bin/env python3
"""Writes the pieces of the settings, pause, about and dialog screens under assets/Settings/.

    python3 tools/art/settings.py            # from the repository root

The on and off switch, the row plate, the round icons (sound, music, language, about,
privacy, support, resume, home), the gear of the main menu and the rate-us stars. Standard library only;
deterministic output.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svg import document, f, linear, pts, star  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "Settings")
GOLD, GOLD_LIGHT, GOLD_DARK = "#E9B949", "#FFE9A0", "#8C6518"
NAVY, NAVY_DARK = "#22305E", "#111834"
GREEN, GREEN_DARK = "#3FBF5A", "#1E7A33"


def pill(x, y, w, h, fill, extra=""):
    r = h / 2
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" ry="{f(r)}" '
            f'fill="{fill}" {extra}/>')


def switch(on, w=200, h=100):
    track = ("url(#on)" if on else "#4A5275")
    defs = linear("on", [(0, "#6BE07F", 1), (1, GREEN_DARK, 1)], 0, 0, 0, h)
    defs += linear("knob", [(0, "#FFFFFF", 1), (1, "#C9CED8", 1)], 0, 0, 0, h)
    knob_x = w - h / 2 if on else h / 2
    body = [pill(2, 2, w - 4, h - 4, track, 'stroke="#0B1024" stroke-opacity="0.5" stroke-width="4"'),
            f'<circle cx="{f(knob_x)}" cy="{f(h / 2 + 3)}" r="{f(h / 2 - 10)}" fill="#000000" fill-opacity="0.3"/>',
            f'<circle cx="{f(knob_x)}" cy="{f(h / 2)}" r="{f(h / 2 - 10)}" fill="url(#knob)"/>']
    return document(w, h, "".join(body), defs)


def row_plate(w=880, h=150):
    defs = linear("plate", [(0, "#2E3D75", 1), (1, "#1A2450", 1)], 0, 0, 0, h)
    body = [f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="34" ry="34" fill="url(#plate)" '
            f'stroke="{GOLD}" stroke-opacity="0.55" stroke-width="4"/>']
    return document(w, h, "".join(body), defs)


def disc(inner, colour=NAVY, size=120):
    c = size / 2
    defs = linear("disc", [(0, GOLD_LIGHT, 1), (0.55, GOLD, 1), (1, GOLD_DARK, 1)], 0, 0, 0, size)
    body = [f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 3)}" fill="url(#disc)"/>',
            f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 12)}" fill="{colour}"/>', inner]
    return document(size, size, "".join(body), defs)


W = 'fill="#FFFFFF"'
S = 'fill="none" stroke="#FFFFFF" stroke-linecap="round" stroke-linejoin="round"'


def speaker():
    return (f'<path d="M30 50 L44 50 L62 34 L62 86 L44 70 L30 70 Z" {W}/>'
            f'<path d="M72 46 C80 54, 80 66, 72 74 M80 38 C94 52, 94 68, 80 82" {S} stroke-width="7"/>')


def note():
    return (f'<path d="M50 34 L84 26 L84 76" {S} stroke-width="8"/>'
            f'<path d="M50 34 L50 84" {S} stroke-width="8"/>'
            f'<ellipse cx="42" cy="84" rx="12" ry="9" {W}/><ellipse cx="76" cy="76" rx="12" ry="9" {W}/>')


def globe():
    return (f'<circle cx="60" cy="60" r="30" {S} stroke-width="6"/>'
            f'<ellipse cx="60" cy="60" rx="13" ry="30" {S} stroke-width="5"/>'
            f'<path d="M30 60 L90 60 M35 45 L85 45 M35 75 L85 75" {S} stroke-width="5"/>')


def info():
    return (f'<circle cx="60" cy="38" r="7" {W}/>'
            f'<path d="M52 52 L64 52 L64 84 L70 84" {S} stroke-width="9"/>')


def shield():
    return (f'<path d="M60 28 L86 38 C86 62, 78 80, 60 92 C42 80, 34 62, 34 38 Z" {S} stroke-width="7"/>'
            f'<path d="M48 60 L57 69 L73 51" {S} stroke-width="7"/>')


def chat():
    return (f'<path d="M32 36 L88 36 L88 74 L56 74 L42 88 L44 74 L32 74 Z" {S} stroke-width="7"/>'
            f'<circle cx="47" cy="55" r="5" {W}/><circle cx="60" cy="55" r="5" {W}/><circle cx="73" cy="55" r="5" {W}/>')


def play():
    return f'<path d="M48 34 L86 60 L48 86 Z" {W}/>'


def house():
    return (f'<path d="M30 60 L60 32 L90 60" {S} stroke-width="8"/>'
            f'<path d="M40 56 L40 88 L80 88 L80 56" {S} stroke-width="8"/><path d="M54 88 L54 70 L66 70 L66 88" {W}/>')


def gear(size=120):
    c = size / 2
    teeth = []
    n = 8
    for i in range(n):
        a = 2 * math.pi * i / n
        pts_ = []
        for da, r in ((-0.2, 28), (-0.13, 40), (0.13, 40), (0.2, 28)):
            pts_.append((c + r * math.cos(a + da), c + r * math.sin(a + da)))
        teeth.append(f'<polygon points="{pts(pts_)}" {W}/>')
    inner = "".join(teeth) + (f'<circle cx="{f(c)}" cy="{f(c)}" r="30" {W}/>'
                              f'<circle cx="{f(c)}" cy="{f(c)}" r="12" fill="{NAVY}"/>')
    return disc(inner, NAVY, size)


def stars(w=620, h=150):
    """Five gold stars for the rate-us prompt, the middle one largest."""
    defs = linear("gold", [(0, GOLD_LIGHT, 1), (0.6, GOLD, 1), (1, GOLD_DARK, 1)], 0, 0, 0, h)
    body = []
    for i, r in enumerate((48, 58, 70, 58, 48)):
        cx = 70 + i * 120
        body.append(star(cx, h / 2 + 4, r, r * 0.45, 5, "#000000", extra=' fill-opacity="0.3"'))
        body.append(star(cx, h / 2, r, r * 0.45, 5, "url(#gold)", extra=' stroke="#FFF3C4" stroke-width="3"'))
    return document(w, h, "".join(body), defs)


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {
        "switch_on": switch(True), "switch_off": switch(False), "row": row_plate(),
        "sound": disc(speaker()), "music": disc(note()), "language": disc(globe()),
        "about": disc(info()), "privacy": disc(shield()), "support": disc(chat()),
        "resume": disc(play(), GREEN_DARK), "home": disc(house(), "#9A2F33"), "gear": gear(), "stars": stars(),
    }
    for name, text in files.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
