#!/usr/bin/env python3
"""Writes the pictures of the splash and the main menu under assets/Menu/.

    python3 tools/art/menu.py            # from the repository root

The logo emblem and its banner, the menu backdrop, the tab bar with its five icons and the
raised plate of the chosen tab, the Play button, the counters of coins and hearts, the plate
of the gifts bar, the fan of tiles on the home panel and the card of a panel still to come.
Texts are drawn by the game over these pictures, so they follow the language. Standard
library only; the output is deterministic.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svg import document, f, linear, pts, radial, shade, specks, star  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "Menu")

GOLD = "#F6C945"
GOLD_LIGHT = "#FFE9A3"
GOLD_DARK = "#B7791F"
NAVY = "#1A2142"
NAVY_LIGHT = "#2E3A66"
INK = "#0D1230"


def rounded(x, y, w, h, r, fill, extra=""):
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" ry="{f(r)}" '
            f'fill="{fill}" {extra}/>')


class Rng:
    """A small deterministic generator, so the pictures never change between runs."""

    def __init__(self, seed):
        self.s = seed * 2654435761 % 2 ** 32 or 1

    def next(self):
        self.s = (1103515245 * self.s + 12345) % 2 ** 31
        return self.s / 2 ** 31

    def between(self, a, b):
        return a + (b - a) * self.next()


# ---- dominoes -------------------------------------------------------------------------

PIP_SPOTS = {
    0: [], 1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
}


def domino(cx, cy, w, top, bottom, angle=0, pip="#1C1C24"):
    """An upright tile centred at (cx, cy), `w` wide and twice as tall, turned by `angle`."""
    h = 2 * w
    x, y = cx - w / 2, cy - h / 2
    r = w * 0.16
    g = [f'<g transform="rotate({f(angle)} {f(cx)} {f(cy)})">',
         rounded(x + w * 0.05, y + w * 0.09, w, h, r, "#000000", 'fill-opacity="0.35"'),
         rounded(x, y, w, h, r, "url(#tileEdge)"),
         rounded(x + w * 0.04, y + w * 0.035, w * 0.92, h - w * 0.09, r * 0.85, "url(#tileFace)"),
         f'<rect x="{f(x + w * 0.14)}" y="{f(cy - w * 0.025)}" width="{f(w * 0.72)}" height="{f(w * 0.05)}" '
         f'rx="{f(w * 0.025)}" fill="#6B5B45"/>',
         f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(w * 0.06)}" fill="{GOLD}" stroke="#7A5A1C" stroke-width="{f(w * 0.012)}"/>']
    step = w * 0.26
    for half, n in ((-1, top), (1, bottom)):
        hy = cy + half * w * 0.5
        for dx, dy in PIP_SPOTS[n]:
            g.append(f'<circle cx="{f(cx + dx * step)}" cy="{f(hy + dy * step)}" r="{f(w * 0.085)}" fill="{pip}"/>')
    g.append(f'<path d="M{f(x + w * 0.12)},{f(y + w * 0.3)} L{f(x + w * 0.12)},{f(y + w * 0.18)} '
             f'C{f(x + w * 0.12)},{f(y + w * 0.1)} {f(x + w * 0.18)},{f(y + w * 0.08)} {f(x + w * 0.3)},{f(y + w * 0.08)} '
             f'L{f(x + w * 0.8)},{f(y + w * 0.08)}" stroke="#FFFFFF" stroke-width="{f(w * 0.03)}" fill="none" '
             f'stroke-linecap="round" opacity="0.9"/>')
    g.append('</g>')
    return "".join(g)


def tile_defs(w):
    return (linear("tileEdge", [(0, "#F4ECD6", 1), (1, "#BFAE88", 1)], 0, 0, 0, 2 * w * 4)
            + linear("tileFace", [(0, "#FFFEF9", 1), (0.6, "#F8F1E1", 1), (1, "#E9DDC0", 1)], 0, 0, 0, 2 * w * 4))


# ---- backdrops ------------------------------------------------------------------------

def backdrop(w=1242, h=2208, seed=5, top="#30408A", mid="#1C2558", bottom="#0B0F2A"):
    """A deep blue stage: a soft light from above, faint tiles drifting and specks of light."""
    rng = Rng(seed)
    defs = linear("bg", [(0, top, 1), (0.45, mid, 1), (1, bottom, 1)], 0, 0, 0, h)
    defs += radial("spot", [(0, "#8FA6FF", 0.45), (0.5, "#5A6FD6", 0.12), (1, "#5A6FD6", 0)], w / 2, h * 0.28, w * 0.85)
    defs += radial("floor", [(0, "#6A4BC4", 0.35), (1, "#6A4BC4", 0)], w / 2, h * 1.02, w * 0.8)
    # Each light only over the rows it reaches: every pixel a shape covers costs a fill.
    spot_end, floor_top = min(h, h * 0.28 + w * 0.85), max(0, h * 1.02 - w * 0.8)
    body = [f'<rect width="{w}" height="{h}" fill="url(#bg)"/>',
            f'<rect width="{w}" height="{f(spot_end)}" fill="url(#spot)"/>',
            f'<rect y="{f(floor_top)}" width="{w}" height="{f(h - floor_top)}" fill="url(#floor)"/>']
    # Faint outlines of tiles, a quiet pattern that reads as dominoes from afar.
    for i in range(16):
        cx, cy = rng.between(0, w), rng.between(0, h)
        s = rng.between(60, 130)
        a = rng.between(-40, 40)
        body.append(f'<g transform="rotate({f(a)} {f(cx)} {f(cy)})">'
                    + rounded(cx - s / 2, cy - s, s, 2 * s, s * 0.18, "none",
                              f'stroke="#9FB2FF" stroke-opacity="0.09" stroke-width="5"')
                    + f'<path d="M{f(cx - s * 0.35)},{f(cy)} L{f(cx + s * 0.35)},{f(cy)}" stroke="#9FB2FF" '
                      f'stroke-opacity="0.09" stroke-width="5" stroke-linecap="round"/>'
                    + f'<circle cx="{f(cx)}" cy="{f(cy - s * 0.5)}" r="{f(s * 0.1)}" fill="#9FB2FF" fill-opacity="0.09"/>'
                    + f'<circle cx="{f(cx)}" cy="{f(cy + s * 0.5)}" r="{f(s * 0.1)}" fill="#9FB2FF" fill-opacity="0.09"/>'
                    + '</g>')
    lights = []
    for i in range(40):
        cx, cy = rng.between(0, w), rng.between(0, h)
        r = rng.between(2, 7)
        lights.append((cx, cy, r, "#FFFFFF", rng.between(0.08, 0.3)))
    body.append(specks(lights, w, columns=2, bands=3))
    return document(w, h, "".join(body), defs)


def rays(size=1400, count=20):
    c = size / 2
    body = []
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = a0 + math.pi / count * 0.8
        p = [(c, c), (c + c * math.cos(a0), c + c * math.sin(a0)), (c + c * math.cos(a1), c + c * math.sin(a1))]
        body.append(f'<polygon points="{pts(p)}" fill="url(#ray)"/>')
    defs = radial("ray", [(0, "#FFF4C2", 0.5), (0.5, "#FFD95A", 0.14), (1, "#FFD95A", 0)], c, c, c)
    return document(size, size, "".join(body), defs)


# ---- logo -----------------------------------------------------------------------------

def ribbon(w=860, h=190, color="#D7263D", rim=GOLD, tail=90):
    """A banner with folded tails; the title is written over its band."""
    defs = linear("rb", [(0, shade(color, 0.3), 1), (0.5, color, 1), (1, shade(color, -0.35), 1)], 0, 0, 0, h)
    defs += linear("rt", [(0, shade(color, -0.3), 1), (1, shade(color, -0.55), 1)], 0, 0, 0, h)
    top, bot = 14, h - 30
    body = ""
    for side in (0, 1):
        if side == 0:
            p = [(0, top + 40), (tail + 30, top + 40), (tail + 30, bot + 26), (0, bot + 26), (tail * 0.45, (top + bot) / 2 + 33)]
        else:
            p = [(w, top + 40), (w - tail - 30, top + 40), (w - tail - 30, bot + 26), (w, bot + 26), (w - tail * 0.45, (top + bot) / 2 + 33)]
        body += f'<polygon points="{pts(p)}" fill="url(#rt)" stroke="{shade(rim, -0.3)}" stroke-width="4"/>'
    # The fold where each tail meets the band.
    for x0, x1 in ((tail, tail + 30), (w - tail, w - tail - 30)):
        body += f'<polygon points="{pts([(x0, bot), (x1, bot), (x1, bot + 26)])}" fill="{shade(color, -0.7)}"/>'
    body += rounded(tail, top + 8, w - 2 * tail, bot - top, 18, "#000000", 'fill-opacity="0.35"')
    body += rounded(tail, top, w - 2 * tail, bot - top, 18, "url(#rb)", f'stroke="{rim}" stroke-width="6"')
    body += rounded(tail + 16, top + 14, w - 2 * tail - 32, (bot - top) * 0.3, 10, "#FFFFFF", 'fill-opacity="0.22"')
    body += rounded(tail + 12, top + 12, w - 2 * tail - 24, bot - top - 24, 12, "none",
                    f'stroke="{rim}" stroke-opacity="0.55" stroke-width="2.5" stroke-dasharray="10 8"')
    return document(w, h, body, defs)


def logo(w=900, h=620):
    """Two tiles crossed over a golden medallion, crowned with stars; the banner goes below."""
    cx, cy = w / 2, h * 0.56
    defs = tile_defs(120)
    defs += radial("halo", [(0, "#FFF2B8", 0.85), (0.45, "#FFD34D", 0.35), (1, "#FFD34D", 0)], cx, cy, h - cy)
    defs += linear("medal", [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, GOLD_DARK, 1)], 0, cy - 200, 0, cy + 200)
    defs += linear("medalIn", [(0, "#3E4FA0", 1), (1, "#18205A", 1)], 0, cy - 170, 0, cy + 170)
    body = [f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(w * 0.5)}" ry="{f(h - cy)}" fill="url(#halo)"/>',
            f'<circle cx="{f(cx)}" cy="{f(cy + 10)}" r="200" fill="#000000" fill-opacity="0.3"/>',
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="200" fill="url(#medal)"/>',
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="172" fill="url(#medalIn)"/>',
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="184" fill="none" stroke="#7A4E12" stroke-opacity="0.6" stroke-width="3"/>']
    # A ring of small studs on the medallion.
    for i in range(24):
        a = 2 * math.pi * i / 24
        body.append(f'<circle cx="{f(cx + 186 * math.cos(a))}" cy="{f(cy + 186 * math.sin(a))}" r="5" fill="#FFF6D0"/>')
    body.append(domino(cx - 70, cy + 8, 120, 6, 6, -16))
    body.append(domino(cx + 70, cy + 8, 120, 5, 3, 16))
    # Stars over the crown of the medallion.
    for dx, dy, r in ((-120, -215, 26), (0, -245, 38), (120, -215, 26)):
        body.append(star(cx + dx, cy + dy + 4, r, r * 0.45, 5, "#000000", extra=' fill-opacity="0.3"'))
        body.append(star(cx + dx, cy + dy, r, r * 0.45, 5, GOLD, extra=f' stroke="{GOLD_DARK}" stroke-width="3"'))
    return document(w, h, "".join(body), defs)


def tiles_fan(w=760, h=460):
    """Three tiles fanned out, the home panel's centrepiece."""
    defs = tile_defs(150)
    defs += radial("glow", [(0, "#FFE9A3", 0.5), (1, "#FFE9A3", 0)], w / 2, h * 0.55, w * 0.5)
    body = [f'<ellipse cx="{f(w / 2)}" cy="{f(h * 0.55)}" rx="{f(w * 0.5)}" ry="{f(h * 0.45)}" fill="url(#glow)"/>',
            domino(w / 2 - 190, h / 2 + 30, 140, 4, 1, -24),
            domino(w / 2 + 190, h / 2 + 30, 140, 2, 5, 24),
            domino(w / 2, h / 2 - 5, 150, 6, 4, 0)]
    return document(w, h, "".join(body), defs)


