"""The game screen's own pieces: buttons, badges, banners, arrows and the drop line.

Texts (YOUR TURN, PASS, counts, names) are drawn by the game over these pictures, so they
follow the language; the pictures carry shapes only.
"""

from svg import document, f, linear, radial, shade
from table import boneyard_panel

GOLD = "#E8B94A"
GOLD_DARK = "#8C6419"
WINE = "#7E1F2E"


def pause_button(s=132):
    c = s / 2
    defs = linear("rim", [(0, "#FFE08A", 1), (1, "#B7791F", 1)], 0, 0, 0, s)
    defs += linear("face", [(0, "#A33447", 1), (1, "#5C1220", 1)], 0, 8, 0, s - 8)
    body = f'<circle cx="{f(c)}" cy="{f(c + 4)}" r="{f(c - 4)}" fill="#000000" fill-opacity="0.35"/>'
    body += f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 4)}" fill="url(#rim)"/>'
    body += f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 12)}" fill="url(#face)"/>'
    body += (f'<path d="M{f(c - 38)},{f(c - 24)} A{f(c - 16)},{f(c - 16)} 0 0 1 {f(c + 38)},{f(c - 24)}" '
             f'stroke="#FFFFFF" stroke-opacity="0.28" stroke-width="5" fill="none" stroke-linecap="round"/>')
    bw, bh = 15, 50
    for dx in (-14, 14):
        x = c + dx - bw / 2
        body += f'<rect x="{f(x)}" y="{f(c - bh / 2 + 3)}" width="{bw}" height="{bh}" rx="5" fill="#3A0A12" fill-opacity="0.6"/>'
        body += f'<rect x="{f(x)}" y="{f(c - bh / 2)}" width="{bw}" height="{bh}" rx="5" fill="#FFF6E0"/>'
    return document(s, s, body, defs)


def arrow(w=84, h=150):
    """A gold chevron button pointing right; the left one is the same picture mirrored."""
    defs = linear("g", [(0, "#FFE08A", 1), (1, "#C98A22", 1)], 0, 0, 0, h)
    defs += linear("plate", [(0, "#2A1A10", 0.75), (1, "#120A05", 0.75)], 0, 0, 0, h)
    body = f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="24" fill="url(#plate)" stroke="{GOLD}" stroke-opacity="0.7" stroke-width="3"/>'
    cx, cy = w / 2, h / 2
    p = [(cx - 16, cy - 38), (cx + 22, cy), (cx - 16, cy + 38)]
    d = f"M{f(p[0][0])},{f(p[0][1])} L{f(p[1][0])},{f(p[1][1])} L{f(p[2][0])},{f(p[2][1])}"
    body += f'<path d="{d}" transform="translate(0,3)" stroke="#000000" stroke-opacity="0.45" stroke-width="16" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
    body += f'<path d="{d}" stroke="url(#g)" stroke-width="14" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
    return document(w, h, body, defs)


def avatar_frame(s=200):
    """The gold ring around an avatar; its inside is left clear for the picture."""
    c = s / 2
    defs = linear("ring", [(0, "#FFF0B8", 1), (0.45, GOLD, 1), (1, GOLD_DARK, 1)], 0, 0, 0, s)
    body = f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 8)}" fill="none" stroke="url(#ring)" stroke-width="14"/>'
    body += f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 15)}" fill="none" stroke="#3A2406" stroke-opacity="0.6" stroke-width="2"/>'
    body += f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 1.5)}" fill="none" stroke="#3A2406" stroke-opacity="0.5" stroke-width="2"/>'
    return document(s, s, body, defs)


