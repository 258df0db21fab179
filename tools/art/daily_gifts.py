#!/usr/bin/env python3
"""Writes the pictures of the daily gifts under assets/Rewards/.

    python3 tools/art/daily_gifts.py            # from the repository root

The card each gift stands on, its gift box (hearts, coins with a play badge for the
advertisement, the wheel's free spin) and the small clock of the countdown.
Standard library only; the output is deterministic.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svg import document, f, linear, pts, radial, shade, star  # noqa: E402
from results import HEART, rounded  # noqa: E402
from rewards import GOLD, GOLD_DARK, OUT  # noqa: E402


def card(w=1100, h=420, rim="#8C7BE0", top="#3B2A6B", bottom="#1E1544"):
    defs = (linear("c", [(0, top, 0.96), (1, bottom, 0.96)], 0, 0, 0, h)
            + radial("lit", [(0, "#FFFFFF", 0.16), (1, "#FFFFFF", 0)], 230, h / 2, 260))
    body = [rounded(0, 10, w, h - 10, 54, "#000000", 'fill-opacity="0.4"'),
            rounded(0, 0, w, h - 10, 54, "url(#c)", f'stroke="{rim}" stroke-width="6"'),
            rounded(16, 12, w - 32, (h - 10) * 0.28, 40, "#FFFFFF", 'fill-opacity="0.06"'),
            f'<circle cx="230" cy="{f((h - 10) / 2)}" r="240" fill="url(#lit)"/>']
    for x, y in ((40, 38), (w - 40, 38), (40, h - 48), (w - 40, h - 48)):
        body.append(star(x, y, 16, 6, 4, GOLD, rotation_deg=0))
    return document(w, h, "".join(body), defs)


def box(top, bottom, ribbon=GOLD, ribbon_dark=GOLD_DARK, badge=""):
    """A gift box seen a little from above, with room for a badge on its front."""
    w, h = 320, 320
    edge = shade(bottom, -0.4)
    defs = (linear("b", [(0, top, 1), (1, bottom, 1)], 0, 130, 0, 310)
            + linear("l", [(0, shade(top, 0.25), 1), (1, top, 1)], 0, 90, 0, 150)
            + linear("r", [(0, shade(ribbon, 0.3), 1), (1, ribbon_dark, 1)], 0, 60, 0, 310))
    body = [
        '<ellipse cx="160" cy="304" rx="130" ry="14" fill="#000000" fill-opacity="0.35"/>',
        rounded(42, 140, 236, 164, 18, "url(#b)", f'stroke="{edge}" stroke-width="6"'),
        rounded(26, 96, 268, 62, 16, "url(#l)", f'stroke="{edge}" stroke-width="6"'),
        rounded(140, 96, 40, 208, 6, "url(#r)", f'stroke="{ribbon_dark}" stroke-width="4"'),
        f'<path d="M160 98 C 118 20, 52 40, 96 98 Z" fill="url(#r)" stroke="{ribbon_dark}" stroke-width="5"/>',
        f'<path d="M160 98 C 202 20, 268 40, 224 98 Z" fill="url(#r)" stroke="{ribbon_dark}" stroke-width="5"/>',
        f'<circle cx="160" cy="96" r="17" fill="{shade(ribbon, 0.35)}" stroke="{ribbon_dark}" stroke-width="4"/>',
        '<rect x="58" y="158" width="64" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.3"/>',
        badge,
    ]
    return document(w, h, "".join(body), defs)


def heart_badge():
    return ('<g transform="translate(184 178) scale(0.8)">'
            '<circle cx="70" cy="64" r="74" fill="#FFFFFF" stroke="#8E1024" stroke-width="8"/>'
            f'<path d="{HEART}" fill="#E23B4E" stroke="#8E1024" stroke-width="7"/>'
            '<ellipse cx="40" cy="36" rx="18" ry="11" fill="#FFFFFF" fill-opacity="0.6" transform="rotate(-30 40 36)"/>'
            '</g>')


def coin_badge():
    cx, cy, r = 246, 232, 60
    parts = []
    for i, dy in enumerate((24, 12, 0)):
        parts.append(f'<ellipse cx="{cx - 6}" cy="{cy + dy}" rx="{r}" ry="{r * 0.42}" fill="{shade(GOLD, -0.1 * i)}" '
                     f'stroke="{GOLD_DARK}" stroke-width="5"/>')
    parts.append(f'<circle cx="{cx}" cy="{cy - 30}" r="{r}" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="6"/>')
    parts.append(f'<circle cx="{cx}" cy="{cy - 30}" r="{r - 14}" fill="none" stroke="#FFF1B0" stroke-width="4"/>')
    # The play sign: the coins come with an advertisement.
    parts.append(f'<polygon points="{pts([(cx - 16, cy - 54), (cx - 16, cy - 6), (cx + 24, cy - 30)])}" '
                 'fill="#FFFFFF" stroke="#A86B0C" stroke-width="4" stroke-linejoin="round"/>')
    return "".join(parts)


def wheel(s=320, segments=8):
    c = s / 2
    r = c - 22
    colours = ["#E5484D", "#F6C945", "#3FA7F5", "#7ED957", "#B266E8", "#FF8A3D", "#2FC6B5", "#FF6B8B"]
    defs = radial("hub", [(0, "#FFF6C8", 1), (1, GOLD_DARK, 1)], c, c - 6, 34)
    body = [f'<ellipse cx="{f(c)}" cy="{f(s - 12)}" rx="{f(r * 0.8)}" ry="12" fill="#000000" fill-opacity="0.35"/>',
            f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(r + 16)}" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="6"/>']
    for i in range(segments):
        a0 = 2 * math.pi * i / segments - math.pi / 2
        a1 = a0 + 2 * math.pi / segments
        p0 = (c + r * math.cos(a0), c + r * math.sin(a0))
        p1 = (c + r * math.cos(a1), c + r * math.sin(a1))
        body.append(f'<path d="M{f(c)} {f(c)} L {f(p0[0])} {f(p0[1])} A {f(r)} {f(r)} 0 0 1 {f(p1[0])} {f(p1[1])} Z" '
                    f'fill="{colours[i % len(colours)]}" stroke="#FFFFFF" stroke-width="4"/>')
    for i in range(segments):
        a = 2 * math.pi * i / segments - math.pi / 2
        body.append(f'<circle cx="{f(c + (r + 8) * math.cos(a))}" cy="{f(c + (r + 8) * math.sin(a))}" r="6" fill="#FFF6C8"/>')
    body.append(f'<circle cx="{f(c)}" cy="{f(c)}" r="34" fill="url(#hub)" stroke="{GOLD_DARK}" stroke-width="5"/>')
    body.append(f'<polygon points="{pts([(c - 24, 4), (c + 24, 4), (c, 52)])}" fill="#E5484D" stroke="#7A1020" '
                'stroke-width="5" stroke-linejoin="round"/>')
    return document(s, s, "".join(body), defs)


def clock(s=90):
    c = s / 2
    defs = linear("k", [(0, "#FFE27A", 1), (1, GOLD_DARK, 1)], 0, 0, 0, s)
    body = [f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 4)}" fill="url(#k)" stroke="#7A4E12" stroke-width="4"/>',
            f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 14)}" fill="#FFFBEA"/>',
            f'<path d="M{f(c)} {f(c)} L {f(c)} {f(c - 22)} M{f(c)} {f(c)} L {f(c + 16)} {f(c + 8)}" stroke="#3B2A0A" '
            'stroke-width="6" stroke-linecap="round" fill="none"/>',
            f'<circle cx="{f(c)}" cy="{f(c)}" r="5" fill="#3B2A0A"/>']
    return document(s, s, "".join(body), defs)


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {
        "daily_card": card(),
        "daily_hearts": box("#FF7A9A", "#C2185B", badge=heart_badge()),
        "daily_coins": box("#5AD1FF", "#1565C0", badge=coin_badge()),
        "daily_wheel": wheel(),
        "daily_clock": clock(),
    }
    for name, text in files.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