# ---- buttons, counters, plates --------------------------------------------------------

def play_button(w=700, h=240):
    defs = linear("rim", [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, GOLD_DARK, 1)], 0, 0, 0, h)
    defs += linear("face", [(0, "#7CF29A", 1), (0.5, "#35C45C", 1), (1, "#168A3A", 1)], 0, 14, 0, h - 30)
    r = (h - 24) / 2
    body = [rounded(6, 20, w - 12, h - 22, r, "#000000", 'fill-opacity="0.4"'),
            rounded(0, 0, w, h - 16, r + 6, "url(#rim)"),
            rounded(12, 11, w - 24, h - 38, r - 4, "url(#face)"),
            rounded(40, 20, w - 80, (h - 38) * 0.34, (h - 38) * 0.17, "#FFFFFF", 'fill-opacity="0.32"'),
            rounded(12, 11, w - 24, h - 38, r - 4, "none", 'stroke="#0E5E26" stroke-opacity="0.5" stroke-width="3"')]
    return document(w, h, "".join(body), defs)


def counter_pill(w=320, h=96):
    defs = linear("p", [(0, "#0E1433", 0.92), (1, "#05081C", 0.92)], 0, 0, 0, h)
    body = rounded(1.5, 1.5, w - 3, h - 3, h / 2 - 1.5, "url(#p)", f'stroke="{GOLD}" stroke-opacity="0.75" stroke-width="3"')
    body += rounded(h * 0.5, 8, w - h, h * 0.28, h * 0.14, "#FFFFFF", 'fill-opacity="0.08"')
    return document(w, h, body, defs)


