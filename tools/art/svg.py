"""Small helpers shared by the art scripts: numbers, colours and SVG documents.

The game rasterises SVG with nanosvg (through SDL_image), which draws paths, basic shapes,
linear and radial gradients, strokes and dashes, but no clip paths, masks, patterns,
filters, <use> or text. Everything here keeps to that subset.
"""

import math


def f(v):
    """A number written short: 12.0 -> 12, 3.14159 -> 3.14."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def hex_to_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb_to_hex(rgb):
    return "#" + "".join(f"{max(0, min(255, int(round(v)))):02X}" for v in rgb)


def shade(c, k):
    """k < 0 darkens towards black, k > 0 lightens towards white."""
    r, g, b = hex_to_rgb(c)
    if k < 0:
        return rgb_to_hex((r * (1 + k), g * (1 + k), b * (1 + k)))
    return rgb_to_hex((r + (255 - r) * k, g + (255 - g) * k, b + (255 - b) * k))


def mix(a, b, t):
    ra, ga, ba = hex_to_rgb(a)
    rb, gb, bb = hex_to_rgb(b)
    return rgb_to_hex((ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t))


def star_points(cx, cy, r_out, r_in, n, rotation_deg=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation_deg + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def star(cx, cy, r_out, r_in, n, fill, rotation_deg=-90, extra=""):
    return f'<polygon points="{pts(star_points(cx, cy, r_out, r_in, n, rotation_deg))}" fill="{fill}"{extra}/>'


def crescent(cx, cy, r, inner_dx, inner_r, fill, bg):
    """A crescent as a full disc with a disc of the background over it (no masks)."""
    return (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"/>'
            f'<circle cx="{f(cx + inner_dx)}" cy="{f(cy)}" r="{f(inner_r)}" fill="{bg}"/>')


def document(width, height, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(width)}" height="{f(height)}" '
            f'viewBox="0 0 {f(width)} {f(height)}">{d}{body}</svg>\n')


# Gradients are given in user space (picture coordinates): the rasteriser reads
# bounding-box fractions wrongly.
def linear(id_, stops, x1, y1, x2, y2):
    s = "".join(f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>' for o, c, a in stops)
    return (f'<linearGradient id="{id_}" gradientUnits="userSpaceOnUse" x1="{f(x1)}" y1="{f(y1)}" '
            f'x2="{f(x2)}" y2="{f(y2)}">{s}</linearGradient>')


def radial(id_, stops, cx, cy, r):
    s = "".join(f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>' for o, c, a in stops)
    return (f'<radialGradient id="{id_}" gradientUnits="userSpaceOnUse" cx="{f(cx)}" cy="{f(cy)}" '
            f'r="{f(r)}">{s}</radialGradient>')


class Rng:
    """A tiny deterministic generator, so the art is the same on every run."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x & 0xFFFFFFFF
        return self.state / 0xFFFFFFFF

    def uniform(self, a, b):
        return a + (b - a) * self.next()
