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


def under_vignette(stops, r, vr, darkness, start):
    """The stops (offset, colour) of an opaque radial gradient of radius `r` as seen under a
    black vignette about the same centre, clear up to `start` of its radius `vr` and reaching
    `darkness` at `vr`: one full-picture fill instead of two (each costs a fill of every pixel)."""
    def colour(t):
        for (o0, c0), (o1, c1) in zip(stops, stops[1:]):
            if t <= o1:
                return mix(c0, c1, 0 if o1 == o0 else max(0.0, (t - o0) / (o1 - o0)))
        return stops[-1][1]

    def shadow(t):
        u = t * r / vr
        return darkness * min(1.0, max(0.0, (u - start) / (1 - start)))

    knots = {k / 20 for k in range(21)} | {o for o, _ in stops}
    knots |= {round(v * vr / r, 2) for v in (start, 1.0) if v * vr / r < 1}
    return [(t, shade(colour(t), -shadow(t)), 1) for t in sorted(knots)]


def vignette_shade(c, x, y, cx, cy, vr, darkness, start, step=0.1):
    """The colour `c` of something drawn over an `under_vignette` gradient at (x, y), darkened
    as the vignette above it would have (in steps, so alike shapes can share one path)."""
    u = math.hypot(x - cx, y - cy) / vr
    v = darkness * min(1.0, max(0.0, (u - start) / (1 - start)))
    return shade(c, -round(v / step) * step if step else -v)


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


def specks(dots, width, columns=8, bands=2):
    """Many small discs (x, y, r, colour, opacity) drawn as a few paths.

    nanosvg walks every row of the picture for each shape it draws and fills a row from the
    shape's leftmost to its rightmost pixel, so thousands of circles, or one path spread
    across the width, cost as much as many full-screen fills. Discs are grouped into paths by
    column, colour and opacity band (a band's opacity is the mean of its discs)."""
    lo = min((d[4] for d in dots), default=0)
    hi = max((d[4] for d in dots), default=0)
    groups = {}
    for x, y, r, c, a in dots:
        band = min(bands - 1, int((a - lo) / (hi - lo) * bands)) if hi > lo else 0
        col = min(columns - 1, max(0, int(x * columns / width)))
        g = groups.setdefault((col, c, band), [[], []])
        g[0].append(f"M{f(x - r)},{f(y)}a{f(r)},{f(r)} 0 1 0 {f(2 * r)},0a{f(r)},{f(r)} 0 1 0 {f(-2 * r)},0z")
        g[1].append(a)
    return "".join(f'<path d="{"".join(d)}" fill="{c}" fill-opacity="{f(sum(a) / len(a))}"/>'
                   for (_, c, _), (d, a) in sorted(groups.items()))


def strokes(lines, width, attributes, columns=8):
    """Short straight strokes ((x0, y0, x1, y1), all styled alike) drawn as a few paths, one
    per column of the picture (see specks)."""
    groups = {}
    for x0, y0, x1, y1 in lines:
        col = min(columns - 1, max(0, int(x0 * columns / width)))
        groups.setdefault(col, []).append(f"M{f(x0)},{f(y0)}L{f(x1)},{f(y1)}")
    return "".join(f'<path d="{"".join(d)}" {attributes}/>' for _, d in sorted(groups.items()))
