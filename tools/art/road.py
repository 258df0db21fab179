#!/usr/bin/env python3
"""Writes the pictures of the arena road screen under assets/Road/.

    python3 tools/art/road.py            # from the repository root

The dusk valley with the winding road, the lit trail over it, the stage plates and the
arena gate in the look of every ten-wins band (band 0 is the road's own look, bands 1 to 9
the looks it takes at 10, 20 ... 90 wins), the glow of the stage reached, the rays behind
the arena, the player's pin, the pointing hand of the tutorial, the back button, the tick
boxes of the older settings panel and the arenas panel's road button. Standard library only; deterministic output.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svg import Rng, document, f, linear, pts, radial, shade, star  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "Road")
W, H = 1242, 2208
GOLD, GOLD_LIGHT, GOLD_DARK = "#E9B949", "#FFE9A0", "#8C6518"

# The road's centre line, screen units from the top left: it crosses the middle of the
# screen at every stage (where the player's pin stands) and swings out between them.
ORIGIN_Y = 1930  # the plates sit 70 below the pin, whose road origin is at 1860
STAGE_LOCAL_Y = [130, 403.9, 659.7, 917.4, 1176]  # stages 1-5
STAGE_Y = [ORIGIN_Y - y for y in STAGE_LOCAL_Y] + [640]  # the road ends at the gate's door
SWING = [-300, 280, -300, 300, -260]

# Plate colours of the bands: stone, then one hue per ten wins.
BANDS = ["#8A8F9E", "#4FA3E0", "#3FBF7A", "#E0A23F", "#E0603F", "#B45FE0",
         "#3FC9C9", "#E04F8C", "#9AD13F", "#E9C349"]


def road_path():
    d = f"M{W / 2} {H + 40} L{W / 2} {f(STAGE_Y[0])}"
    for i in range(5):
        y0, y1 = STAGE_Y[i], STAGE_Y[i + 1]
        cx = W / 2 + SWING[i]
        d += (f" C {f(cx)} {f(y0 - (y0 - y1) * 0.15)}, {f(cx)} {f(y1 + (y0 - y1) * 0.15)}, "
              f"{f(W / 2)} {f(y1)}")
    return d


def stars(seed, count, bottom):
    rng = Rng(seed)
    out = []
    for _ in range(count):
        x, y = rng.uniform(0, W), rng.uniform(0, bottom)
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(0.8, 2.4))}" fill="#FFFFFF" '
                   f'fill-opacity="{f(rng.uniform(0.3, 0.9))}"/>')
    return "".join(out)


def hills(y, amplitude, seed, fill):
    rng = Rng(seed)
    phases = [rng.uniform(0, 6.28) for _ in range(3)]
    points = [(0, H)]
    for i in range(61):
        x = W * i / 60
        v = sum(math.sin(x / W * math.pi * (k + 1.2) * 1.6 + phases[k]) / (k + 1) for k in range(3))
        points.append((x, y - v * amplitude))
    points.append((W, H))
    return f'<polygon points="{pts(points)}" fill="{fill}"/>'


def tree(x, y, s, fill):
    return (f'<rect x="{f(x - 4 * s)}" y="{f(y - 10 * s)}" width="{f(8 * s)}" height="{f(22 * s)}" fill="#2A1C14"/>'
            f'<polygon points="{pts([(x, y - 90 * s), (x - 34 * s, y - 6 * s), (x + 34 * s, y - 6 * s)])}" fill="{fill}"/>'
            f'<polygon points="{pts([(x, y - 120 * s), (x - 24 * s, y - 50 * s), (x + 24 * s, y - 50 * s)])}" '
            f'fill="{shade(fill, 0.12)}"/>')


def background():
    defs = (linear("sky", [(0, "#0D1440", 1), (0.45, "#3B2A6E", 1), (0.8, "#C0607A", 1), (1, "#F2A35E", 1)], 0, 0, 0, 1000)
            + linear("field", [(0, "#2B5B45", 1), (1, "#12291F", 1)], 0, 700, 0, H)
            + radial("sun", [(0, "#FFE2A0", 0.9), (0.4, "#FFB070", 0.35), (1, "#FF9060", 0)], W / 2, 560, 520))
    body = [f'<rect width="{W}" height="{H}" fill="url(#sky)"/>', stars(11, 120, 600),
            f'<circle cx="{W / 2}" cy="560" r="520" fill="url(#sun)"/>',
            hills(760, 60, 3, "#3A2F5E"), hills(860, 45, 5, "#2E4A5A"),
            f'<rect x="0" y="900" width="{W}" height="{H - 900}" fill="url(#field)"/>',
            hills(930, 30, 9, "#24503C")]
    rng = Rng(21)
    for _ in range(26):
        x = rng.uniform(20, W - 20)
        y = rng.uniform(1000, H - 40)
        if abs(x - W / 2) < 420:  # keep the road's swing clear
            x = 80 + rng.uniform(0, 120) if x < W / 2 else W - 80 - rng.uniform(0, 120)
        body.append(tree(x, y, 0.8 + (y - 1000) / 1600, "#1E6B47"))
    # Grass tufts and flowers along the way.
    for _ in range(70):
        x, y = rng.uniform(0, W), rng.uniform(960, H)
        colour = ["#F2D46B", "#F28BB0", "#FFFFFF"][int(rng.uniform(0, 2.99))]
        body.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(3, 6))}" fill="{colour}" fill-opacity="0.7"/>')
    road = road_path()
    body += [f'<path d="{road}" fill="none" stroke="#0E1C15" stroke-opacity="0.45" stroke-width="150" '
             f'stroke-linecap="round" transform="translate(0,10)"/>',
             f'<path d="{road}" fill="none" stroke="#8C6A48" stroke-width="140" stroke-linecap="round"/>',
             f'<path d="{road}" fill="none" stroke="#B58D62" stroke-width="112" stroke-linecap="round"/>',
             f'<path d="{road}" fill="none" stroke="#D8B487" stroke-width="6" stroke-opacity="0.6" '
             f'stroke-dasharray="26 30"/>']
    return document(W, H, "".join(body), defs)


def trail():
    """The lit road, drawn over the background's road at the same place."""
    defs = linear("lit", [(0, GOLD_LIGHT, 1), (1, GOLD, 1)], 0, 0, 0, H)
    body = (f'<path d="{road_path()}" fill="none" stroke="#FFF3C0" stroke-opacity="0.22" stroke-width="96" '
            f'stroke-linecap="round"/>'
            f'<path d="{road_path()}" fill="none" stroke="url(#lit)" stroke-width="14" stroke-linecap="round" '
            f'stroke-dasharray="2 34"/>')
    return document(W, H, body, defs)


