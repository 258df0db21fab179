#!/usr/bin/env python3
"""Writes the pieces of the arena list, the leaderboard and the profile under assets/Panels/.

    python3 tools/art/panels.py            # from the repository root

Row frames, the lock and the requirement pill of the arena list; rank medals, row plates
and the offline sign of the leaderboard; the profile's stat tiles, the edit and copy icons,
the name field and the avatar highlight. Standard library only; deterministic output.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svg import document, f, linear, pts, radial, shade, star  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "Panels")

GOLD, GOLD_LIGHT, GOLD_DARK = "#E9B949", "#FFE9A0", "#8C6518"
NAVY, NAVY_DARK = "#22305E", "#111834"


def rounded(x, y, w, h, r, fill, extra=""):
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" ry="{f(r)}" '
            f'fill="{fill}" {extra}/>')


def row_frame(w=1100, h=460):
    """Drawn over an arena's picture: a gold edge and a dark foot for the name."""
    defs = (linear("edge", [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, GOLD_DARK, 1)], 0, 0, 0, h)
            + linear("foot", [(0, "#000000", 0), (1, "#000000", 0.75)], 0, h * 0.5, 0, h))
    body = [rounded(0, h * 0.5, w, h * 0.5, 26, "url(#foot)"),
            rounded(7, 7, w - 14, h - 14, 24, "none", 'stroke="url(#edge)" stroke-width="14"'),
            rounded(18, 18, w - 36, h - 36, 16, "none", 'stroke="#FFFFFF" stroke-opacity="0.25" stroke-width="3"')]
    return document(w, h, "".join(body), defs)


def row_shadow(w=1100, h=460):
    return document(w + 40, h + 40, rounded(20, 28, w, h, 30, "#000000", 'fill-opacity="0.4"'))


def lock(w=170, h=200):
    defs = (linear("body", [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, GOLD_DARK, 1)], 0, 80, 0, h)
            + linear("shackle", [(0, "#F3F3F3", 1), (1, "#9AA0AA", 1)], 0, 0, w, 0))
    body = [f'<path d="M45 95 L45 62 C45 20, 125 20, 125 62 L125 95" fill="none" stroke="#5A5F6A" stroke-width="26"/>',
            f'<path d="M45 95 L45 62 C45 20, 125 20, 125 62 L125 95" fill="none" stroke="url(#shackle)" stroke-width="16"/>',
            rounded(12, 86, w - 24, h - 96, 26, "#6B4A10"),
            rounded(12, 80, w - 24, h - 96, 26, "url(#body)"),
            rounded(28, 92, w - 56, 26, 13, "#FFFFFF", 'fill-opacity="0.35"'),
            f'<circle cx="{w / 2}" cy="135" r="17" fill="#3A2608"/>',
            f'<polygon points="{pts([(w / 2 - 9, 140), (w / 2 + 9, 140), (w / 2 + 6, 170), (w / 2 - 6, 170)])}" fill="#3A2608"/>']
    return document(w, h, "".join(body), defs)


def pill(w, h, fill, edge, alpha=0.85):
    return document(w, h, rounded(2, 2, w - 4, h - 4, (h - 4) / 2, fill, f'fill-opacity="{f(alpha)}" stroke="{edge}" stroke-width="4"'))


def medal(rank):
    tones = {1: ("#FFF1A8", "#F2C12E", "#9A6B0A"), 2: ("#FFFFFF", "#C9D1DB", "#6E7885"), 3: ("#FFD2A8", "#D98A4A", "#7A4218")}
    light, mid, dark = tones[rank]
    w, h = 150, 170
    defs = (radial("disc", [(0, light, 1), (0.6, mid, 1), (1, dark, 1)], 62, 96, 70)
            + linear("ribbon", [(0, "#C62828", 1), (1, "#7F1212", 1)], 0, 0, 0, 70))
    body = [f'<polygon points="{pts([(35, 0), (70, 0), (90, 70), (55, 70)])}" fill="url(#ribbon)"/>',
            f'<polygon points="{pts([(115, 0), (80, 0), (60, 70), (95, 70)])}" fill="#1E4FA8"/>',
            f'<circle cx="75" cy="105" r="60" fill="{dark}"/>',
            f'<circle cx="75" cy="101" r="56" fill="url(#disc)"/>',
            f'<circle cx="75" cy="101" r="42" fill="none" stroke="{dark}" stroke-opacity="0.5" stroke-width="4"/>',
            star(75, 103, 30, 13, 5, "#FFFFFF", extra=f' fill-opacity="0.85" stroke="{dark}" stroke-width="3"')]
    return document(w, h, "".join(body), defs)


