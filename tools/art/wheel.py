#!/usr/bin/env python3
"""Writes the pictures of the fortune wheel under assets/Rewards/Wheel/.

    python3 tools/art/wheel.py            # from the repository root

The wheel's face of eight coloured segments, its golden rim with the sockets of the lights,
a light bulb, the hub, the pointer, the light that runs over a segment as it appears, coin
piles of three sizes for the prizes, and the two backgrounds the screen picks from.
Standard library only; the output is deterministic.

Segment i spans the eighth of the face that starts at the top and goes clockwise: the
screen lays the segments out that way, so the one under the pointer is the one that wins.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from results import rounded  # noqa: E402
from svg import document, f, linear, pts, radial, shade, star  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "Rewards", "Wheel")

GOLD = "#F6C945"
GOLD_LIGHT = "#FFE9A3"
GOLD_DARK = "#B7791F"
BROWN = "#5E3A0E"

SEGMENTS = 8
# Warm and cool in turn, so neighbours never look alike.
COLOURS = ["#E5484D", "#2F80ED", "#F2994A", "#8E44AD", "#27AE60", "#EB5FA0", "#1ABC9C", "#F2C94C"]

FACE = 1000   # the face's picture; the rim is drawn larger around it
RIM = 1120
LIGHTS = 16   # sockets on the rim, between and on the segment borders


def polar(c, r, deg):
    """A point at `deg` degrees clockwise from the top, `r` from the centre."""
    a = math.radians(deg - 90)
    return c + r * math.cos(a), c + r * math.sin(a)


def wedge(c, r, a0, a1):
    x0, y0 = polar(c, r, a0)
    x1, y1 = polar(c, r, a1)
    large = 1 if a1 - a0 > 180 else 0
    return f"M{f(c)} {f(c)} L{f(x0)} {f(y0)} A{f(r)} {f(r)} 0 {large} 1 {f(x1)} {f(y1)} Z"


def face():
    c, r = FACE / 2, FACE / 2 - 4
    step = 360 / SEGMENTS
    defs, body = [], []
    for i, colour in enumerate(COLOURS):
        defs.append(radial(f"s{i}", [(0, shade(colour, -0.35), 1), (0.55, colour, 1), (1, shade(colour, 0.25), 1)], c, c, r))
        body.append(f'<path d="{wedge(c, r, i * step, (i + 1) * step)}" fill="url(#s{i})"/>')
    # A soft lighter band near the rim, then the borders between segments.
    defs.append(radial("sheen", [(0, "#FFFFFF", 0), (0.78, "#FFFFFF", 0), (0.93, "#FFFFFF", 0.16), (1, "#FFFFFF", 0)], c, c, r))
    body.append(f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(r)}" fill="url(#sheen)"/>')
    for i in range(SEGMENTS):
        x, y = polar(c, r, i * step)
        body.append(f'<line x1="{f(c)}" y1="{f(c)}" x2="{f(x)}" y2="{f(y)}" stroke="{GOLD_DARK}" stroke-width="12"/>')
        body.append(f'<line x1="{f(c)}" y1="{f(c)}" x2="{f(x)}" y2="{f(y)}" stroke="{GOLD_LIGHT}" stroke-width="5"/>')
    # Darker towards the middle, so the hub sits in a well.
    defs.append(radial("well", [(0, "#000000", 0.35), (0.3, "#000000", 0.12), (0.45, "#000000", 0)], c, c, r))
    body.append(f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(r)}" fill="url(#well)"/>')
    return document(FACE, FACE, "".join(body), "".join(defs))


def rim():
    """The golden ring round the face, with a dark socket for each light."""
    c = RIM / 2
    inner = FACE / 2 - 6
    width = c - inner - 8
    mid = inner + width / 2
    defs = (linear("ring", [(0, GOLD_LIGHT, 1), (0.45, GOLD, 1), (1, GOLD_DARK, 1)], 0, 0, 0, RIM)
            + linear("edge", [(0, "#FFF6D0", 1), (1, "#8A5A14", 1)], 0, 0, 0, RIM))
    body = [
        f'<circle cx="{f(c)}" cy="{f(c + 10)}" r="{f(c - 8)}" fill="none" stroke="#000000" stroke-opacity="0.3" stroke-width="{f(width)}"/>',
        f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(mid)}" fill="none" stroke="url(#ring)" stroke-width="{f(width)}"/>',
        f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 6)}" fill="none" stroke="url(#edge)" stroke-width="6"/>',
        f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(inner + 2)}" fill="none" stroke="{BROWN}" stroke-width="8"/>',
    ]
    for i in range(LIGHTS):
        x, y = polar(c, mid, i * 360 / LIGHTS)
        body.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="17" fill="{BROWN}"/>')
        body.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="12" fill="#7A5316"/>')
    return document(RIM, RIM, "".join(body), defs)


def rim_light_places():
    """Where the lights sit, in the rim picture's own units (for the screen to follow)."""
    c = RIM / 2
    inner = FACE / 2 - 6
    mid = inner + (c - inner - 8) / 2
    return [polar(c, mid, i * 360 / LIGHTS) for i in range(LIGHTS)]