def avatar_disc(s=200):
    """The dark disc behind an avatar picture."""
    c = s / 2
    defs = radial("d", [(0, "#3C5A4C", 1), (1, "#13241C", 1)], c, c * 0.8, c)
    return document(s, s, f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 8)}" fill="url(#d)"/>', defs)


def turn_glow(s=260):
    """The soft halo behind the avatar of the seat whose turn it is."""
    c = s / 2
    defs = radial("g", [(0, "#FFE9A0", 0), (0.6, "#FFE9A0", 0), (0.72, "#FFD45A", 0.85), (1, "#FFB000", 0)], c, c, c)
    return document(s, s, f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c)}" fill="url(#g)"/>', defs)


def plate(w, h, top="#1D1410", bottom="#0B0806", alpha=0.72, rim=GOLD, rim_alpha=0.55):
    defs = linear("p", [(0, top, alpha), (1, bottom, alpha)], 0, 0, 0, h)
    r = h / 2
    body = f'<rect x="1.5" y="1.5" width="{f(w - 3)}" height="{f(h - 3)}" rx="{f(r - 1.5)}" fill="url(#p)" stroke="{rim}" stroke-opacity="{f(rim_alpha)}" stroke-width="3"/>'
    return document(w, h, body, defs)


def counter_chip(w=118, h=64):
    """The tile counter: a dark chip with a small tile on its left; the number is written over it."""
    defs = linear("p", [(0, "#2A1D14", 0.9), (1, "#0E0906", 0.9)], 0, 0, 0, h)
    defs += linear("t", [(0, "#FFFEF6", 1), (1, "#E4D8BA", 1)], 0, 10, 0, h - 10)
    body = f'<rect x="1.5" y="1.5" width="{f(w - 3)}" height="{f(h - 3)}" rx="{f(h / 2 - 1.5)}" fill="url(#p)" stroke="{GOLD}" stroke-opacity="0.7" stroke-width="3"/>'
    tx, ty, tw, th = 16, 10, 24, h - 20
    body += f'<rect x="{tx}" y="{ty}" width="{tw}" height="{th}" rx="5" fill="url(#t)" stroke="#8F8068" stroke-width="1.2"/>'
    body += f'<rect x="{tx + 4}" y="{f(ty + th / 2 - 1)}" width="{tw - 8}" height="2" fill="#4A3E30"/>'
    for cy in (ty + th / 4, ty + th * 3 / 4):
        body += f'<circle cx="{f(tx + tw / 2)}" cy="{f(cy)}" r="3" fill="#1C1C24"/>'
    return document(w, h, body, defs)


def ribbon(w, h, color, rim, tail=26):
    """A banner with folded tails, for YOUR TURN and PASS."""
    defs = linear("r", [(0, shade(color, 0.25), 1), (0.5, color, 1), (1, shade(color, -0.3), 1)], 0, 0, 0, h)
    defs += linear("t", [(0, shade(color, -0.25), 1), (1, shade(color, -0.5), 1)], 0, 0, 0, h)
    top, bot = 10, h - 10
    body = ""
    # Tails behind the band.
    for side in (0, 1):
        if side == 0:
            pts_ = [(0, top + 14), (tail + 14, top + 14), (tail + 14, bot + 8), (0, bot + 8), (tail * 0.55, (top + bot) / 2 + 11)]
        else:
            pts_ = [(w, top + 14), (w - tail - 14, top + 14), (w - tail - 14, bot + 8), (w, bot + 8), (w - tail * 0.55, (top + bot) / 2 + 11)]
        body += '<polygon points="' + " ".join(f"{f(x)},{f(y)}" for x, y in pts_) + '" fill="url(#t)"/>'
    body += f'<rect x="{tail}" y="{top + 4}" width="{w - 2 * tail}" height="{bot - top}" rx="10" fill="#000000" fill-opacity="0.35"/>'
    body += f'<rect x="{tail}" y="{top}" width="{w - 2 * tail}" height="{bot - top}" rx="10" fill="url(#r)" stroke="{rim}" stroke-width="3"/>'
    body += f'<path d="M{tail + 14},{top + 8} L{w - tail - 14},{top + 8}" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="3" stroke-linecap="round"/>'
    body += f'<rect x="{tail + 7}" y="{top + 7}" width="{w - 2 * tail - 14}" height="{bot - top - 14}" rx="6" fill="none" stroke="{rim}" stroke-opacity="0.5" stroke-width="1.5" stroke-dasharray="6 5"/>'
    return document(w, h, body, defs)


def drop_line(w=1120, h=24):
    """The line a tile must cross upwards to be played: dashes with a soft glow."""
    defs = linear("glow", [(0, "#FFE9A0", 0), (0.5, "#FFE9A0", 0.22), (1, "#FFE9A0", 0)], 0, 0, 0, h)
    defs += linear("fade", [(0, "#FFE9A0", 0), (0.12, "#FFE9A0", 0.85), (0.88, "#FFE9A0", 0.85), (1, "#FFE9A0", 0)], 0, 0, w, 0)
    body = f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#glow)"/>'
    body += f'<path d="M8,{f(h / 2)} L{w - 8},{f(h / 2)}" stroke="url(#fade)" stroke-width="4" stroke-dasharray="22 14" stroke-linecap="round"/>'
    return document(w, h, body, defs)


def pointer(w=110, h=110):
    """A gold arrow pointing down-left at the boneyard's tiles."""
    defs = linear("g", [(0, "#FFF0B0", 1), (1, "#D9921E", 1)], 0, 0, w, h)
    body = ""
    shape = [(18, 92), (18, 44), (34, 60), (76, 18), (92, 34), (50, 76), (66, 92)]
    pts_ = " ".join(f"{x},{y}" for x, y in shape)
    body += f'<polygon points="{pts_}" transform="translate(3,4)" fill="#000000" fill-opacity="0.4"/>'
    body += f'<polygon points="{pts_}" fill="url(#g)" stroke="#7A4E0E" stroke-width="3" stroke-linejoin="round"/>'
    return document(w, h, body, defs)


def table_frame(w=1160, h=1240):
    """The playing field marked on the felt: a soft inner border where the line lies."""
    body = f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="56" fill="#000000" fill-opacity="0.08" stroke="#F4D58A" stroke-opacity="0.28" stroke-width="4"/>'
    body += f'<rect x="22" y="22" width="{w - 44}" height="{h - 44}" rx="44" fill="none" stroke="#F4D58A" stroke-opacity="0.14" stroke-width="2" stroke-dasharray="10 10"/>'
    return document(w, h, body)


def hud_band(w=1242, h=380, top=True):
    """A dark wash behind the seats' rows, so badges and hands read well on the felt."""
    if top:
        defs = linear("b", [(0, "#000000", 0.5), (0.7, "#000000", 0.22), (1, "#000000", 0)], 0, 0, 0, h)
    else:
        defs = linear("b", [(0, "#000000", 0), (0.3, "#000000", 0.22), (1, "#000000", 0.55)], 0, 0, 0, h)
    return document(w, h, f'<rect width="{w}" height="{h}" fill="url(#b)"/>', defs)


def button(w=420, h=120):
    """A gold push button; its caption is written over it."""
    defs = linear("g", [(0, "#FFE38A", 1), (1, "#E0901C", 1)], 0, 4, 0, h - 14)
    body = f'<rect x="4" y="12" width="{w - 8}" height="{h - 14}" rx="{f((h - 14) / 2)}" fill="#8A4F0C"/>'
    body += f'<rect x="4" y="4" width="{w - 8}" height="{h - 16}" rx="{f((h - 16) / 2)}" fill="url(#g)"/>'
    body += f'<path d="M{f(h / 2)},16 L{f(w - h / 2)},16" stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="5" stroke-linecap="round"/>'
    return document(w, h, body, defs)


def row_shadow(w=1060, h=90):
    """The shade under the bottom row of the boneyard, soft at both ends."""
    defs = linear("s", [(0, "#000000", 0), (0.08, "#000000", 0.5), (0.92, "#000000", 0.5), (1, "#000000", 0)], 0, 0, w, 0)
    return document(w, h, f'<rect x="0" y="0" width="{w}" height="{h}" rx="16" fill="url(#s)"/>', defs)


def end_glow(s=200):
    """A warm glow laid over the last tile of an open end that the held tile fits."""
    c = s / 2
    defs = radial("g", [(0, "#FFF3C0", 0.55), (0.55, "#FFD45A", 0.45), (1, "#FFB000", 0)], c, c, c)
    return document(s, s, f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c)}" fill="url(#g)"/>', defs)


def end_marker(s=150):
    """Where the next tile goes: a gold ring around a dashed tile outline with a plus."""
    c = s / 2
    defs = radial("d", [(0, "#2A1A10", 0.55), (1, "#120A05", 0.35)], c, c, c)
    body = f'<circle cx="{f(c)}" cy="{f(c + 3)}" r="{f(c - 6)}" fill="#000000" fill-opacity="0.3"/>'
    body += f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 6)}" fill="url(#d)" stroke="{GOLD}" stroke-width="7"/>'
    tw, th = s * 0.30, s * 0.52
    body += (f'<rect x="{f(c - tw / 2)}" y="{f(c - th / 2)}" width="{f(tw)}" height="{f(th)}" rx="6" fill="none" '
             f'stroke="#FFF0B8" stroke-width="4" stroke-dasharray="8 6"/>')
    body += f'<path d="M{f(c - 12)},{f(c)} L{f(c + 12)},{f(c)} M{f(c)},{f(c - 12)} L{f(c)},{f(c + 12)}" stroke="#FFE08A" stroke-width="6" stroke-linecap="round"/>'
    return document(s, s, body, defs)


def boneyard_stack(w=150, h=150):
    """A small stack of tiles lying face down: the boneyard's count stands beside it."""
    defs = linear("b", [(0, "#A33447", 1), (1, "#5C1220", 1)], 0, 0, 0, h)
    body = ""
    for k, (dx, dy) in enumerate(((18, 92), (10, 62), (26, 32))):
        tw, th = 104, 40
        body += f'<rect x="{dx + 3}" y="{dy + 5}" width="{tw}" height="{th}" rx="8" fill="#000000" fill-opacity="0.35"/>'
        body += f'<rect x="{dx}" y="{dy}" width="{tw}" height="{th}" rx="8" fill="url(#b)" stroke="#F2C76B" stroke-width="3"/>'
        body += f'<circle cx="{dx + tw / 2}" cy="{dy + th / 2}" r="7" fill="none" stroke="#F2C76B" stroke-width="2.5"/>'
    return document(w, h, body, defs)


def think_dot(s=24):
    """One of the three dots of the computer's thinking cue."""
    c = s / 2
    return document(s, s, f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 1)}" fill="#FFF4D6"/>')