def coin(s=120):
    c = s / 2
    defs = linear("c", [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, GOLD_DARK, 1)], 0, 0, 0, s)
    defs += linear("ci", [(0, "#E8A924", 1), (1, "#FFE08A", 1)], 0, 20, 0, s - 20)
    body = [f'<circle cx="{f(c)}" cy="{f(c + 4)}" r="{f(c - 6)}" fill="#7A4E12"/>',
            f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 6)}" fill="url(#c)"/>',
            f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 20)}" fill="url(#ci)" stroke="#B7791F" stroke-width="3"/>',
            star(c, c + 2, c * 0.42, c * 0.19, 5, "#B7791F"),
            star(c, c, c * 0.42, c * 0.19, 5, "#FFF6D0"),
            f'<path d="M{f(c - 30)},{f(c - 36)} A{f(c - 14)},{f(c - 14)} 0 0 1 {f(c + 24)},{f(c - 40)}" stroke="#FFFFFF" '
            f'stroke-opacity="0.7" stroke-width="6" fill="none" stroke-linecap="round"/>']
    return document(s, s, "".join(body), defs)


def plate(w, h, r, top="#2E3A66", bottom="#151B3C", rim="#6D7CC9", rim_alpha=0.7, alpha=0.92):
    defs = linear("p", [(0, top, alpha), (1, bottom, alpha)], 0, 0, 0, h)
    body = [rounded(0, 6, w, h - 6, r, "#000000", 'fill-opacity="0.35"'),
            rounded(0, 0, w, h - 6, r, "url(#p)", f'stroke="{rim}" stroke-opacity="{f(rim_alpha)}" stroke-width="4"'),
            rounded(14, 10, w - 28, (h - 6) * 0.3, r * 0.6, "#FFFFFF", 'fill-opacity="0.07"')]
    return document(w, h, "".join(body), defs)


