#!/usr/bin/env python3
"""The table themes: for each one the tile face, back, separator and pips, the table's
background and a small swatch of it for the store, and the data assets that list them
(themes.json, the theme collection; themeStore.json, the store's rows with their keys and
prices).

    python3 tools/art/make_art.py          # from the repository root; it writes these too

The first theme is the classic one of table.py. The second, "Clear View", is made for
players with colour-vision deficiency or low vision: a near-black face with large pips in
the colours of the Okabe-Ito palette, one colour per number, and a white numeral at the
outer end of each half. tools/contrast.py checks every theme's pips against its face.
Standard library only; the output is deterministic.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import table  # noqa: E402
from svg import Rng, document, f, linear, radial, shade, under_vignette, vignette_shade  # noqa: E402
from svg import specks as speck_paths  # noqa: E402

W, H = table.TILE_W, table.TILE_H

# Okabe-Ito colours for the numbers 1 to 5; blue and black are too dark to stand out on the
# near-black face, and vermillion reads as orange to red-green colour-blind eyes, so the six
# is plain white: the one number told apart by brightness alone.
CLEAR_PIPS = {1: "#56B4E9", 2: "#E69F00", 3: "#009E73", 4: "#F0E442", 5: "#CC79A7", 6: "#FFFFFF"}

# Each theme: folder, name, store key, price, face (edge, face top, face bottom, pattern),
# pip (centre, rim), back (base, accent, pattern), separator (bar, pin), table (base, style).
THEMES = [
    dict(folder="Classic", name="Classic", key="open10", price=0),
    dict(folder="ClearView", name="ClearView", key="open20", price=0, scale=1.3,
         edge=("#FFFFFF", "#D9D9D9"), face=("#0B0B0B", "#0B0B0B"), pattern=None, rim="#FFFFFF",
         pip=None, back=("#F4F4F4", "#0B0B0B", "bold"), sep=("#FFFFFF", "#FFFFFF"),
         table=("#3B4756", "plain")),
    dict(folder="Ebony", name="Ebony", key="open30", price=100, scale=1.0,
         edge=("#4A4A4A", "#111111"), face=("#262626", "#121212"), pattern="gloss", rim="#5A5A5A",
         pip=("#FFFFFF", "#E6E6E6"), back=("#161616", "#C9C9C9", "lines"), sep=("#C9A54A", "#F2D98A"),
         table=("#5B1E2A", "felt")),
    dict(folder="Walnut", name="Walnut", key="open40", price=150, scale=1.0,
         edge=("#B9874F", "#7A5028"), face=("#F1D3A6", "#DDB67E"), pattern="grain", rim="#8A5C30",
         pip=("#2B160A", "#3D2211"), back=("#5C3418", "#D9A65A", "inlay"), sep=("#5C3418", "#D9A65A"),
         table=("#2F5A3A", "felt")),
    dict(folder="Marble", name="Marble", key="open50", price=250, scale=1.0,
         edge=("#E6E6E6", "#A9A9A9"), face=("#FAFAFA", "#E4E4E4"), pattern="veins", rim="#9A9A9A",
         pip=("#15151A", "#2A2A33"), back=("#1F4D3C", "#D8C07A", "veins"), sep=("#B8962E", "#F3DC8C"),
         table=("#1E3357", "felt")),
    dict(folder="Jade", name="Jade", key="open60", price=400, scale=1.05,
         edge=("#8FCFA4", "#3E8A5A"), face=("#CDEDD6", "#A8DAB7"), pattern="cloud", rim="#4E9468",
         pip=("#0B3A23", "#115232"), back=("#0F5535", "#E5C65C", "knot"), sep=("#0F5535", "#E5C65C"),
         table=("#14463F", "felt")),
    dict(folder="Night", name="Night", key="open70", price=600, scale=1.05,
         edge=("#3B4A8A", "#141B3D"), face=("#1C2650", "#111735"), pattern="stars", rim="#5566B8",
         pip=("#9BEBFF", "#5FD2F5"), back=("#0C1230", "#9BEBFF", "stars"), sep=("#5FD2F5", "#E8FBFF"),
         table=("#17153A", "stars")),
    dict(folder="Sand", name="Sand", key="open80", price=800, scale=1.0,
         edge=("#E2C48C", "#B38B4C"), face=("#F6E7C6", "#EBD5A6"), pattern="dunes", rim="#B8924F",
         pip=("#7A2E0C", "#8F3A12"), back=("#B35A24", "#F6E7C6", "dunes"), sep=("#8F3A12", "#F2C26B"),
         table=("#8A5426", "felt")),
    dict(folder="Candy", name="Candy", key="open90", price=1000, scale=1.1,
         edge=("#FFB3D1", "#E5609B"), face=("#FFF4F9", "#FFE1EE"), pattern="stripes", rim="#E06A9E",
         pip=("#A3124F", "#BC1A5E"), back=("#FF7FB3", "#FFFFFF", "swirl"), sep=("#E5609B", "#FFF27A"),
         table=("#2E9E8C", "dots")),
    dict(folder="Ocean", name="Ocean", key="open100", price=1500, scale=1.0,
         edge=("#9FDDE6", "#3A93A8"), face=("#E7F8FA", "#C9EDF2"), pattern="waves", rim="#4AA2B5",
         pip=("#07344F", "#0B4566"), back=("#0B4F73", "#8FE3EF", "waves"), sep=("#0B4F73", "#FFD27A"),
         table=("#0D3B66", "waves")),
    dict(folder="Arctic", name="Arctic", key="open125", price=2000, scale=1.0,
         edge=("#D8ECFF", "#8FB4D9"), face=("#F7FBFF", "#E1EEFA"), pattern="frost", rim="#8FB0D0",
         pip=("#0E2A52", "#173A6B"), back=("#3C6FA8", "#FFFFFF", "frost"), sep=("#3C6FA8", "#DFF1FF"),
         table=("#27415E", "felt")),
    dict(folder="Royal", name="Royal", key="open150", price=3000, scale=1.05,
         edge=("#F4D77C", "#A8741C"), face=("#F5DE92", "#E2BD5C"), pattern="damask", rim="#A87A22",
         pip=("#5A0A18", "#6E1020"), back=("#4A1766", "#F4D77C", "crown"), sep=("#5A0A18", "#FFF1B8"),
         table=("#3D1452", "felt")),
]

DIGITS = {
    1: "M12,4 L12,24 M7,8 L12,4 M7,24 L17,24",
    2: "M6,9 C6,3 18,3 18,9 C18,14 6,18 6,24 L18,24",
    3: "M6,5 L18,5 L11,12 C17,11 19,15 18,19 C17,25 8,25 6,21",
    4: "M15,24 L15,4 L5,18 L19,18",
    5: "M18,4 L7,4 L6,13 C10,10 18,11 18,18 C18,25 8,25 6,21",
    6: "M17,5 C10,3 6,10 6,17 C6,24 18,25 18,17 C18,11 9,11 6,16",
}


# ---- faces ----

def face_pattern(kind, rng, top, bottom):
    out = ""
    if kind == "gloss":
        out += '<path d="M8,60 C30,30 80,20 112,10 L112,8 L8,8 Z" fill="#FFFFFF" fill-opacity="0.08"/>'
    elif kind == "grain":
        for i in range(16):
            x = 10 + i * 6.5 + rng.uniform(-2, 2)
            d = f"M{f(x)},8"
            for k in range(1, 7):
                d += f" Q{f(x + rng.uniform(-5, 5))},{f(8 + k * 37 - 18)} {f(x + rng.uniform(-2, 2))},{f(8 + k * 37)}"
            out += f'<path d="{d}" stroke="{shade(bottom, -0.25)}" stroke-width="{f(rng.uniform(0.8, 1.8))}" fill="none" stroke-opacity="0.35"/>'
    elif kind == "veins":
        for _ in range(5):
            x, y = rng.uniform(5, 115), rng.uniform(5, 235)
            d = f"M{f(x)},{f(y)}"
            for _k in range(5):
                x += rng.uniform(-25, 25)
                y += rng.uniform(15, 45)
                d += f" L{f(x)},{f(y)}"
            out += f'<path d="{d}" stroke="#8C8C96" stroke-width="{f(rng.uniform(0.6, 1.6))}" fill="none" stroke-opacity="0.35" stroke-linejoin="round"/>'
    elif kind == "cloud":
        for _ in range(9):
            out += (f'<ellipse cx="{f(rng.uniform(10, 110))}" cy="{f(rng.uniform(10, 230))}" rx="{f(rng.uniform(10, 26))}" '
                    f'ry="{f(rng.uniform(6, 14))}" fill="#FFFFFF" fill-opacity="0.16"/>')
    elif kind == "stars":
        for _ in range(22):
            out += f'<circle cx="{f(rng.uniform(10, 110))}" cy="{f(rng.uniform(10, 230))}" r="{f(rng.uniform(0.5, 1.3))}" fill="#FFFFFF" fill-opacity="0.35"/>'
    elif kind == "dunes":
        for i in range(6):
            y = 30 + i * 38
            out += f'<path d="M6,{y} Q40,{y - 12} 70,{y} T116,{y - 4}" stroke="{shade(bottom, -0.18)}" stroke-width="1.6" fill="none" stroke-opacity="0.35"/>'
    elif kind == "stripes":
        for i in range(-6, 12):
            x = i * 22
            out += f'<path d="M{x},240 L{x + 120},0" stroke="#FFB3D1" stroke-width="7" stroke-opacity="0.22"/>'
    elif kind == "waves":
        for i in range(7):
            y = 22 + i * 33
            out += f'<path d="M6,{y} Q21,{y - 7} 36,{y} T66,{y} T96,{y} T126,{y}" stroke="#5FB7C9" stroke-width="1.4" fill="none" stroke-opacity="0.3"/>'
    elif kind == "frost":
        for _ in range(6):
            cx, cy, r = rng.uniform(15, 105), rng.uniform(15, 225), rng.uniform(6, 11)
            for a in range(0, 180, 60):
                dx, dy = r * math.cos(math.radians(a)), r * math.sin(math.radians(a))
                out += f'<path d="M{f(cx - dx)},{f(cy - dy)} L{f(cx + dx)},{f(cy + dy)}" stroke="#9CC3E6" stroke-width="1.1" stroke-opacity="0.45"/>'
    elif kind == "damask":
        for row in range(4):
            for col in range(2):
                cx, cy = 35 + col * 50, 35 + row * 57
                out += f'<path d="M{cx},{cy - 12} Q{cx + 10},{cy} {cx},{cy + 12} Q{cx - 10},{cy} {cx},{cy - 12} Z" fill="#FFFFFF" fill-opacity="0.14"/>'
    return out


def tile_front(t, rng):
    (edge_a, edge_b), (top, bottom), rim = t["edge"], t["face"], t["rim"]
    defs = linear("edge", [(0, edge_a, 1), (1, edge_b, 1)], 0, 0, W, H)
    defs += linear("face", [(0, top, 1), (1, bottom, 1)], 10, 0, 110, 240)
    body = f'<rect x="0.5" y="0.5" width="{W - 1}" height="{H - 1}" rx="18" fill="url(#edge)"/>'
    inset = 6 if t["folder"] == "ClearView" else 4.5
    body += f'<rect x="{inset}" y="{inset - 0.5}" width="{W - 2 * inset}" height="{H - 2 * inset - 1}" rx="15" fill="url(#face)"/>'
    if t["pattern"]:
        body += face_pattern(t["pattern"], rng, top, bottom)
    if t["folder"] != "ClearView":
        body += '<path d="M10,40 L10,22 C10,14 15,9 24,9 L96,9" stroke="#FFFFFF" stroke-width="3" fill="none" stroke-linecap="round" opacity="0.45"/>'
    body += f'<rect x="0.5" y="0.5" width="{W - 1}" height="{H - 1}" rx="18" fill="none" stroke="{rim}" stroke-opacity="0.8" stroke-width="1.5"/>'
    return document(W, H, body, defs)


# ---- backs ----

def back_pattern(kind, accent, base):
    out = ""
    if kind == "bold":
        out += f'<path d="M22,22 L98,218 M98,22 L22,218" stroke="{accent}" stroke-width="10" stroke-linecap="round"/>'
        out += f'<circle cx="60" cy="120" r="20" fill="{base}" stroke="{accent}" stroke-width="8"/>'
    elif kind == "lines":
        for i in range(9):
            y = 36 + i * 21
            out += f'<path d="M22,{y} L98,{y}" stroke="{accent}" stroke-width="1.4" stroke-opacity="0.5"/>'
        out += f'<rect x="44" y="104" width="32" height="32" fill="none" stroke="{accent}" stroke-width="2.5" transform="rotate(45 60 120)"/>'
    elif kind == "inlay":
        out += f'<rect x="30" y="30" width="60" height="180" rx="30" fill="none" stroke="{accent}" stroke-width="3"/>'
        out += f'<circle cx="60" cy="120" r="14" fill="{accent}" fill-opacity="0.8"/>'
        out += f'<circle cx="60" cy="60" r="6" fill="{accent}" fill-opacity="0.6"/><circle cx="60" cy="180" r="6" fill="{accent}" fill-opacity="0.6"/>'
    elif kind == "veins":
        out += f'<path d="M20,40 L50,90 L35,150 L70,210 M90,30 L75,100 L100,170" stroke="{accent}" stroke-width="1.6" fill="none" stroke-opacity="0.55"/>'
        out += f'<circle cx="60" cy="120" r="16" fill="none" stroke="{accent}" stroke-width="3"/>'
    elif kind == "knot":
        for k in range(4):
            out += f'<rect x="40" y="100" width="40" height="40" rx="10" fill="none" stroke="{accent}" stroke-width="2.5" transform="rotate({k * 22.5} 60 120)"/>'
        out += f'<circle cx="60" cy="50" r="8" fill="none" stroke="{accent}" stroke-width="2"/><circle cx="60" cy="190" r="8" fill="none" stroke="{accent}" stroke-width="2"/>'
    elif kind == "stars":
        rng = Rng(5)
        for _ in range(26):
            out += f'<circle cx="{f(rng.uniform(18, 102))}" cy="{f(rng.uniform(18, 222))}" r="{f(rng.uniform(0.7, 1.8))}" fill="{accent}" fill-opacity="0.8"/>'
        out += f'<circle cx="60" cy="120" r="18" fill="{accent}" fill-opacity="0.85"/><circle cx="68" cy="114" r="16" fill="{base}"/>'
    elif kind == "dunes":
        for i in range(7):
            y = 40 + i * 26
            out += f'<path d="M16,{y} Q40,{y - 14} 60,{y} T104,{y}" stroke="{accent}" stroke-width="2.2" fill="none" stroke-opacity="0.6"/>'
    elif kind == "swirl":
        for r in (34, 24, 14):
            out += f'<circle cx="60" cy="120" r="{r}" fill="none" stroke="{accent}" stroke-width="4" stroke-dasharray="10 7"/>'
        # Only stripes that stay on the tile: strokes far outside the picture draw as white
        # blocks in SDL_image's rasteriser at some sizes.
        for i in range(0, 4):
            x = i * 24
            out += f'<path d="M{x},40 L{x + 30},10" stroke="{accent}" stroke-width="4" stroke-opacity="0.4"/>'
    elif kind == "waves":
        for i in range(8):
            y = 34 + i * 25
            out += f'<path d="M16,{y} Q27,{y - 8} 38,{y} T60,{y} T82,{y} T104,{y}" stroke="{accent}" stroke-width="2" fill="none" stroke-opacity="0.6"/>'
    elif kind == "frost":
        for a in range(0, 180, 30):
            dx, dy = 34 * math.cos(math.radians(a)), 34 * math.sin(math.radians(a))
            out += f'<path d="M{f(60 - dx)},{f(120 - dy)} L{f(60 + dx)},{f(120 + dy)}" stroke="{accent}" stroke-width="2.4" stroke-linecap="round"/>'
        out += f'<circle cx="60" cy="120" r="6" fill="{accent}"/>'
    elif kind == "crown":
        out += (f'<path d="M36,132 L36,106 L48,118 L60,98 L72,118 L84,106 L84,132 Z" fill="{accent}" '
                f'stroke="{shade(accent, -0.4)}" stroke-width="1.5"/>')
        out += f'<path d="M30,60 L90,60 M30,180 L90,180" stroke="{accent}" stroke-width="2" stroke-opacity="0.7"/>'
    return out


def tile_back(t):
    base, accent, kind = t["back"]
    defs = linear("back", [(0, shade(base, 0.12), 1), (1, shade(base, -0.3), 1)], 0, 0, W, H)
    body = f'<rect x="0.5" y="0.5" width="{W - 1}" height="{H - 1}" rx="18" fill="url(#back)"/>'
    body += f'<rect x="9" y="9" width="{W - 18}" height="{H - 18}" rx="11" fill="none" stroke="{accent}" stroke-width="3"/>'
    body += back_pattern(kind, accent, base)
    edge = "#FFFFFF" if t["folder"] == "ClearView" else shade(base, -0.5)
    body += f'<rect x="0.5" y="0.5" width="{W - 1}" height="{H - 1}" rx="18" fill="none" stroke="{edge}" stroke-width="1.5"/>'
    return document(W, H, body, defs)


def tile_separator(t):
    bar, pin = t["sep"]
    w, h = 100, 14
    body = f'<rect x="2" y="4.5" width="{w - 4}" height="5" rx="2.5" fill="{bar}"/>'
    body += f'<circle cx="50" cy="7" r="6" fill="{pin}" stroke="{shade(pin, -0.45)}" stroke-width="1"/>'
    return document(w, h, body)


def pip(centre, rim, shine=True):
    defs = radial("pip", [(0, centre, 1), (0.75, centre, 1), (1, rim, 1)], 16, 16, 15)
    body = '<circle cx="16" cy="16" r="14" fill="url(#pip)"/>'
    if shine:
        body += '<path d="M8,12 A9,9 0 0 1 14,7" stroke="#FFFFFF" stroke-width="1.6" fill="none" stroke-opacity="0.45" stroke-linecap="round"/>'
    return document(32, 32, body, defs)


def clear_pip(colour):
    # Flat and full: the colour itself is the cue, nothing shaded inside it.
    defs = radial("pip", [(0, colour, 1), (1, colour, 1)], 16, 16, 16)
    return document(32, 32, '<circle cx="16" cy="16" r="15.5" fill="url(#pip)"/>', defs)


def numeral(n):
    # The white digit, drawn in strokes (the rasteriser draws no text).
    body = (f'<path d="{DIGITS[n]}" stroke="#FFFFFF" stroke-width="3.8" fill="none" stroke-linecap="round" '
            'stroke-linejoin="round"/>')
    return document(24, 28, body)


# ---- tables ----

def table_bg(base, style, seed, w=1242, h=2208, specks=700):
    rng = Rng(seed)
    k = w / 1242
    r = math.hypot(w, h) * 0.55
    cloth = [(0, shade(base, 0.14)), (0.6, base), (1, shade(base, -0.35))]
    if style == "plain":
        # Calm and even: nothing on the table competes with the tiles.
        defs = radial("felt", [(o, c, 1) for o, c in cloth], w / 2, h * 0.46, r)
        return document(w, h, f'<rect width="{w}" height="{h}" fill="url(#felt)"/>', defs)
    vignette = (w / 2, h / 2, math.hypot(w, h) * 0.52, 0.5, 0.62)
    defs = radial("felt", under_vignette(cloth, r, *vignette[2:]), w / 2, h * 0.46, r)
    body = f'<rect width="{w}" height="{h}" fill="url(#felt)"/>'
    dots = []
    if style in ("felt", "dots", "stars", "waves"):
        light, dark = shade(base, 0.45), shade(base, -0.55)
        for _ in range(specks):
            x, y = rng.uniform(0, w), rng.uniform(0, h)
            c = light if rng.next() < 0.5 else dark
            dots.append((x, y, rng.uniform(0.8, 2.2) * k, c, rng.uniform(0.08, 0.18)))
    def shaded(discs):  # as the vignette over them would darken them
        return [(x, y, r_, vignette_shade(c, x, y, *vignette), a) for x, y, r_, c, a in discs]

    body += speck_paths(shaded(dots), w)
    if style == "stars":
        stars = []
        for _ in range(int(160 * k) + 8):
            x, y = rng.uniform(0, w), rng.uniform(0, h)
            stars.append((x, y, rng.uniform(1.2, 3.4) * k, "#FFFFFF", rng.uniform(0.25, 0.7)))
        body += speck_paths(shaded(stars), w, bands=3)
    elif style == "dots":
        step = 96 * k
        grid = []
        for row in range(int(h / step) + 1):
            for col in range(int(w / step) + 1):
                x = col * step + (step / 2 if row % 2 else 0)
                grid.append((x, row * step, 9 * k, "#FFFFFF", 0.07))
        body += speck_paths(shaded(grid), w)
    elif style == "waves":
        step = 120 * k
        d = ""
        for row in range(int(h / step) + 2):
            d += f"M0,{f(row * step)}"
            for col in range(int(w / (60 * k)) + 2):
                d += f" q{f(30 * k)},{f(-18 * k)} {f(60 * k)},0"
        body += f'<path d="{d}" stroke="#FFFFFF" stroke-width="{f(3 * k)}" fill="none" stroke-opacity="0.06"/>'
    return document(w, h, body, defs)


# ---- writing ----

def theme_record(t):
    folder = t["folder"]
    base = f"Tiles/{folder}"
    if folder == "Classic":
        pips = {n: "Tiles/Classic/pip" for n in range(1, 7)}
        background = "Table/b1"
    else:
        pips = ({n: f"{base}/pip{n}" for n in range(1, 7)} if folder == "ClearView"
                else {n: f"{base}/pip" for n in range(1, 7)})
        background = f"Table/{folder}"
    record = {
        "themeName": t["name"],
        "rockFrontSprite": f"{base}/front",
        "rockBackSprite": f"{base}/back",
        "rockSeparator": f"{base}/separator",
        "dotsScale": t.get("scale", 1.0),
        "boneDotViewList": [{"dotCount": n, "dotSprite": pips[n]} for n in range(1, 7)],
        "needUseBGChilds": False,
        "tableBackground": background,
    }
    if folder == "ClearView":
        record["boneNumeralViewList"] = [{"dotCount": n, "dotSprite": f"{base}/numeral{n}"} for n in range(1, 7)]
    return record


def write_all(write, write_json):
    for index, t in enumerate(THEMES):
        folder = t["folder"]
        if folder == "Classic":
            write("Themes/Classic_swatch.svg", table_bg("#2C7D4D", "felt", seed=11, w=300, h=200, specks=120))
            continue
        rng = Rng(100 + index)
        write(f"Tiles/{folder}/front.svg", tile_front(t, rng))
        write(f"Tiles/{folder}/back.svg", tile_back(t))
        write(f"Tiles/{folder}/separator.svg", tile_separator(t))
        if folder == "ClearView":
            for n, colour in CLEAR_PIPS.items():
                write(f"Tiles/{folder}/pip{n}.svg", clear_pip(colour))
                write(f"Tiles/{folder}/numeral{n}.svg", numeral(n))
        else:
            write(f"Tiles/{folder}/pip.svg", pip(*t["pip"]))
        base, style = t["table"]
        write(f"Table/{folder}.svg", table_bg(base, style, seed=200 + index))
        write(f"Themes/{folder}_swatch.svg", table_bg(base, style, seed=300 + index, w=300, h=200, specks=120))
    write_json("themes.json", {"themesList": [theme_record(t) for t in THEMES]})
    write_json("themeStore.json", {"rows": [
        {"themeId": t["key"], "themeIndex": i, "themePrice": t["price"], "themeName": t["name"],
         "swatch": f"Themes/{t['folder']}_swatch"} for i, t in enumerate(THEMES)]})