def write_all(write):
    write("Game/pause.svg", pause_button())
    write("Game/arrow.svg", arrow())
    write("Game/avatar_frame.svg", avatar_frame())
    write("Game/avatar_disc.svg", avatar_disc())
    write("Game/turn_glow.svg", turn_glow())
    write("Game/name_plate.svg", plate(300, 64))
    write("Game/counter.svg", counter_chip())
    write("Game/counter_bar.svg", plate(220, 70, top="#3B2616", bottom="#1A0F07", alpha=0.95, rim_alpha=0.9))
    write("Game/your_turn.svg", ribbon(420, 104, "#E0A12E", "#7A4E0E"))
    write("Game/pass.svg", ribbon(220, 84, "#B3263A", "#F2C76B", tail=20))
    write("Game/drop_line.svg", drop_line())
    write("Game/button.svg", button())
    write("Game/row_shadow.svg", row_shadow())
    write("Game/pointer.svg", pointer())
    write("Game/table_frame.svg", table_frame())
    write("Game/band_top.svg", hud_band(top=True))
    write("Game/band_bottom.svg", hud_band(top=False))
    # The boneyard tray at the size of its two rows of tiles lying across.
    write("Game/boneyard_panel.svg", boneyard_panel(1160, 310))
    write("Game/end_glow.svg", end_glow())
    write("Game/end_marker.svg", end_marker())
    write("Game/boneyard_stack.svg", boneyard_stack())
    write("Game/think_dot.svg", think_dot())
    write("Game/end_banner.svg", plate(900, 240, alpha=0.88, rim_alpha=0.8))