def name_plate(w=340, h=84):
    return plate(w, h, h / 2, top="#0E1433", bottom="#05081C", rim=GOLD, rim_alpha=0.6, alpha=0.85)


def card(w=980, h=1320):
    """The card of a panel still to come: a framed plate with a lit header."""
    defs = linear("c", [(0, "#34437A", 1), (1, "#161D40", 1)], 0, 0, 0, h)
    defs += linear("rim", [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, GOLD_DARK, 1)], 0, 0, 0, h)
    defs += radial("lit", [(0, "#9FB2FF", 0.4), (1, "#9FB2FF", 0)], w / 2, h * 0.3, w * 0.55)
    body = [rounded(0, 14, w, h - 14, 76, "#000000", 'fill-opacity="0.4"'),
            rounded(0, 0, w, h - 14, 76, "url(#rim)"),
            rounded(10, 10, w - 20, h - 34, 68, "url(#c)"),
            rounded(10, 10, w - 20, h - 34, 68, "url(#lit)"),
            rounded(10, 10, w - 20, 210, 68, "#FFFFFF", 'fill-opacity="0.06"'),
            rounded(44, 44, w - 88, h - 102, 48, "none", 'stroke="#7E8CD6" stroke-opacity="0.5" stroke-width="4"')]
    for x, y in ((44, 44), (w - 44, 44), (44, h - 58), (w - 44, h - 58)):
        body.append(star(x, y, 22, 9, 4, GOLD, rotation_deg=0))
    return document(w, h, "".join(body), defs)