def plate(colour, size=220):
    c = size / 2
    defs = (linear("rim", [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, GOLD_DARK, 1)], 0, 0, 0, size)
            + linear("face", [(0, shade(colour, 0.3), 1), (1, shade(colour, -0.35), 1)], 0, 20, 0, size - 20))
    body = (f'<ellipse cx="{f(c)}" cy="{f(c + 14)}" rx="{f(c - 6)}" ry="{f(c - 14)}" fill="#000000" fill-opacity="0.35"/>'
            f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 8)}" fill="url(#rim)"/>'
            f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 24)}" fill="url(#face)"/>'
            f'<path d="M{f(c - 62)} {f(c - 36)} A {f(c - 36)} {f(c - 36)} 0 0 1 {f(c + 62)} {f(c - 36)}" fill="none" '
            f'stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="8" stroke-linecap="round"/>')
    return document(size, size, body, defs)


def gate(colour, w=440, h=360):
    defs = (linear("stone", [(0, shade(colour, 0.35), 1), (1, shade(colour, -0.4), 1)], 0, 0, 0, h)
            + linear("door", [(0, "#2B1A10", 1), (1, "#5A3A20", 1)], 0, 100, 0, h)
            + linear("trim", [(0, GOLD_LIGHT, 1), (1, GOLD_DARK, 1)], 0, 0, 0, h))
    body = [f'<ellipse cx="{w / 2}" cy="{h - 14}" rx="{w / 2 - 10}" ry="16" fill="#000000" fill-opacity="0.35"/>']
    # Two towers with flags, the wall between them and an arched door.
    for x in (40, w - 120):
        body.append(f'<rect x="{x}" y="70" width="80" height="{h - 90}" rx="8" fill="url(#stone)" stroke="url(#trim)" stroke-width="5"/>')
        for k in range(3):
            body.append(f'<rect x="{x + k * 28}" y="50" width="22" height="26" fill="url(#stone)" stroke="url(#trim)" stroke-width="3"/>')
        body.append(f'<rect x="{x + 38}" y="0" width="5" height="54" fill="{GOLD_DARK}"/>')
        body.append(f'<polygon points="{pts([(x + 43, 2), (x + 90, 14), (x + 43, 28)])}" fill="#E04848"/>')
    body.append(f'<rect x="110" y="120" width="{w - 220}" height="{h - 140}" fill="url(#stone)" stroke="url(#trim)" stroke-width="5"/>')
    for k in range(5):
        body.append(f'<rect x="{118 + k * 44}" y="100" width="30" height="26" fill="url(#stone)" stroke="url(#trim)" stroke-width="3"/>')
    cx = w / 2
    body.append(f'<path d="M{cx - 70} {h - 20} L{cx - 70} 220 A 70 70 0 0 1 {cx + 70} 220 L{cx + 70} {h - 20} Z" '
                f'fill="url(#door)" stroke="url(#trim)" stroke-width="6"/>')
    body.append(f'<path d="M{cx} 160 L{cx} {h - 20}" stroke="#1A0E08" stroke-width="4"/>')
    body.append(star(cx, 140, 22, 10, 5, GOLD_LIGHT))
    return document(w, h, "".join(body), defs)


