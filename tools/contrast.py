#!/usr/bin/env python3
"""Checks that every table theme's pips (and numerals, where a theme has them) stand out
from its tile face: the WCAG 2 contrast ratio between every colour of the pip and every
colour of the face must be 4.5:1 or better.

    python3 tools/contrast.py            # from the repository root; exit status 1 on a failure

The face colours are the stops of the face gradient (id "face") of the theme's front
picture; a pip's are the stops of its gradient (id "pip"), a numeral's its stroke colour.
The worst pair counts. Standard library only.
"""

import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
MINIMUM = 4.5


def luminance(hex_colour):
    c = hex_colour.lstrip("#")
    channels = [int(c[i:i + 2], 16) / 255 for i in (0, 2, 4)]
    lin = [v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4 for v in channels]
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def read(picture):
    with open(os.path.join(ASSETS, picture + ".svg"), encoding="utf-8") as f:
        return f.read()


def gradient_stops(svg, gradient_id):
    m = re.search(r'<(?:linear|radial)Gradient id="%s".*?</(?:linear|radial)Gradient>' % gradient_id, svg, re.S)
    if not m:
        raise ValueError(f'no gradient "{gradient_id}"')
    return re.findall(r'stop-color="(#[0-9A-Fa-f]{6})"', m.group(0))


def stroke_colours(svg):
    return re.findall(r'stroke="(#[0-9A-Fa-f]{6})"', svg)


def worst(colours, face):
    return min(ratio(c, f) for c in colours for f in face)


def main():
    with open(os.path.join(ASSETS, "themes.json"), encoding="utf-8") as f:
        themes = json.load(f)["themesList"]
    failed = False
    print(f"{'theme':<12} {'pips : face':>12} {'numerals':>10}")
    for theme in themes:
        face = gradient_stops(read(theme["rockFrontSprite"]), "face")
        pips = min(worst(gradient_stops(read(d["dotSprite"]), "pip"), face) for d in theme["boneDotViewList"])
        numerals = theme.get("boneNumeralViewList") or []
        num = min((worst(stroke_colours(read(d["dotSprite"])), face) for d in numerals), default=None)
        ok = pips >= MINIMUM and (num is None or num >= MINIMUM)
        failed |= not ok
        num_text = f"{num:.1f}:1" if num is not None else "-"
        print(f"{theme['themeName']:<12} {pips:>10.1f}:1 {num_text:>10}{'' if ok else '   BELOW 4.5:1'}")
        if theme.get("boneNumeralViewList"):
            for d in theme["boneDotViewList"]:
                r = worst(gradient_stops(read(d["dotSprite"]), "pip"), face)
                print(f"{'':<12}   {d['dotCount']}: {r:.1f}:1")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