def clock_badge(s=170):
    """A small gold clock: the card's sign of something on its way."""
    c = s / 2
    defs = linear("r", [(0, GOLD_LIGHT, 1), (1, GOLD_DARK, 1)], 0, 0, 0, s)
    body = [f'<circle cx="{f(c)}" cy="{f(c + 5)}" r="{f(c - 6)}" fill="#000000" fill-opacity="0.35"/>',
            f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 6)}" fill="url(#r)"/>',
            f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 20)}" fill="#FFF8E6"/>']
    for i in range(12):
        a = 2 * math.pi * i / 12
        r0, r1 = c - 30, c - (40 if i % 3 == 0 else 34)
        body.append(f'<path d="M{f(c + r0 * math.cos(a))},{f(c + r0 * math.sin(a))} L{f(c + r1 * math.cos(a))},{f(c + r1 * math.sin(a))}" '
                    f'stroke="#5A4520" stroke-width="{5 if i % 3 == 0 else 3}" stroke-linecap="round"/>')
    body.append(f'<path d="M{f(c)},{f(c)} L{f(c)},{f(c - 42)}" stroke="#1A2142" stroke-width="9" stroke-linecap="round"/>')
    body.append(f'<path d="M{f(c)},{f(c)} L{f(c + 30)},{f(c + 14)}" stroke="#1A2142" stroke-width="9" stroke-linecap="round"/>')
    body.append(f'<circle cx="{f(c)}" cy="{f(c)}" r="9" fill="#D7263D"/>')
    return document(s, s, "".join(body), defs)


# ---- tab bar --------------------------------------------------------------------------

def tab_bar(w=1242, h=250):
    defs = linear("b", [(0, "#222C5C", 0.98), (1, "#080B20", 0.98)], 0, 0, 0, h)
    body = [f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#b)"/>',
            f'<rect x="0" y="0" width="{w}" height="6" fill="{GOLD}"/>',
            f'<rect x="0" y="6" width="{w}" height="3" fill="#000000" fill-opacity="0.4"/>']
    for i in range(1, 5):
        x = w * i / 5
        body.append(f'<rect x="{f(x - 1.5)}" y="40" width="3" height="{h - 80}" rx="1.5" fill="#FFFFFF" fill-opacity="0.08"/>')
    return document(w, h, "".join(body), defs)


def tab_selected(w=248, h=270):
    """The raised plate under the chosen tab; it stands above the bar."""
    defs = linear("s", [(0, "#5B74E8", 1), (1, "#2A3990", 1)], 0, 0, 0, h)
    defs += radial("g", [(0, "#FFE9A3", 0.55), (1, "#FFE9A3", 0)], w / 2, h * 0.4, w * 0.6)
    body = [rounded(4, 8, w - 8, h - 4, 40, "#000000", 'fill-opacity="0.35"'),
            rounded(4, 0, w - 8, h - 8, 40, "url(#s)", f'stroke="{GOLD}" stroke-width="5"'),
            rounded(4, 0, w - 8, h - 8, 40, "url(#g)"),
            rounded(20, 12, w - 40, 50, 24, "#FFFFFF", 'fill-opacity="0.18"')]
    return document(w, h, "".join(body), defs)


def icon_home(s=160):
    defs = linear("roof", [(0, "#FF7A6B", 1), (1, "#C4302B", 1)], 0, 20, 0, 90)
    defs += linear("wall", [(0, "#FFF4D6", 1), (1, "#E3CF9E", 1)], 0, 70, 0, 140)
    body = [f'<polygon points="{pts([(80, 22), (146, 80), (14, 80)])}" fill="#000000" fill-opacity="0.3" transform="translate(0,5)"/>',
            rounded(34, 70, 92, 70, 8, "url(#wall)", 'stroke="#8A6A2A" stroke-width="4"'),
            rounded(66, 96, 28, 44, 6, "#6B3E1E"),
            rounded(40, 82, 20, 18, 3, "#6FB6FF", 'stroke="#8A6A2A" stroke-width="3"'),
            rounded(100, 82, 20, 18, 3, "#6FB6FF", 'stroke="#8A6A2A" stroke-width="3"'),
            rounded(104, 28, 16, 34, 3, "#8A5A3A"),
            f'<polygon points="{pts([(80, 18), (148, 80), (12, 80)])}" fill="url(#roof)" stroke="#7E1F2E" stroke-width="5" stroke-linejoin="round"/>',
            f'<path d="M36,66 L80,28" stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="5" stroke-linecap="round"/>']
    return document(s, s, "".join(body), defs)