def bulb(s=90):
    c = s / 2
    defs = (radial("halo", [(0, "#FFFBE0", 1), (0.4, "#FFE27A", 0.8), (1, "#FFB938", 0)], c, c, c)
            + radial("core", [(0, "#FFFFFF", 1), (0.55, "#FFF3B0", 1), (1, "#FFC93A", 1)], c - 4, c - 4, 21))
    body = (f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c)}" fill="url(#halo)"/>'
            f'<circle cx="{f(c)}" cy="{f(c)}" r="19" fill="url(#core)" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="2"/>')
    return document(s, s, body, defs)


def hub(s=240):
    c = s / 2
    defs = (radial("cap", [(0, "#FFF6D0", 1), (0.5, GOLD, 1), (1, GOLD_DARK, 1)], c - 20, c - 24, c)
            + linear("gem", [(0, "#FF8A8F", 1), (1, "#B3202E", 1)], 0, c - 50, 0, c + 50))
    body = [
        f'<circle cx="{f(c)}" cy="{f(c + 8)}" r="{f(c - 10)}" fill="#000000" fill-opacity="0.35"/>',
        f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 10)}" fill="url(#cap)" stroke="{GOLD_DARK}" stroke-width="8"/>',
        f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 40)}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="5"/>',
        star(c, c + 4, 54, 24, 5, shade("#B3202E", -0.3)),
        star(c, c, 54, 24, 5, "url(#gem)"),
        f'<ellipse cx="{f(c - 22)}" cy="{f(c - 34)}" rx="26" ry="12" fill="#FFFFFF" fill-opacity="0.55" '
        f'transform="rotate(-25 {f(c - 22)} {f(c - 34)})"/>',
    ]
    return document(s, s, "".join(body), defs)


def pointer(w=180, h=240):
    """A red pointer with a golden rim, its tip at the bottom centre of the picture."""
    cx = w / 2
    defs = (linear("p", [(0, "#FF7A7F", 1), (1, "#B3202E", 1)], 0, 0, 0, h)
            + linear("pr", [(0, GOLD_LIGHT, 1), (1, GOLD_DARK, 1)], 0, 0, 0, h))
    shape = (f"M{f(cx)} {f(h - 6)} L{f(cx - 62)} {f(96)} A72 72 0 1 1 {f(cx + 62)} {f(96)} Z")
    body = [
        f'<path d="{shape}" fill="#000000" fill-opacity="0.3" transform="translate(0 8)"/>',
        f'<path d="{shape}" fill="url(#p)" stroke="url(#pr)" stroke-width="12" stroke-linejoin="round"/>',
        f'<circle cx="{f(cx)}" cy="{f(78)}" r="30" fill="url(#pr)" stroke="{GOLD_DARK}" stroke-width="4"/>',
        f'<ellipse cx="{f(cx - 26)}" cy="{f(52)}" rx="18" ry="9" fill="#FFFFFF" fill-opacity="0.5" '
        f'transform="rotate(-35 {f(cx - 26)} 52)"/>',
    ]
    return document(w, h, "".join(body), defs)


def highlight():
    """A glow over the segment at the top of the face; the screen turns it to each segment."""
    c, r = FACE / 2, FACE / 2 - 4
    step = 360 / SEGMENTS
    defs = radial("h", [(0, "#FFFFFF", 0), (0.25, "#FFFFFF", 0.25), (0.8, "#FFF6C8", 0.75), (1, "#FFFFFF", 0.9)], c, c, r)
    body = (f'<path d="{wedge(c, r, -step / 2, step / 2)}" fill="url(#h)" stroke="#FFFFFF" '
            f'stroke-opacity="0.9" stroke-width="10" stroke-linejoin="round"/>')
    return document(FACE, FACE, body, defs)


