#!/usr/bin/env python3
"""Writes the arenas: their pictures and the two arena lists.

    python3 tools/art/arenas.py            # from the repository root

Each arena gets a large portrait picture (the main menu's background and its row in the
arena list), a grey one for while it is locked, and a small framed thumbnail. Also the menu's
default background, and assets/arenasData.json (every arena, in order) and
assets/unlockedArenas.json (the arenas open on a new account). Standard library only; the
output is deterministic.
"""

import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svg import Rng, document, f, hex_to_rgb, linear, mix, pts, radial, rgb_to_hex, shade  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets")

# The large pictures are drawn at two thirds of the screen and shown at full size.
W, H = 828, 1472
HORIZON = 820


# ---- pieces of a landscape ----

def sky(top, middle, bottom, horizon=HORIZON):
    defs = linear("sky", [(0, top, 1), (0.55, middle, 1), (1, bottom, 1)], 0, 0, 0, horizon)
    return f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#sky)"/>', defs


def stars(seed, count=90, bottom=HORIZON - 160, color="#FFFFFF"):
    rng = Rng(seed)
    out = []
    for _ in range(count):
        x, y = rng.uniform(0, W), rng.uniform(0, bottom)
        r = rng.uniform(0.8, 2.6)
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{color}" fill-opacity="{f(rng.uniform(0.35, 0.95))}"/>')
    return "".join(out)


