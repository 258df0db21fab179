"""The first table theme: tile face, back, separator and pip; the felt table backgrounds
and the boneyard panel."""

import math

from svg import Rng, document, f, linear, radial, shade, specks, strokes, under_vignette, vignette_shade

TILE_W, TILE_H = 120, 240


def tile_front():
    defs = linear("edge", [(0, "#EFE6CF", 1), (1, "#C9BA97", 1)], 0, 0, TILE_W, TILE_H)
    defs += linear("face", [(0, "#FFFEF9", 1), (0.5, "#F8F1E1", 1), (1, "#EDE2C8", 1)], 10, 0, 110, 240)
    body = f'<rect x="0.5" y="0.5" width="{TILE_W - 1}" height="{TILE_H - 1}" rx="18" fill="url(#edge)"/>'
    body += f'<rect x="4.5" y="4" width="{TILE_W - 9}" height="{TILE_H - 10}" rx="15" fill="url(#face)"/>'
    # Light from the top left, a soft rim at the bottom right.
    body += '<path d="M10,40 L10,22 C10,14 15,9 24,9 L96,9" stroke="#FFFFFF" stroke-width="3" fill="none" stroke-linecap="round" opacity="0.9"/>'
    body += '<path d="M110,40 L110,218 C110,226 105,231 96,231 L30,231" stroke="#BFAE88" stroke-width="2.5" fill="none" stroke-linecap="round" opacity="0.35"/>'
    body += f'<rect x="0.5" y="0.5" width="{TILE_W - 1}" height="{TILE_H - 1}" rx="18" fill="none" stroke="#9E8E6A" stroke-opacity="0.55" stroke-width="1.5"/>'
    return document(TILE_W, TILE_H, body, defs)


def tile_back():
    wine, gold = "#7E1F2E", "#D9B25F"
    defs = linear("back", [(0, shade(wine, 0.12), 1), (1, shade(wine, -0.35), 1)], 0, 0, TILE_W, TILE_H)
    body = f'<rect x="0.5" y="0.5" width="{TILE_W - 1}" height="{TILE_H - 1}" rx="18" fill="url(#back)"/>'
    body += f'<rect x="9" y="9" width="{TILE_W - 18}" height="{TILE_H - 18}" rx="11" fill="none" stroke="{gold}" stroke-width="3"/>'
    body += f'<rect x="15" y="15" width="{TILE_W - 30}" height="{TILE_H - 30}" rx="7" fill="none" stroke="{gold}" stroke-width="1.2" stroke-opacity="0.6"/>'
    # A lattice of eight-pointed stars, the classic geometric pattern.
    for row in range(5):
        for col in range(2):
            cx = 40 + col * 40
            cy = 40 + row * 40
            for turn in (0, 45):
                body += (f'<rect x="{cx - 10}" y="{cy - 10}" width="20" height="20" fill="none" stroke="{gold}" '
                         f'stroke-width="1.6" stroke-opacity="0.55" transform="rotate({turn} {cx} {cy})"/>')
            body += f'<circle cx="{cx}" cy="{cy}" r="3" fill="{gold}" fill-opacity="0.55"/>'
    for row in range(4):
        cx, cy = 60, 60 + row * 40
        body += f'<polygon points="{cx},{cy - 7} {cx + 7},{cy} {cx},{cy + 7} {cx - 7},{cy}" fill="{gold}" fill-opacity="0.35"/>'
    # The medallion at the centre.
    body += f'<circle cx="60" cy="120" r="22" fill="{shade(wine, -0.2)}" stroke="{gold}" stroke-width="2.5"/>'
    for turn in (0, 45):
        body += f'<rect x="48" y="108" width="24" height="24" fill="{gold}" transform="rotate({turn} 60 120)"/>'
    body += f'<circle cx="60" cy="120" r="6" fill="{shade(wine, -0.1)}"/>'
    body += '<path d="M12,40 L12,24 C12,16 17,11 26,11 L94,11" stroke="#FFFFFF" stroke-width="2.5" fill="none" stroke-linecap="round" opacity="0.3"/>'
    body += f'<rect x="0.5" y="0.5" width="{TILE_W - 1}" height="{TILE_H - 1}" rx="18" fill="none" stroke="#3A0A12" stroke-width="1.5"/>'
    return document(TILE_W, TILE_H, body, defs)


def separator():
    w, h = 100, 14
    defs = linear("bar", [(0, "#6B5B45", 1), (1, "#3E3326", 1)], 0, 4, 0, 10)
    defs += radial("pin", [(0, "#FFF4C2", 1), (0.5, "#D9B25F", 1), (1, "#8C6A23", 1)], 48, 5, 7)
    body = f'<rect x="2" y="4.5" width="{w - 4}" height="5" rx="2.5" fill="url(#bar)"/>'
    body += f'<path d="M4,10.5 L{w - 4},10.5" stroke="#FFFFFF" stroke-width="1.2" stroke-opacity="0.7" stroke-linecap="round"/>'
    body += '<circle cx="50" cy="7" r="6" fill="url(#pin)" stroke="#7A5A1C" stroke-width="1"/>'
    return document(w, h, body, defs)