def coin(cx, cy, rx, ry, thick):
    """One coin lying flat: its edge, then its face."""
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy + thick)}" rx="{f(rx)}" ry="{f(ry)}" fill="{GOLD_DARK}" stroke="#7A4E12" stroke-width="3"/>'
            f'<rect x="{f(cx - rx)}" y="{f(cy)}" width="{f(2 * rx)}" height="{f(thick)}" fill="{GOLD_DARK}"/>'
            f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="url(#cf)" stroke="#9A6A16" stroke-width="3"/>'
            f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx * 0.68)}" ry="{f(ry * 0.62)}" fill="none" stroke="#C98B16" stroke-width="3"/>')


def upright(cx, cy, r):
    """A coin standing, facing the player."""
    return (f'<circle cx="{f(cx)}" cy="{f(cy + 5)}" r="{f(r)}" fill="#7A4E12"/>'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="url(#cu)" stroke="#9A6A16" stroke-width="3"/>'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.72)}" fill="none" stroke="#C98B16" stroke-width="4"/>'
            + star(cx, cy, r * 0.42, r * 0.18, 5, "#FFF6D0"))


def coins(size):
    """A heap of coins: a few, a stack, or a big pile."""
    w, h = 220, 200
    defs = (linear("cf", [(0, "#FFF3B0", 1), (1, GOLD, 1)], 0, 0, 0, h)
            + linear("cu", [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, GOLD_DARK, 1)], 0, 20, 0, 180))
    body = []
    if size == 1:
        body += [coin(82, 150, 50, 20, 12), upright(128, 104, 54)]
    elif size == 2:
        for k in range(4):
            body.append(coin(70, 168 - k * 16, 48, 19, 12))
        for k in range(3):
            body.append(coin(150, 168 - k * 16, 48, 19, 12))
        body.append(upright(110, 82, 52))
    else:
        heap = (f'<path d="M14 178 C 30 90, 190 90, 206 178 Z" fill="url(#cu)" stroke="#9A6A16" stroke-width="4"/>')
        body.append(heap)
        for x, y in [(50, 160), (90, 150), (132, 152), (170, 162), (70, 128), (112, 120), (150, 130), (108, 96)]:
            body.append(coin(x, y, 30, 12, 7))
        body.append(upright(70, 72, 42))
        body.append(upright(150, 66, 46))
    body.append('<path d="M40 60 l8 -18 l8 18 l18 8 l-18 8 l-8 18 l-8 -18 l-18 -8 Z" fill="#FFFFFF" fill-opacity="0.85"/>')
    return document(w, h, "".join(body), defs)


def backdrop(top, bottom, rays, w=1160, h=1560):
    """The panel behind the wheel: a deep gradient with faint rays from the wheel's centre."""
    cx, cy = w / 2, 720
    defs = (linear("b", [(0, top, 1), (1, bottom, 1)], 0, 0, 0, h)
            + radial("ray", [(0, "#FFFFFF", 0.16), (1, "#FFFFFF", 0)], cx, cy, 900)
            + radial("glow", [(0, rays, 0.55), (0.6, rays, 0.15), (1, rays, 0)], cx, cy, 620))
    body = [rounded(6, 6, w - 12, h - 12, 64, "url(#b)", f'stroke="{GOLD}" stroke-width="10"'),
            rounded(26, 26, w - 52, h - 52, 48, "none", f'stroke="{GOLD_LIGHT}" stroke-opacity="0.35" stroke-width="4"')]
    body.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="620" fill="url(#glow)"/>')
    count = 18
    for i in range(count):
        a0 = 360 * i / count
        p = [(cx, cy), polar_xy(cx, cy, 880, a0), polar_xy(cx, cy, 880, a0 + 360 / count * 0.45)]
        body.append(f'<polygon points="{pts(clip(p, w, h))}" fill="url(#ray)"/>')
    return document(w, h, "".join(body), defs)


def polar_xy(cx, cy, r, deg):
    a = math.radians(deg - 90)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def clip(points, w, h, margin=30):
    """Keeps the rays inside the panel's rounded frame (no clip paths in the rasteriser)."""
    return [(min(max(x, margin), w - margin), min(max(y, margin), h - margin)) for x, y in points]


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {
        "face": face(),
        "rim": rim(),
        "bulb": bulb(),
        "hub": hub(),
        "pointer": pointer(),
        "highlight": highlight(),
        "coins_1": coins(1),
        "coins_2": coins(2),
        "coins_3": coins(3),
        "backdrop_1": backdrop("#4B1F7A", "#1E0B3A", "#FF9BE0"),
        "backdrop_2": backdrop("#123D7A", "#07173A", "#7FD4FF"),
    }
    for name, text in files.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