def plate(w, h, top, bottom, edge, glow=False):
    defs = linear("p", [(0, top, 1), (1, bottom, 1)], 0, 0, 0, h)
    body = [rounded(0, 6, w, h - 6, 34, "#000000", 'fill-opacity="0.35"'),
            rounded(0, 0, w, h - 6, 34, "url(#p)", f'stroke="{edge}" stroke-width="4"'),
            rounded(18, 8, w - 36, (h - 6) * 0.35, 20, "#FFFFFF", 'fill-opacity="0.08"')]
    if glow:
        body.append(rounded(8, 8, w - 16, h - 22, 28, "none", f'stroke="{GOLD_LIGHT}" stroke-opacity="0.6" stroke-width="3"'))
    return document(w, h, "".join(body), defs)


def offline_sign(s=220):
    c = s / 2
    body = [f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 6)}" fill="{NAVY_DARK}" fill-opacity="0.8" stroke="#5C6BB0" stroke-width="6"/>']
    for k, r in enumerate((70, 48, 26)):
        a0, a1 = math.radians(225), math.radians(315)
        x0, y0 = c + r * math.cos(a0), c + 30 + r * math.sin(a0)
        x1, y1 = c + r * math.cos(a1), c + 30 + r * math.sin(a1)
        body.append(f'<path d="M{f(x0)} {f(y0)} A {r} {r} 0 0 1 {f(x1)} {f(y1)}" fill="none" stroke="#AEB8E0" '
                    f'stroke-width="12" stroke-linecap="round"/>')
        del k
    body.append(f'<circle cx="{f(c)}" cy="{f(c + 30)}" r="9" fill="#AEB8E0"/>')
    body.append(f'<path d="M{f(c - 62)} {f(c - 62)} L{f(c + 62)} {f(c + 62)}" stroke="#E5484D" stroke-width="16" stroke-linecap="round"/>')
    return document(s, s, "".join(body))


def banner(w=820, h=150):
    defs = linear("b", [(0, "#FFE27A", 1), (1, "#D4901A", 1)], 0, 0, 0, h)
    tail = shade("#D4901A", -0.35)
    body = [f'<polygon points="{pts([(0, 40), (90, 40), (90, h - 10), (0, h - 10), (34, (h + 30) / 2)])}" fill="{tail}"/>',
            f'<polygon points="{pts([(w, 40), (w - 90, 40), (w - 90, h - 10), (w, h - 10), (w - 34, (h + 30) / 2)])}" fill="{tail}"/>',
            rounded(50, 10, w - 100, h - 40, 26, "url(#b)", 'stroke="#7A4A10" stroke-width="5"'),
            rounded(70, 18, w - 140, (h - 40) * 0.35, 16, "#FFFFFF", 'fill-opacity="0.3"')]
    return document(w, h, "".join(body), defs)


def stat_tile(w=500, h=210):
    defs = linear("t", [(0, "#33447E", 1), (1, "#1C2550", 1)], 0, 0, 0, h)
    body = [rounded(0, 0, w, h, 34, "url(#t)", 'stroke="#5C6BB0" stroke-opacity="0.8" stroke-width="4"'),
            rounded(14, 10, w - 28, h * 0.3, 22, "#FFFFFF", 'fill-opacity="0.06"')]
    return document(w, h, "".join(body), defs)


def icon_disc(s, fill, inner):
    c = s / 2
    return document(s, s, f'<circle cx="{f(c)}" cy="{f(c + 4)}" r="{f(c - 4)}" fill="{shade(fill, -0.4)}"/>'
                          f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 4)}" fill="{fill}" stroke="#FFFFFF" stroke-width="6"/>' + inner)


def pencil(s=130):
    inner = (f'<g transform="rotate(45 65 65)">'
             f'<rect x="55" y="22" width="22" height="64" rx="3" fill="#FFFFFF"/>'
             f'<rect x="55" y="22" width="22" height="12" fill="#FFC1C1"/>'
             f'<polygon points="{pts([(55, 86), (77, 86), (66, 106)])}" fill="#FFE0B2"/>'
             f'<polygon points="{pts([(62, 99), (70, 99), (66, 106)])}" fill="#333333"/></g>')
    return icon_disc(s, "#2E9BD6", inner)