def icon_arenas(s=160):
    """A stadium with a flag: the arenas."""
    defs = linear("st", [(0, "#8FD6FF", 1), (1, "#2E7BD6", 1)], 0, 50, 0, 140)
    defs += linear("fl", [(0, GOLD_LIGHT, 1), (1, GOLD_DARK, 1)], 0, 10, 0, 50)
    body = [f'<ellipse cx="80" cy="122" rx="68" ry="22" fill="#000000" fill-opacity="0.3"/>',
            f'<path d="M14,70 L14,110 C14,128 146,128 146,110 L146,70 Z" fill="url(#st)" stroke="#133E7A" stroke-width="5"/>',
            f'<ellipse cx="80" cy="70" rx="66" ry="22" fill="#4FA3E8" stroke="#133E7A" stroke-width="5"/>',
            f'<ellipse cx="80" cy="70" rx="48" ry="13" fill="#3BB273" stroke="#1E6B3E" stroke-width="3"/>',
            f'<path d="M32,94 L32,112 M56,98 L56,118 M80,100 L80,120 M104,98 L104,118 M128,94 L128,112" stroke="#133E7A" stroke-opacity="0.6" stroke-width="4" stroke-linecap="round"/>',
            f'<path d="M80,68 L80,16" stroke="#5A4520" stroke-width="5" stroke-linecap="round"/>',
            f'<path d="M82,16 L118,26 L82,38 Z" fill="url(#fl)" stroke="#8A5A1A" stroke-width="3" stroke-linejoin="round"/>']
    return document(s, s, "".join(body), defs)


def icon_themes(s=160):
    """A painter's palette with a tile on it: table themes."""
    defs = linear("pal", [(0, "#E8C48A", 1), (1, "#B8864A", 1)], 0, 20, 0, 140)
    defs += tile_defs(40)
    body = [f'<path d="M80,22 C 130,22 150,58 146,86 C 142,110 118,104 110,116 C 102,130 118,142 96,144 C 44,148 14,116 14,82 C 14,48 42,22 80,22 Z" '
            'fill="#000000" fill-opacity="0.3" transform="translate(0,5)"/>',
            f'<path d="M80,22 C 130,22 150,58 146,86 C 142,110 118,104 110,116 C 102,130 118,142 96,144 C 44,148 14,116 14,82 C 14,48 42,22 80,22 Z" '
            'fill="url(#pal)" stroke="#6B4A1E" stroke-width="5"/>',
            '<circle cx="46" cy="62" r="12" fill="#D7263D" stroke="#6B1020" stroke-width="3"/>',
            '<circle cx="78" cy="46" r="12" fill="#F6C945" stroke="#8A5A1A" stroke-width="3"/>',
            '<circle cx="112" cy="58" r="12" fill="#3BB273" stroke="#1E6B3E" stroke-width="3"/>',
            '<circle cx="42" cy="98" r="12" fill="#2E7BD6" stroke="#133E7A" stroke-width="3"/>',
            '<circle cx="78" cy="124" r="9" fill="#6B4A1E" fill-opacity="0.35"/>',
            domino(96, 94, 30, 2, 5, 28)]
    return document(s, s, "".join(body), defs)


def icon_leaderboard(s=160):
    """A podium of three with a crown over the first."""
    defs = linear("g1", [(0, GOLD_LIGHT, 1), (1, GOLD_DARK, 1)], 0, 50, 0, 140)
    defs += linear("g2", [(0, "#E6ECF5", 1), (1, "#8C99AD", 1)], 0, 70, 0, 140)
    defs += linear("g3", [(0, "#F2B27A", 1), (1, "#A1602A", 1)], 0, 90, 0, 140)
    body = [rounded(12, 136, 136, 10, 5, "#000000", 'fill-opacity="0.3"'),
            rounded(56, 58, 48, 82, 6, "url(#g1)", 'stroke="#7A4E12" stroke-width="4"'),
            rounded(12, 82, 46, 58, 6, "url(#g2)", 'stroke="#4A5568" stroke-width="4"'),
            rounded(102, 100, 46, 40, 6, "url(#g3)", 'stroke="#6B3A14" stroke-width="4"'),
            '<circle cx="80" cy="86" r="10" fill="#FFF6D0" fill-opacity="0.8"/>',
            f'<polygon points="{pts([(56, 44), (62, 16), (72, 32), (80, 10), (88, 32), (98, 16), (104, 44)])}" '
            f'fill="{GOLD}" stroke="#8A5A1A" stroke-width="4" stroke-linejoin="round"/>',
            '<circle cx="80" cy="34" r="5" fill="#D7263D"/>']
    return document(s, s, "".join(body), defs)