def glow_disc(cx, cy, r, core, halo, id_):
    defs = radial(id_, [(0, halo, 0.55), (0.45, halo, 0.18), (1, halo, 0)], cx, cy, r * 4.2)
    body = (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 4.2)}" fill="url(#{id_})"/>'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{core}"/>')
    return body, defs


def moon(cx, cy, r, sky_color):
    body, defs = glow_disc(cx, cy, r, "#FFF6D8", "#FFF2C0", "moonglow")
    body += f'<circle cx="{f(cx + r * 0.42)}" cy="{f(cy - r * 0.18)}" r="{f(r * 0.86)}" fill="{sky_color}"/>'
    return body, defs


def clouds(seed, y0, y1, color, opacity=0.35, count=5):
    rng = Rng(seed)
    out = []
    for _ in range(count):
        cx, cy = rng.uniform(-60, W + 60), rng.uniform(y0, y1)
        w = rng.uniform(140, 260)
        for k in range(4):
            out.append(f'<ellipse cx="{f(cx + (k - 1.5) * w * 0.28)}" cy="{f(cy - (k % 2) * 14)}" rx="{f(w * 0.32)}" '
                       f'ry="{f(w * 0.13)}" fill="{color}" fill-opacity="{f(opacity)}"/>')
    return "".join(out)


def ridge(y, amplitude, seed, fill, waves=3, bottom=H):
    rng = Rng(seed)
    phases = [rng.uniform(0, 6.28) for _ in range(waves)]
    points = [(0, bottom)]
    for i in range(0, 61):
        x = W * i / 60
        v = sum(math.sin(x / W * math.pi * (k + 1.3) * 1.7 + phases[k]) / (k + 1) for k in range(waves))
        points.append((x, y - v * amplitude))
    points.append((W, bottom))
    return f'<polygon points="{pts(points)}" fill="{fill}"/>'


def peaks(y, heights, fill, snow=None):
    """Jagged mountains: (x, height) pairs along a base line."""
    points = [(0, H), (0, y)]
    for x, h in heights:
        points.append((x, y - h))
    points += [(W, y), (W, H)]
    body = f'<polygon points="{pts(points)}" fill="{fill}"/>'
    if snow:
        for x, h in heights:
            if h > 180:
                t = 0.22
                body += (f'<polygon points="{pts([(x, y - h), (x - h * t * 0.9, y - h * (1 - t)), (x - h * 0.05, y - h * (1 - t * 0.7)), (x + h * t * 0.8, y - h * (1 - t))])}" '
                         f'fill="{snow}"/>')
    return body


def dune(y, lift, fill, light):
    d = (f"M0 {f(y)} C {f(W * 0.25)} {f(y - lift)}, {f(W * 0.55)} {f(y - lift * 0.2)}, {f(W)} {f(y - lift * 0.7)} "
         f"L{W} {H} L0 {H} Z")
    crest = f"M0 {f(y)} C {f(W * 0.25)} {f(y - lift)}, {f(W * 0.55)} {f(y - lift * 0.2)}, {f(W)} {f(y - lift * 0.7)}"
    return (f'<path d="{d}" fill="{fill}"/>'
            f'<path d="{crest}" fill="none" stroke="{light}" stroke-width="5" stroke-opacity="0.5"/>')


def water(y, top, bottom, seed, sparkle="#FFFFFF", bottom_y=H):
    defs = linear("water", [(0, top, 1), (1, bottom, 1)], 0, y, 0, bottom_y)
    body = f'<rect x="0" y="{f(y)}" width="{W}" height="{f(bottom_y - y)}" fill="url(#water)"/>'
    rng = Rng(seed)
    for _ in range(46):
        x = rng.uniform(0, W)
        yy = rng.uniform(y + 8, bottom_y - 10)
        w = rng.uniform(16, 70) * (0.5 + (yy - y) / (bottom_y - y))
        body += (f'<rect x="{f(x)}" y="{f(yy)}" width="{f(w)}" height="3" rx="1.5" fill="{sparkle}" '
                 f'fill-opacity="{f(rng.uniform(0.12, 0.35))}"/>')
    return body, defs


def reflection(cx, y, w, h, color, id_):
    defs = linear(id_, [(0, color, 0.55), (1, color, 0)], 0, y, 0, y + h)
    return (f'<rect x="{f(cx - w / 2)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="url(#{id_})"/>', defs)


def dome(cx, base, r, fill, drum=None, finial="#E8C25A"):
    body = ""
    if drum:
        body += f'<rect x="{f(cx - r)}" y="{f(base - r * 0.5)}" width="{f(2 * r)}" height="{f(r * 0.5)}" fill="{drum}"/>'
        base -= r * 0.5
    body += (f'<path d="M{f(cx - r)} {f(base)} C {f(cx - r)} {f(base - r * 1.1)}, {f(cx - r * 0.2)} {f(base - r * 1.25)}, '
             f'{f(cx)} {f(base - r * 1.55)} C {f(cx + r * 0.2)} {f(base - r * 1.25)}, {f(cx + r)} {f(base - r * 1.1)}, '
             f'{f(cx + r)} {f(base)} Z" fill="{fill}"/>')
    body += f'<rect x="{f(cx - 2.5)}" y="{f(base - r * 1.55 - 30)}" width="5" height="32" fill="{finial}"/>'
    body += f'<circle cx="{f(cx)}" cy="{f(base - r * 1.55 - 32)}" r="6" fill="{finial}"/>'
    return body


def minaret(cx, base, height, width, fill, cap, light=None):
    body = f'<rect x="{f(cx - width / 2)}" y="{f(base - height)}" width="{f(width)}" height="{f(height)}" fill="{fill}"/>'
    body += f'<rect x="{f(cx - width * 0.8)}" y="{f(base - height * 0.72)}" width="{f(width * 1.6)}" height="10" fill="{cap}"/>'
    body += f'<rect x="{f(cx - width * 0.8)}" y="{f(base - height - 4)}" width="{f(width * 1.6)}" height="10" fill="{cap}"/>'
    body += (f'<polygon points="{pts([(cx - width * 0.55, base - height - 4), (cx, base - height - width * 2.4), (cx + width * 0.55, base - height - 4)])}" '
             f'fill="{cap}"/>')
    if light:
        body += f'<rect x="{f(cx - 4)}" y="{f(base - height * 0.6)}" width="8" height="18" rx="4" fill="{light}"/>'
    return body


def houses(seed, y, fill_a, fill_b, window, count=9, min_h=90, max_h=220, lit=0.5, x0=-20, x1=W + 20):
    rng = Rng(seed)
    out = []
    x = x0
    while x < x1:
        w = rng.uniform(70, 140)
        h = rng.uniform(min_h, max_h)
        fill = fill_a if rng.next() < 0.5 else fill_b
        out.append(f'<rect x="{f(x)}" y="{f(y - h)}" width="{f(w + 2)}" height="{f(h + H - y)}" fill="{fill}"/>')
        cols, rows = max(1, int(w // 34)), max(1, int(h // 46))
        for c in range(cols):
            for r in range(rows):
                if rng.next() < lit:
                    wx = x + 12 + c * (w - 24) / cols
                    wy = y - h + 16 + r * 44
                    out.append(f'<rect x="{f(wx)}" y="{f(wy)}" width="14" height="20" rx="6" fill="{window}" '
                               f'fill-opacity="{f(rng.uniform(0.6, 1))}"/>')
        x += w
    return "".join(out)


def palm(x, base, height, lean, trunk, leaf):
    tx, ty = x + lean, base - height
    body = (f'<path d="M{f(x)} {f(base)} Q {f(x + lean * 0.2)} {f(base - height * 0.5)}, {f(tx)} {f(ty)}" fill="none" '
            f'stroke="{trunk}" stroke-width="16" stroke-linecap="round"/>')
    for k in range(7):
        a = math.radians(-170 + k * 27)
        lx, ly = tx + math.cos(a) * 120, ty + math.sin(a) * 60 + 40
        cx, cy = tx + math.cos(a) * 60, ty + math.sin(a) * 50 - 30
        body += (f'<path d="M{f(tx)} {f(ty)} Q {f(cx)} {f(cy)}, {f(lx)} {f(ly)} Q {f(cx)} {f(cy + 22)}, {f(tx)} {f(ty)} Z" '
                 f'fill="{leaf}"/>')
    return body


def lantern(x, y, color, id_, r=16):
    defs = radial(id_, [(0, color, 0.6), (1, color, 0)], x, y + r, r * 4)
    body = (f'<path d="M{f(x)} 0 L{f(x)} {f(y - r)}" stroke="#2A1A10" stroke-width="2"/>'
            f'<circle cx="{f(x)}" cy="{f(y + r)}" r="{f(r * 4)}" fill="url(#{id_})"/>'
            f'<rect x="{f(x - r * 0.7)}" y="{f(y - r)}" width="{f(r * 1.4)}" height="{f(r * 2.4)}" rx="{f(r * 0.6)}" fill="{color}"/>'
            f'<rect x="{f(x - r * 0.8)}" y="{f(y - r - 6)}" width="{f(r * 1.6)}" height="8" rx="3" fill="#6B4A1E"/>')
    return body, defs


def boat(x, y, size, hull, sail):
    s = size
    body = (f'<path d="M{f(x - s)} {f(y)} L{f(x + s)} {f(y)} L{f(x + s * 0.7)} {f(y + s * 0.32)} L{f(x - s * 0.75)} {f(y + s * 0.32)} Z" fill="{hull}"/>'
            f'<rect x="{f(x - 2)}" y="{f(y - s * 1.5)}" width="4" height="{f(s * 1.5)}" fill="{hull}"/>'
            f'<polygon points="{pts([(x + 3, y - s * 1.45), (x + 3, y - s * 0.12), (x + s * 0.85, y - s * 0.12)])}" fill="{sail}"/>'
            f'<polygon points="{pts([(x - 3, y - s * 1.2), (x - 3, y - s * 0.12), (x - s * 0.6, y - s * 0.12)])}" fill="{sail}" fill-opacity="0.85"/>')
    return body


def pyramid(cx, base, half, height, light, dark):
    return (f'<polygon points="{pts([(cx - half, base), (cx, base - height), (cx, base)])}" fill="{light}"/>'
            f'<polygon points="{pts([(cx, base), (cx, base - height), (cx + half, base)])}" fill="{dark}"/>')


def arch_row(y, count, height, fill, inner):
    out = [f'<rect x="0" y="{f(y - height)}" width="{W}" height="{f(H - y + height)}" fill="{fill}"/>']
    step = W / count
    for i in range(count):
        cx = step * (i + 0.5)
        w = step * 0.62
        top = y - height + 40
        out.append(f'<path d="M{f(cx - w / 2)} {f(y)} L{f(cx - w / 2)} {f(top + w / 2)} Q {f(cx - w / 2)} {f(top)}, {f(cx)} {f(top - w * 0.25)} '
                   f'Q {f(cx + w / 2)} {f(top)}, {f(cx + w / 2)} {f(top + w / 2)} L{f(cx + w / 2)} {f(y)} Z" fill="{inner}"/>')
    return "".join(out)


def awning(x, y, w, colors):
    out = []
    stripes = 6
    for i in range(stripes):
        sx = x + w * i / stripes
        out.append(f'<rect x="{f(sx)}" y="{f(y)}" width="{f(w / stripes + 1)}" height="60" fill="{colors[i % 2]}"/>')
    # scalloped hem
    for i in range(stripes):
        sx = x + w * (i + 0.5) / stripes
        out.append(f'<circle cx="{f(sx)}" cy="{f(y + 60)}" r="{f(w / stripes / 2)}" fill="{colors[i % 2]}"/>')
    return "".join(out)


def floor_tiles(y, a, b, id_):
    defs = linear(id_, [(0, a, 1), (1, b, 1)], 0, y, 0, H)
    body = f'<rect x="0" y="{f(y)}" width="{W}" height="{f(H - y)}" fill="url(#{id_})"/>'
    # lines fanning from the vanishing point give the floor its depth
    for i in range(-8, 9):
        body += (f'<path d="M{f(W / 2 + i * 30)} {f(y)} L{f(W / 2 + i * 190)} {H}" stroke="#000000" stroke-opacity="0.12" '
                 'stroke-width="3"/>')
    for k in range(1, 8):
        yy = y + (H - y) * (k / 8) ** 1.6
        body += f'<path d="M0 {f(yy)} L{W} {f(yy)}" stroke="#000000" stroke-opacity="0.12" stroke-width="3"/>'
    return body, defs


def vignette():
    defs = radial("vig", [(0, "#000000", 0), (0.62, "#000000", 0.08), (1, "#000000", 0.55)], W / 2, H * 0.45, H * 0.72)
    shade_bottom = linear("foot", [(0, "#000000", 0), (1, "#000000", 0.45)], 0, H * 0.7, 0, H)
    body = (f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#vig)"/>'
            f'<rect x="0" y="{f(H * 0.7)}" width="{W}" height="{f(H * 0.3)}" fill="url(#foot)"/>')
    return body, defs + shade_bottom


def compose(*parts):
    body, defs = "", ""
    for p in parts:
        if isinstance(p, tuple):
            body += p[0]
            defs += p[1]
        else:
            body += p
    v = vignette()
    return document(W, H, body + v[0], defs + v[1])


# ---- the arenas ----

def cafe():
    lanterns = [lantern(x, y, c, f"lan{i}") for i, (x, y, c) in enumerate(
        [(120, 560, "#FFB347"), (300, 640, "#FF7F50"), (520, 590, "#FFD166"), (700, 660, "#FFB347")])]
    floor = floor_tiles(960, "#7A3E22", "#3A1A0E", "floor")
    return compose(
        sky("#2B1433", "#6B2A3A", "#C8614A", 960),
        stars(5, 40, 420, "#FFE9C4"),
        arch_row(960, 3, 700, "#4A2418", "#1E0C10"),
        # the café's glow through the arches
        (f'<ellipse cx="{W / 2}" cy="820" rx="460" ry="220" fill="url(#warm)"/>',
         radial("warm", [(0, "#FFB35C", 0.55), (1, "#FFB35C", 0)], W / 2, 820, 460)),
        floor,
        # a low table with a domino game laid out
        f'<ellipse cx="{W / 2}" cy="1080" rx="290" ry="70" fill="#2A140A" fill-opacity="0.6"/>',
        f'<ellipse cx="{W / 2}" cy="1046" rx="280" ry="66" fill="#8B5A2B"/>',
        f'<ellipse cx="{W / 2}" cy="1034" rx="256" ry="54" fill="#A8743E"/>',
        "".join(f'<rect x="{f(W / 2 - 140 + i * 48)}" y="{f(1016 + (i % 2) * 6)}" width="42" height="22" rx="5" fill="#FFF8E8" '
                f'stroke="#8F7A5A" stroke-width="2"/>' for i in range(6)),
        # two cups of tea beside the game
        "".join(f'<path d="M{f(x - 16)} 1000 L{f(x + 16)} 1000 L{f(x + 11)} 1030 L{f(x - 11)} 1030 Z" fill="#F6E7C8" fill-opacity="0.9"/>'
                f'<rect x="{f(x - 14)}" y="1004" width="28" height="10" fill="#A0401A"/>' for x in (W / 2 - 210, W / 2 + 210)),
        *lanterns,
    )


def oasis():
    sun, sun_defs = glow_disc(W * 0.68, 640, 70, "#FFE08A", "#FFB050", "sunglow")
    pool, pool_defs = water(930, "#2FA3B5", "#16606E", 7, "#FFF3C4", 1040)
    return compose(
        sky("#F29E4C", "#F7C873", "#FBE3A6"),
        (sun, sun_defs),
        ridge(800, 30, 3, "#E0A35E"),
        dune(900, 120, "#D98C45", "#F6C27A"),
        (pool, pool_defs),
        f'<ellipse cx="{W / 2}" cy="985" rx="440" ry="70" fill="none" stroke="#7A9A3A" stroke-width="16"/>',
        dune(1130, 160, "#C8773A", "#EDB06A"),
        palm(150, 990, 330, 40, "#5A3A1E", "#2E7D32"),
        palm(250, 1000, 250, -30, "#6B4423", "#388E3C"),
        palm(650, 985, 300, -50, "#5A3A1E", "#2E7D32"),
        dune(1300, 120, "#B5652E", "#D99A5A"),
        "".join(f'<path d="M{f(420 + i * 40)} 520 q 12 -10 24 0 q 12 -10 24 0" fill="none" stroke="#5A3A2A" stroke-width="4"/>'
                for i in range(3)),
    )


def harbor():
    m, m_defs = moon(W * 0.24, 300, 54, "#21305C")
    sea, sea_defs = water(860, "#1D3B6E", "#0B1630", 11, "#FFE7A8")
    ref, ref_defs = reflection(W * 0.76, 860, 60, 420, "#FFE08A", "beamref")
    beam = (f'<polygon points="{pts([(W * 0.76, 470), (W + 40, 360), (W + 40, 560)])}" fill="url(#beam)"/>',
            linear("beam", [(0, "#FFF1B8", 0.55), (1, "#FFF1B8", 0)], W * 0.76, 0, W, 0))
    tower = (f'<polygon points="{pts([(W * 0.72, 860), (W * 0.745, 500), (W * 0.775, 500), (W * 0.8, 860)])}" fill="#E8E3D8"/>'
             + "".join(f'<polygon points="{pts([(W * 0.72 + k * 4, 860 - k * 90 - 40), (W * 0.8 - k * 4, 860 - k * 90 - 40), (W * 0.8 - k * 4 - 2, 860 - k * 90 - 80), (W * 0.72 + k * 4 + 2, 860 - k * 90 - 80)])}" fill="#C8372D"/>' for k in range(4))
             + f'<rect x="{f(W * 0.735)}" y="450" width="{f(W * 0.05)}" height="52" fill="#FFE08A"/>'
             + f'<polygon points="{pts([(W * 0.725, 452), (W * 0.76, 410), (W * 0.795, 452)])}" fill="#2A2A3A"/>')
    return compose(
        sky("#0E1633", "#21305C", "#3E4E86"),
        stars(13, 110, 620),
        (m, m_defs),
        ridge(850, 40, 17, "#18244A"),
        houses(19, 870, "#22305A", "#2B3A66", "#FFD27A", lit=0.55, min_h=60, max_h=150, x1=W * 0.62),
        (sea, sea_defs),
        (ref, ref_defs),
        beam,
        tower,
        f'<rect x="{f(W * 0.62)}" y="858" width="{f(W * 0.38)}" height="16" fill="#3A3030"/>',
        boat(220, 1040, 70, "#3B2A22", "#F2E6CF"),
        boat(470, 1180, 95, "#2E211B", "#EFE1C6"),
        boat(660, 990, 45, "#3B2A22", "#E8D9BC"),
    )


def souk():
    floor = floor_tiles(1120, "#8A5A3A", "#4A2A18", "floor")
    stalls = ""
    palette = [("#C62828", "#F4E1C1"), ("#1565C0", "#F4E1C1"), ("#2E7D32", "#F9D976"), ("#6A1B9A", "#F4E1C1")]
    for i, x in enumerate((20, 220, 430, 630)):
        top = 640 + (i % 2) * 50
        stalls += f'<rect x="{x}" y="{top}" width="180" height="{1120 - top}" fill="#5A3320"/>'
        stalls += awning(x - 10, top - 20, 200, palette[i])
        for k in range(4):
            color = ["#E65100", "#FBC02D", "#8D2A1A", "#7CB342"][(i + k) % 4]
            stalls += f'<ellipse cx="{x + 30 + k * 40}" cy="1080" rx="22" ry="30" fill="{color}"/>'
            stalls += f'<ellipse cx="{x + 30 + k * 40}" cy="1056" rx="18" ry="8" fill="#FFFFFF" fill-opacity="0.25"/>'
    lan = [lantern(x, y, c, f"lan{i}", 13) for i, (x, y, c) in enumerate(
        [(110, 420, "#FFC857"), (330, 470, "#FF8C42"), (540, 410, "#FFC857"), (720, 460, "#FF6B6B")])]
    return compose(
        sky("#1B2A49", "#C0584A", "#F2A65A", 900),
        houses(29, 700, "#7A4A32", "#8E5A3C", "#FFD27A", lit=0.35, min_h=120, max_h=260),
        dome(W / 2, 560, 90, "#3F7F8C", "#5C3A26"),
        minaret(W * 0.82, 700, 360, 36, "#B07850", "#6B4226", "#FFD27A"),
        stalls,
        floor,
        *lan,
    )


def garden():
    pool, pool_defs = water(1010, "#4FB3C8", "#1F6F86", 23, "#FFFFFF", 1160)
    hedge = "".join(f'<ellipse cx="{f(x)}" cy="980" rx="70" ry="50" fill="{c}"/>'
                    for x, c in [(40, "#2E7D32"), (150, "#388E3C"), (680, "#388E3C"), (790, "#2E7D32")])
    cypress = "".join(f'<ellipse cx="{f(x)}" cy="{f(960 - h / 2)}" rx="24" ry="{f(h / 2)}" fill="#1B5E20"/>'
                      for x, h in [(90, 300), (200, 240), (628, 240), (738, 300)])
    fountain = (f'<ellipse cx="{W / 2}" cy="1060" rx="120" ry="30" fill="#D8CFC0"/>'
                f'<rect x="{W / 2 - 16}" y="930" width="32" height="130" fill="#E9E1D3"/>'
                f'<ellipse cx="{W / 2}" cy="930" rx="70" ry="18" fill="#E9E1D3"/>'
                + "".join(f'<path d="M{W / 2} 900 Q {f(W / 2 + dx)} 820, {f(W / 2 + dx * 1.6)} 930" fill="none" stroke="#BFEFFF" '
                          f'stroke-width="6" stroke-opacity="0.8"/>' for dx in (-60, -30, 30, 60)))
    palace = (f'<rect x="180" y="640" width="{W - 360}" height="300" fill="#F1E4CC"/>'
              + dome(W / 2, 640, 130, "#F5EBD8", None, "#D9B25F")
              + dome(250, 700, 50, "#F5EBD8", "#EDE0C8", "#D9B25F")
              + dome(W - 250, 700, 50, "#F5EBD8", "#EDE0C8", "#D9B25F")
              + minaret(150, 940, 420, 34, "#EDE0C8", "#D9B25F")
              + minaret(W - 150, 940, 420, 34, "#EDE0C8", "#D9B25F")
              + "".join(f'<path d="M{f(x)} 940 L{f(x)} 830 Q {f(x + 30)} 780, {f(x + 60)} 830 L{f(x + 60)} 940 Z" fill="#8A6A4A" fill-opacity="0.55"/>'
                        for x in (240, 330, 440, 530)))
    return compose(
        sky("#6FB7E9", "#A8D8F0", "#E8F4F2", 940),
        clouds(31, 200, 480, "#FFFFFF", 0.55),
        palace,
        f'<rect x="0" y="940" width="{W}" height="{H - 940}" fill="#7CB342"/>',
        cypress,
        hedge,
        (pool, pool_defs),
        fountain,
        f'<rect x="0" y="1160" width="{W}" height="{H - 1160}" fill="#C9B48E"/>',
        "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="9" fill="{c}"/>' for x, y, c in
                [(60, 1200, "#E53935"), (120, 1260, "#FDD835"), (720, 1220, "#E53935"), (780, 1280, "#FB8C00"),
                 (90, 1330, "#F06292"), (740, 1350, "#FDD835")]),
    )


def mountain():
    aurora = "".join(
        f'<path d="M-40 {f(y)} C 200 {f(y - 160)}, 500 {f(y + 120)}, {W + 40} {f(y - 80)}" fill="none" stroke="{c}" '
        f'stroke-width="{w}" stroke-opacity="0.28" stroke-linecap="round"/>'
        for y, c, w in [(330, "#5CFFB0", 70), (380, "#3DDC97", 40), (430, "#7AE7FF", 50), (300, "#B388FF", 30)])
    lodge = (f'<polygon points="{pts([(470, 1000), (600, 900), (730, 1000)])}" fill="#3E2723"/>'
             f'<rect x="490" y="1000" width="220" height="120" fill="#5D4037"/>'
             f'<rect x="520" y="1030" width="40" height="40" rx="4" fill="#FFCC66"/>'
             f'<rect x="640" y="1030" width="40" height="40" rx="4" fill="#FFCC66"/>'
             f'<rect x="585" y="1050" width="30" height="70" fill="#2A1A10"/>')
    pines = "".join(f'<polygon points="{pts([(x, y), (x - s * 0.45, y + s), (x + s * 0.45, y + s)])}" fill="#0F2A24"/>'
                    for x, y, s in [(80, 930, 170), (170, 980, 130), (300, 1010, 110), (780, 940, 160), (400, 1040, 90)])
    return compose(
        sky("#050B1E", "#0F2A4A", "#2A5A7A"),
        stars(37, 140, 700),
        aurora,
        peaks(860, [(60, 220), (200, 380), (330, 260), (470, 430), (620, 300), (760, 360)], "#2C4A6A", "#E8F1FA"),
        peaks(960, [(0, 120), (150, 200), (300, 150), (520, 230), (700, 170), (828, 120)], "#1C3350"),
        f'<rect x="0" y="1000" width="{W}" height="{H - 1000}" fill="#DDE8F2"/>',
        ridge(1040, 20, 41, "#C8D8E8"),
        lodge,
        pines,
    )


def nile():
    m, m_defs = moon(W * 0.78, 280, 46, "#2A2350")
    river, river_defs = water(930, "#27406E", "#101C38", 43, "#FFE6A0", 1120)
    return compose(
        sky("#120E2A", "#2A2350", "#7A4A6A"),
        stars(47, 120, 640, "#FFF3D6"),
        (m, m_defs),
        ridge(860, 12, 53, "#5A3A48"),
        pyramid(230, 880, 210, 300, "#C8965A", "#8C6036"),
        pyramid(520, 880, 160, 230, "#B8864C", "#7E5430"),
        pyramid(700, 880, 90, 130, "#A87640", "#6E482A"),
        f'<rect x="0" y="880" width="{W}" height="50" fill="#6B4A3A"/>',
        (river, river_defs),
        boat(420, 1030, 80, "#2A1C18", "#F0E2C8"),
        f'<rect x="0" y="1120" width="{W}" height="{H - 1120}" fill="#3A2A20"/>',
        palm(90, 1130, 300, 30, "#2A1C12", "#1E3A22"),
        palm(760, 1130, 260, -40, "#2A1C12", "#1E3A22"),
        "".join(f'<path d="M{f(x)} 1130 q 10 -40 20 0" fill="#1E3A22"/>' for x in range(150, 700, 35)),
    )


def skyline():
    towers = ""
    rng = Rng(59)
    x = -10
    while x < W:
        w = rng.uniform(60, 110)
        h = rng.uniform(260, 620)
        towers += f'<rect x="{f(x)}" y="{f(980 - h)}" width="{f(w)}" height="{f(h)}" fill="#14213D"/>'
        for yy in range(int(980 - h + 20), 960, 30):
            for xx in range(int(x + 10), int(x + w - 12), 18):
                if rng.next() < 0.45:
                    towers += f'<rect x="{xx}" y="{yy}" width="8" height="14" fill="#FFD166" fill-opacity="0.8"/>'
        x += w + rng.uniform(4, 20)
    spire = (f'<polygon points="{pts([(W * 0.55 - 40, 980), (W * 0.55, 180), (W * 0.55 + 40, 980)])}" fill="#22335A"/>'
             f'<path d="M{f(W * 0.55)} 180 L{f(W * 0.55)} 120" stroke="#9FB3D9" stroke-width="4"/>'
             f'<circle cx="{f(W * 0.55)}" cy="118" r="6" fill="#FF5252"/>')
    bay, bay_defs = water(980, "#1A2850", "#070D20", 61, "#FFD166")
    return compose(
        sky("#0B1026", "#3A1F5C", "#C2477A", 980),
        stars(67, 80, 500),
        spire,
        towers,
        (bay, bay_defs),
        "".join(f'<rect x="{f(x)}" y="{f(1000 + (i % 5) * 60)}" width="{f(10 + (i % 3) * 8)}" height="5" fill="#FF6FA0" fill-opacity="0.35"/>'
                for i, x in enumerate(range(20, W, 47))),
    )


def palace():
    floor = floor_tiles(1100, "#7A1F2E", "#2E0A12", "floor")
    columns = "".join(
        f'<rect x="{f(x)}" y="420" width="56" height="680" fill="url(#gold)"/>'
        f'<rect x="{f(x - 10)}" y="400" width="76" height="30" fill="#B8862A"/>'
        f'<rect x="{f(x - 10)}" y="1080" width="76" height="30" fill="#B8862A"/>'
        for x in (40, 732))
    gold = linear("gold", [(0, "#8C6518", 1), (0.5, "#F3D27A", 1), (1, "#8C6518", 1)], 0, 0, 56, 0)
    curtain = "".join(
        f'<path d="M{f(x)} 0 Q {f(x + 60 * s)} 300, {f(x + 20 * s)} 720 L{f(x)} 720 Z" fill="#8E1B2C"/>' for x, s in ((0, 1), (W, -1)))
    chandelier = (f'<path d="M{W / 2} 0 L{W / 2} 200" stroke="#D9B25F" stroke-width="4"/>'
                  f'<ellipse cx="{W / 2}" cy="230" rx="140" ry="40" fill="none" stroke="#D9B25F" stroke-width="8"/>'
                  + "".join(f'<circle cx="{f(W / 2 + 140 * math.cos(a))}" cy="{f(230 + 40 * math.sin(a) - 16)}" r="9" fill="#FFF1B8"/>'
                            for a in [i * math.pi / 4 for i in range(8)]))
    glow = (f'<circle cx="{W / 2}" cy="230" r="360" fill="url(#chglow)"/>',
            radial("chglow", [(0, "#FFE9A8", 0.5), (1, "#FFE9A8", 0)], W / 2, 230, 360))
    throne_arch = (f'<path d="M214 1100 L214 640 Q 214 420, {W / 2} 360 Q {W - 214} 420, {W - 214} 640 L{W - 214} 1100 Z" fill="#3A0E18"/>'
                   f'<path d="M244 1100 L244 650 Q 244 460, {W / 2} 400 Q {W - 244} 460, {W - 244} 650 L{W - 244} 1100 Z" fill="none" stroke="#D9B25F" stroke-width="10"/>')
    return compose(
        (f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#wall)"/>',
         linear("wall", [(0, "#3A0E1E", 1), (1, "#5E1A2E", 1)], 0, 0, 0, 1100) + gold),
        glow,
        throne_arch,
        dome(W / 2, 1100, 150, "#D9B25F"),
        chandelier,
        curtain,
        columns,
        floor,
        f'<rect x="{W / 2 - 90}" y="1100" width="180" height="{H - 1100}" fill="#B3202E" fill-opacity="0.8"/>',
    )


def starlight():
    m, m_defs = moon(W * 0.22, 230, 70, "#0A1230")
    milky = (f'<path d="M-60 700 C 200 400, 600 300, {W + 60} 80" fill="none" stroke="url(#milk)" stroke-width="180" stroke-opacity="0.5"/>',
             linear("milk", [(0, "#8FA8FF", 0), (0.5, "#C9D6FF", 0.45), (1, "#8FA8FF", 0)], 0, 700, W, 80))
    fire = (f'<circle cx="560" cy="1130" r="160" fill="url(#fire)"/>'
            f'<polygon points="{pts([(535, 1150), (560, 1070), (585, 1150)])}" fill="#FFB347"/>'
            f'<polygon points="{pts([(548, 1150), (560, 1100), (572, 1150)])}" fill="#FFF1A8"/>',
            radial("fire", [(0, "#FF9A3C", 0.6), (1, "#FF9A3C", 0)], 560, 1130, 160))
    tent = (f'<polygon points="{pts([(140, 1160), (300, 960), (460, 1160)])}" fill="#6B3A2A"/>'
            f'<polygon points="{pts([(300, 960), (330, 1160), (270, 1160)])}" fill="#2A140C"/>'
            f'<path d="M140 1160 L460 1160" stroke="#3A2016" stroke-width="6"/>')
    camel = (f'<ellipse cx="700" cy="1060" rx="70" ry="34" fill="#1A1020"/>'
             f'<ellipse cx="690" cy="1030" rx="30" ry="26" fill="#1A1020"/>'
             f'<path d="M760 1050 Q 800 990, 790 950" fill="none" stroke="#1A1020" stroke-width="18" stroke-linecap="round"/>'
             f'<ellipse cx="800" cy="948" rx="20" ry="12" fill="#1A1020"/>'
             + "".join(f'<rect x="{x}" y="1080" width="10" height="70" fill="#1A1020"/>' for x in (650, 675, 725, 750)))
    return compose(
        sky("#03061A", "#101A3A", "#2A3466"),
        milky,
        stars(71, 220, 900),
        (m, m_defs),
        dune(960, 90, "#1C1A3A", "#3A3A6A"),
        dune(1160, 140, "#15122A", "#2E2C55"),
        fire,
        tent,
        camel,
    )


# (id, picture function, streaks needed)
ARENAS = [
    ("cafe", cafe, 0),
    ("oasis", oasis, 1),
    ("harbor", harbor, 3),
    ("souk", souk, 6),
    ("garden", garden, 10),
    ("mountain", mountain, 15),
    ("nile", nile, 21),
    ("skyline", skyline, 28),
    ("palace", palace, 36),
    ("starlight", starlight, 45),
]


def greyed(svg_text):
    """The same picture in cool greys: every colour by its brightness."""
    def grey(match):
        r, g, b = hex_to_rgb(match.group(0))
        y = 0.3 * r + 0.59 * g + 0.11 * b
        y = 30 + y * 0.62
        return rgb_to_hex((y * 0.95, y * 0.98, y * 1.06))
    return re.sub(r"#[0-9A-Fa-f]{6}\b", grey, svg_text)


def thumbnail(large_svg):
    """The small picture: the large one scaled down inside a gold frame."""
    w, h = 240, 400
    k = (w - 24) / W
    inner = large_svg[large_svg.index(">") + 1:large_svg.rindex("</svg>")]
    body = (f'<g transform="translate(12 {f((h - H * k) / 2)}) scale({f(k)})">{inner}</g>'
            f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="16" fill="none" stroke="url(#rim)" stroke-width="12"/>'
            f'<rect x="13" y="13" width="{w - 26}" height="{h - 26}" rx="11" fill="none" stroke="#7A5212" stroke-width="2"/>')
    defs = linear("rim", [(0, "#FFE9A0", 1), (0.5, "#D9A53A", 1), (1, "#8C6518", 1)], 0, 0, 0, h)
    return document(w, h, body, defs)


def default_background():
    rng = Rng(83)
    body = ""
    defs = radial("bg", [(0, "#2D5B8A", 1), (0.6, "#1A3558", 1), (1, "#0B1830", 1)], W / 2, H * 0.4, H * 0.8)
    body += f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#bg)"/>'
    # a scatter of faint dominoes
    for _ in range(26):
        x, y = rng.uniform(-40, W), rng.uniform(-40, H)
        a = rng.uniform(0, 180)
        body += (f'<g transform="rotate({f(a)} {f(x)} {f(y)})"><rect x="{f(x - 30)}" y="{f(y - 60)}" width="60" height="120" rx="10" '
                 'fill="#FFFFFF" fill-opacity="0.05"/>'
                 f'<rect x="{f(x - 22)}" y="{f(y - 2)}" width="44" height="4" fill="#FFFFFF" fill-opacity="0.07"/></g>')
    v = vignette()
    return document(W, H, body + v[0], defs + v[1])


def write(rel, text):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def main():
    arenas = []
    for arena_id, draw, needs in ARENAS:
        large = draw()
        write(f"ArenasSprites/{arena_id}.svg", large)
        write(f"ArenasSprites/{arena_id}_grey.svg", greyed(large))
        write(f"ArenasSmall/{arena_id}.svg", thumbnail(large))
        arenas.append({"Id": arena_id, "arenaSmallBackgroundName": f"ArenasSmall/{arena_id}",
                       "arenaLargeBackgroundName": arena_id, "arenaLargeGreyBackgroundName": f"{arena_id}_grey",
                       "StreaksToUnlock": needs, "isUnlocked": False})
    write("ArenasSprites/default.svg", default_background())
    write("arenasData.json", json.dumps({"Arenas": arenas}, indent=2) + "\n")
    first = dict(arenas[0], isUnlocked=True)
    write("unlockedArenas.json", json.dumps({"Arenas": [first]}, indent=2) + "\n")


if __name__ == "__main__":
    main()