def pip():
    defs = radial("pip", [(0, "#0C0C10", 1), (0.7, "#1C1C24", 1), (1, "#3A3A46", 1)], 14, 13, 15)
    body = '<circle cx="16" cy="16" r="14" fill="url(#pip)"/>'
    body += '<path d="M7,22 A11,11 0 0 0 25,22" stroke="#FFFFFF" stroke-width="1.4" fill="none" stroke-opacity="0.35" stroke-linecap="round"/>'
    return document(32, 32, body, defs)


def felt(base, seed, w=1242, h=2208):
    rng = Rng(seed)
    r = math.hypot(w, h) * 0.55
    cloth = [(0, shade(base, 0.16)), (0.55, base), (1, shade(base, -0.38))]
    vignette = (w / 2, h / 2, math.hypot(w, h) * 0.52, 0.55, 0.62)
    defs = radial("felt", under_vignette(cloth, r, *vignette[2:]), w / 2, h * 0.46, r)
    body = f'<rect width="{w}" height="{h}" fill="url(#felt)"/>'
    # Large soft mottling, then the fine nap of the cloth.
    blobs = ""
    for i in range(36):
        x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(120, 320)
        c = "#FFFFFF" if rng.next() < 0.5 else "#000000"
        c = vignette_shade(c, x, y, *vignette, step=0)
        defs += radial(f"m{i}", [(0, c, 0.045), (1, c, 0)], x, y, r)
        blobs += f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="url(#m{i})"/>'
    body += blobs
    light, dark = shade(base, 0.5), shade(base, -0.6)
    dots = []
    for _ in range(2600):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        r = rng.uniform(0.8, 2.2)
        c = light if rng.next() < 0.5 else dark
        dots.append((x, y, r, vignette_shade(c, x, y, *vignette), rng.uniform(0.08, 0.2)))
    body += specks(dots, w)
    lines = []
    for _ in range(500):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        a = rng.uniform(0, math.pi)
        l = rng.uniform(4, 9)
        lines.append((x, y, x + math.cos(a) * l, y + math.sin(a) * l))
    body += strokes(lines, w, f'stroke="{light}" stroke-width="1.2" stroke-opacity="0.12" stroke-linecap="round"')
    # (The nap is too faint for the vignette over it to show.)
    return document(w, h, body, defs)


def boneyard_panel(w=1160, h=560):
    rng = Rng(77)
    wood = "#8A5A2E"
    defs = linear("wood", [(0, shade(wood, 0.18), 1), (1, shade(wood, -0.3), 1)], 0, 0, 0, h)
    defs += linear("bed", [(0, "#0E2A1C", 1), (0.2, "#153B28", 1), (1, "#1A4631", 1)], 0, 40, 0, h - 40)
    body = f'<rect x="0" y="0" width="{w}" height="{h}" rx="44" fill="url(#wood)"/>'
    for _ in range(34):
        y = rng.uniform(14, h - 14)
        amp = rng.uniform(3, 9)
        c = shade(wood, -0.35) if rng.next() < 0.6 else shade(wood, 0.3)
        x0, x1 = 30, w - 30
        d = f"M{x0},{f(y)}"
        for k in range(1, 9):
            x = x0 + (x1 - x0) * k / 8
            d += f" Q{f(x - (x1 - x0) / 16)},{f(y + amp * (1 if k % 2 else -1))} {f(x)},{f(y + rng.uniform(-2, 2))}"
        body += f'<path d="{d}" stroke="{c}" stroke-width="{f(rng.uniform(1.2, 3))}" fill="none" stroke-opacity="0.5"/>'
    body += f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="41" fill="none" stroke="#E3B57A" stroke-opacity="0.6" stroke-width="3"/>'
    # The felt bed the tiles lie on, sunk into the tray.
    body += f'<rect x="40" y="40" width="{w - 80}" height="{h - 80}" rx="24" fill="url(#bed)"/>'
    body += f'<rect x="40" y="40" width="{w - 80}" height="{h - 80}" rx="24" fill="none" stroke="#000000" stroke-opacity="0.5" stroke-width="5"/>'
    body += f'<path d="M64,{h - 41} L{w - 64},{h - 41}" stroke="#FFFFFF" stroke-opacity="0.25" stroke-width="2" stroke-linecap="round"/>'
    body += f'<path d="M70,{h / 2} L{w - 70},{h / 2}" stroke="#000000" stroke-opacity="0.18" stroke-width="3" stroke-dasharray="14 10" stroke-linecap="round"/>'
    return document(w, h, body, defs)