def copy_icon(s=90):
    inner = (rounded(26, 20, 34, 42, 6, "none", 'stroke="#FFFFFF" stroke-width="6"')
             + rounded(36, 30, 34, 42, 6, "#4A5BA0", 'stroke="#FFFFFF" stroke-width="6"'))
    return icon_disc(s, "#4A5BA0", inner)


def field(w=900, h=140):
    body = [rounded(0, 0, w, h, 34, "#0B1030", 'fill-opacity="0.85" stroke="#7C8BD0" stroke-width="5"'),
            rounded(12, h - 22, w - 24, 8, 4, "#FFFFFF", 'fill-opacity="0.08"')]
    return document(w, h, "".join(body))


def avatar_highlight(s=250):
    c = s / 2
    defs = radial("g", [(0, "#7CFFB2", 0), (0.72, "#7CFFB2", 0), (0.82, "#7CFFB2", 0.7), (1, "#7CFFB2", 0)], c, c, c)
    body = [f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c)}" fill="url(#g)"/>',
            f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 22)}" fill="none" stroke="#43D17A" stroke-width="12"/>',
            f'<circle cx="{f(c + 72)}" cy="{f(c + 72)}" r="30" fill="#2FAE5E" stroke="#FFFFFF" stroke-width="6"/>',
            f'<path d="M{f(c + 58)} {f(c + 72)} L{f(c + 68)} {f(c + 83)} L{f(c + 88)} {f(c + 60)}" fill="none" stroke="#FFFFFF" '
            'stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>']
    return document(s, s, "".join(body), defs)


def avatar_ring(s=230):
    c = s / 2
    defs = linear("r", [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, GOLD_DARK, 1)], 0, 0, 0, s)
    return document(s, s, f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 9)}" fill="none" stroke="url(#r)" stroke-width="16"/>', defs)


def streak_icon(s=90):
    """The completed-streak mark: a laurel-ringed star."""
    c = s / 2
    body = [f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 3)}" fill="#3A2A08" fill-opacity="0.5"/>']
    for side in (-1, 1):
        for k in range(5):
            a = math.radians(110 + k * 28) if side < 0 else math.radians(70 - k * 28)
            x, y = c + 33 * math.cos(a), c + 33 * math.sin(a)
            body.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="6" ry="11" fill="#7CC84A" '
                        f'transform="rotate({f(math.degrees(a) + 90)} {f(x)} {f(y)})"/>')
    body.append(star(c, c - 2, 24, 10, 5, GOLD, extra=f' stroke="{GOLD_DARK}" stroke-width="3"'))
    return document(s, s, "".join(body))


def check_tag(w=260, h=80):
    defs = linear("t", [(0, "#6EE08F", 1), (1, "#23964A", 1)], 0, 0, 0, h)
    return document(w, h, rounded(2, 2, w - 4, h - 4, (h - 4) / 2, "url(#t)", 'stroke="#FFFFFF" stroke-width="4"'), defs)


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {
        "row_frame": row_frame(),
        "row_shadow": row_shadow(),
        "lock": lock(),
        "requirement_pill": pill(330, 104, "#0B0F24", GOLD, 0.82),
        "current_tag": check_tag(),
        "medal_1": medal(1),
        "medal_2": medal(2),
        "medal_3": medal(3),
        "board_row": plate(1100, 150, "#2C3A70", "#1B2450", "#4C5BA0"),
        "board_row_own": plate(1100, 170, "#6A4A12", "#3E2A08", GOLD, glow=True),
        "rank_pill": pill(150, 90, "#0B0F24", "#5C6BB0", 0.7),
        "offline": offline_sign(),
        "banner": banner(),
        "stat_tile": stat_tile(),
        "pencil": pencil(),
        "copy": copy_icon(),
        "field": field(),
        "avatar_highlight": avatar_highlight(),
        "avatar_ring": avatar_ring(),
        "streak": streak_icon(),
        "notice": document(1000, 340, rounded(3, 3, 994, 334, 64, "#0B1030", 'fill-opacity="0.85" stroke="#5C6BB0" stroke-width="5"')),
    }
    for name, text in files.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