def icon_gifts(s=160):
    """A gift box with a bow and a small lucky wheel behind it: daily gifts and the wheel."""
    defs = linear("box", [(0, "#B07CFF", 1), (1, "#5B2DB8", 1)], 0, 70, 0, 146)
    defs += linear("lid", [(0, "#C9A2FF", 1), (1, "#7A4AD6", 1)], 0, 56, 0, 80)
    body = []
    # The wheel: coloured wedges and a gold rim.
    wc, wr = 112, 40
    colours = ["#D7263D", GOLD, "#3BB273", "#2E7BD6", "#FF8A3D", "#F6C945"]
    for i in range(6):
        a0 = 2 * math.pi * i / 6 - math.pi / 2
        a1 = a0 + 2 * math.pi / 6
        p = [(wc, 44), (wc + wr * math.cos(a0), 44 + wr * math.sin(a0)), (wc + wr * math.cos((a0 + a1) / 2), 44 + wr * math.sin((a0 + a1) / 2)),
             (wc + wr * math.cos(a1), 44 + wr * math.sin(a1))]
        body.append(f'<polygon points="{pts(p)}" fill="{colours[i]}"/>')
    body.append(f'<circle cx="{wc}" cy="44" r="{wr}" fill="none" stroke="{GOLD_DARK}" stroke-width="6"/>')
    body.append(f'<circle cx="{wc}" cy="44" r="7" fill="#FFF6D0" stroke="{GOLD_DARK}" stroke-width="3"/>')
    body += [rounded(16, 82, 110, 66, 8, "#000000", 'fill-opacity="0.3"'),
             rounded(20, 78, 102, 66, 8, "url(#box)", 'stroke="#3A1480" stroke-width="4"'),
             rounded(12, 60, 118, 26, 8, "url(#lid)", 'stroke="#3A1480" stroke-width="4"'),
             f'<rect x="62" y="60" width="18" height="84" fill="{GOLD}" stroke="#8A5A1A" stroke-width="3"/>',
             f'<path d="M71,60 C 50,30 28,46 46,60 Z" fill="{GOLD}" stroke="#8A5A1A" stroke-width="3"/>',
             f'<path d="M71,60 C 92,30 114,46 96,60 Z" fill="{GOLD}" stroke="#8A5A1A" stroke-width="3"/>',
             rounded(26, 84, 30, 10, 5, "#FFFFFF", 'fill-opacity="0.35"')]
    return document(s, s, "".join(body), defs)


def loading_track(w=620, h=44):
    return document(w, h, rounded(1.5, 1.5, w - 3, h - 3, h / 2 - 1.5, "#05081C",
                                  f'fill-opacity="0.75" stroke="{GOLD}" stroke-opacity="0.7" stroke-width="3"'))


def loading_fill(w=600, h=28):
    defs = linear("l", [(0, GOLD_LIGHT, 1), (1, GOLD_DARK, 1)], 0, 0, 0, h)
    return document(w, h, rounded(0, 0, w, h, h / 2, "url(#l)") + rounded(10, 4, w - 20, h * 0.3, h * 0.15, "#FFFFFF", 'fill-opacity="0.4"'), defs)


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {
        "background": backdrop(),
        "splash_background": backdrop(seed=9, top="#3A2F8A", mid="#1E2160", bottom="#090B26"),
        "rays": rays(),
        "logo": logo(),
        "logo_ribbon": ribbon(),
        "card_ribbon": ribbon(w=700, h=150, color="#2E7BD6", tail=70),
        "tiles_fan": tiles_fan(),
        "play_button": play_button(),
        "counter_pill": counter_pill(),
        "coin": coin(),
        "name_plate": name_plate(),
        "gifts_plate": plate(1060, 230, 60),
        "coming_soon_card": card(),
        "clock": clock_badge(),
        "tab_bar": tab_bar(),
        "tab_selected": tab_selected(),
        "icon_home": icon_home(),
        "icon_arenas": icon_arenas(),
        "icon_themes": icon_themes(),
        "icon_leaderboard": icon_leaderboard(),
        "icon_gifts": icon_gifts(),
        "loading_track": loading_track(),
        "loading_fill": loading_fill(),
    }
    for name, text in files.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