def glow(size=340):
    c = size / 2
    defs = radial("g", [(0, "#FFF6C8", 0.95), (0.45, "#FFD870", 0.55), (1, "#FFB040", 0)], c, c, c)
    body = [f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c)}" fill="url(#g)"/>',
            f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c * 0.7)}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="6" '
            f'stroke-dasharray="14 18"/>']
    rng = Rng(5)
    for k in range(8):
        a = k * math.pi / 4 + 0.3
        r = c * rng.uniform(0.78, 0.92)
        body.append(star(c + r * math.cos(a), c + r * math.sin(a), 14, 5, 4, "#FFFFFF"))
    return document(size, size, "".join(body), defs)


def rays(size=720, count=16):
    c = size / 2
    defs = radial("r", [(0, "#FFF2B0", 0.85), (1, "#FFD060", 0)], c, c, c)
    body = []
    for k in range(count):
        a0 = 2 * math.pi * k / count
        a1 = a0 + math.pi / count
        body.append(f'<polygon points="{pts([(c, c), (c + c * math.cos(a0), c + c * math.sin(a0)), (c + c * math.cos(a1), c + c * math.sin(a1))])}" '
                    f'fill="url(#r)"/>')
    body.append(f'<circle cx="{c}" cy="{c}" r="{c * 0.45}" fill="url(#r)"/>')
    return document(size, size, "".join(body), defs)


def pin(w=200, h=250):
    """The player's pin: a gold drop with a round window for the avatar and a dark tip."""
    c = w / 2
    r = 86
    defs = linear("pin", [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, GOLD_DARK, 1)], 0, 0, 0, h)
    body = (f'<ellipse cx="{c}" cy="{h - 10}" rx="40" ry="10" fill="#000000" fill-opacity="0.4"/>'
            f'<path d="M{c - r} {c} A {r} {r} 0 1 1 {c + r} {c} C {c + r} {c + 60}, {c + 20} {h - 60}, {c} {h - 14} '
            f'C {c - 20} {h - 60}, {c - r} {c + 60}, {c - r} {c} Z" fill="url(#pin)" stroke="#6B4A10" stroke-width="5"/>'
            f'<circle cx="{c}" cy="{c}" r="{r - 14}" fill="#1A2450"/>')
    return document(w, h, body, defs)


def hand(size=180):
    defs = linear("skin", [(0, "#FFE0C0", 1), (1, "#E8A878", 1)], 0, 0, 0, size)
    body = (f'<path d="M70 20 C70 6, 96 6, 96 20 L96 84 L104 84 C104 72, 128 72, 128 86 L128 92 C128 80, 152 80, 152 94 '
            f'L152 104 C152 92, 174 92, 174 106 L174 130 C174 160, 150 176, 120 176 L96 176 C72 176, 56 162, 46 144 '
            f'L22 104 C14 90, 32 78, 44 90 L70 116 Z" fill="url(#skin)" stroke="#7A4A2A" stroke-width="5" '
            f'stroke-linejoin="round"/>'
            f'<path d="M104 86 L104 120 M128 92 L128 122 M152 104 L152 126" stroke="#7A4A2A" stroke-width="4" '
            f'stroke-linecap="round"/>')
    return document(size, size, body, defs)


def gold_disc(size, rim):
    """A round gold button with a navy face: its defs and body."""
    c = size / 2
    defs = (linear("disc", [(0, GOLD_LIGHT, 1), (0.55, GOLD, 1), (1, GOLD_DARK, 1)], 0, 0, 0, size)
            + linear("in", [(0, "#3A5AA8", 1), (1, "#1A2450", 1)], 0, 0, 0, size))
    body = (f'<circle cx="{c}" cy="{c + 5}" r="{c - 4}" fill="#000000" fill-opacity="0.35"/>'
            f'<circle cx="{c}" cy="{c}" r="{c - 4}" fill="url(#disc)"/>'
            f'<circle cx="{c}" cy="{c}" r="{c - rim}" fill="url(#in)"/>')
    return defs, body


def road_button(size=150):
    """The arenas panel's way to the road: a gold disc with a small winding road and a flag."""
    defs, body = gold_disc(size, 16)
    body += (f'<path d="M52 128 C 30 100, 110 96, 86 70 C 70 52, 60 48, 78 36" fill="none" stroke="#D8B487" '
             f'stroke-width="16" stroke-linecap="round"/>'
             f'<path d="M52 128 C 30 100, 110 96, 86 70 C 70 52, 60 48, 78 36" fill="none" stroke="#FFFFFF" '
             f'stroke-width="3" stroke-dasharray="6 8"/>'
             f'<rect x="92" y="22" width="5" height="40" fill="#FFFFFF"/>'
             f'<polygon points="{pts([(97, 22), (122, 30), (97, 40)])}" fill="#E04848"/>')
    return document(size, size, body, defs)


def back_button(size=130):
    """A gold disc with an arrow pointing back (left; the screen mirrors it for Arabic)."""
    c = size / 2
    defs, body = gold_disc(size, 15)
    body += (f'<path d="M{c + 24} {c} L{c - 26} {c} M{c - 4} {c - 26} L{c - 30} {c} L{c - 4} {c + 26}" fill="none" '
             f'stroke="#FFFFFF" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>')
    return document(size, size, body, defs)


def tick_box(size=110):
    """The older settings' tick box; the tick is drawn over it."""
    body = (f'<rect x="6" y="10" width="{size - 12}" height="{size - 12}" rx="22" fill="#000000" fill-opacity="0.3"/>'
            f'<rect x="6" y="4" width="{size - 12}" height="{size - 12}" rx="22" fill="#1A2450" stroke="{GOLD}" '
            f'stroke-width="6"/>')
    return document(size, size, body)


def tick(size=110):
    body = (f'<path d="M24 58 L46 80 L90 28" fill="none" stroke="#0B3A16" stroke-opacity="0.5" stroke-width="18" '
            f'stroke-linecap="round" stroke-linejoin="round" transform="translate(0,4)"/>'
            f'<path d="M24 58 L46 80 L90 28" fill="none" stroke="#6BE07F" stroke-width="16" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')
    return document(size, size, body)


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {"background.svg": background(), "trail.svg": trail(), "glow.svg": glow(), "rays.svg": rays(),
             "pin.svg": pin(), "hand.svg": hand(), "road_button.svg": road_button(),
             "back.svg": back_button(), "tick_box.svg": tick_box(), "tick.svg": tick()}
    for band, colour in enumerate(BANDS):
        files[f"plate_{band}.svg"] = plate(colour)
        files[f"gate_{band}.svg"] = gate(colour)
    for name, text in files.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
