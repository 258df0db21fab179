"""Round, expressive emoji faces for the message bubbles."""

from svg import document, f, radial

S = 128


def base(red=False):
    if red:
        stops = [(0, "#FFB199", 1), (0.6, "#FF6B5B", 1), (1, "#D93A2B", 1)]
    else:
        stops = [(0, "#FFF0A0", 1), (0.55, "#FFD23F", 1), (1, "#F2A51A", 1)]
    defs = radial("face", stops, 52, 44, 78)
    body = '<circle cx="64" cy="64" r="60" fill="url(#face)"/>'
    body += '<circle cx="64" cy="64" r="59" fill="none" stroke="#C9820E" stroke-opacity="0.55" stroke-width="3"/>'
    body += '<ellipse cx="48" cy="28" rx="18" ry="9" fill="#FFFFFF" opacity="0.35"/>'
    return defs, body


INK = "#5B3A0B"
MOUTH = "#7A2E12"


def dot_eyes(y=54, r=6.5):
    return (f'<ellipse cx="45" cy="{y}" rx="{r * 0.8}" ry="{r}" fill="{INK}"/>'
            f'<ellipse cx="83" cy="{y}" rx="{r * 0.8}" ry="{r}" fill="{INK}"/>'
            f'<circle cx="47" cy="{y - 2.5}" r="1.8" fill="#FFFFFF"/><circle cx="85" cy="{y - 2.5}" r="1.8" fill="#FFFFFF"/>')


def arc_eye(x, y, up=True):
    d = -9 if up else 9
    return f'<path d="M{x - 9},{y} Q{x},{y + d} {x + 9},{y}" stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round"/>'


def open_mouth(y=78, w=26, h=24, tongue=True):
    out = f'<path d="M{64 - w},{y} Q64,{y + h * 2} {64 + w},{y} Z" fill="{MOUTH}"/>'
    out += f'<path d="M{64 - w + 3},{y + 1} Q64,{y + 7} {64 + w - 3},{y + 1} Q64,{y + 3} {64 - w + 3},{y + 1} Z" fill="#FFFFFF"/>'
    if tongue:
        out += f'<path d="M{64 - w * 0.45},{y + h * 0.75} Q64,{y + h * 0.45} {64 + w * 0.45},{y + h * 0.75} Q64,{y + h * 1.05} {64 - w * 0.45},{y + h * 0.75} Z" fill="#FF7A7A"/>'
    return out


def heart(cx, cy, s, color="#E8344E"):
    return (f'<path d="M{f(cx)},{f(cy + s * 0.9)} C{f(cx - s * 1.6)},{f(cy - s * 0.1)} {f(cx - s * 0.9)},{f(cy - s * 1.2)} {f(cx)},{f(cy - s * 0.45)} '
            f'C{f(cx + s * 0.9)},{f(cy - s * 1.2)} {f(cx + s * 1.6)},{f(cy - s * 0.1)} {f(cx)},{f(cy + s * 0.9)} Z" fill="{color}"/>')


def tear(x, y, s=1.0):
    return (f'<path d="M{x},{y} C{f(x - 7 * s)},{f(y + 10 * s)} {f(x - 6 * s)},{f(y + 18 * s)} {x},{f(y + 18 * s)} '
            f'C{f(x + 6 * s)},{f(y + 18 * s)} {f(x + 7 * s)},{f(y + 10 * s)} {x},{y} Z" fill="#5AB8F0"/>')


def happy():
    return arc_eye(45, 56) + arc_eye(83, 56) + f'<path d="M38,78 Q64,104 90,78" stroke="{MOUTH}" stroke-width="6" fill="none" stroke-linecap="round"/>' + \
        '<circle cx="32" cy="74" r="8" fill="#FF7A59" opacity="0.35"/><circle cx="96" cy="74" r="8" fill="#FF7A59" opacity="0.35"/>'


def laugh():
    out = (f'<path d="M34,52 L48,57 L34,62" stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
           f'<path d="M94,52 L80,57 L94,62" stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>')
    out += open_mouth(74, 30, 26)
    out += tear(24, 58, 1.1) + tear(104, 58, 1.1)
    return out


def wink():
    out = f'<ellipse cx="45" cy="54" rx="5.2" ry="6.5" fill="{INK}"/><circle cx="47" cy="51.5" r="1.8" fill="#FFFFFF"/>'
    out += arc_eye(83, 56)
    out += f'<path d="M40,80 Q64,100 88,80" stroke="{MOUTH}" stroke-width="6" fill="none" stroke-linecap="round"/>'
    out += f'<path d="M66,88 Q72,104 82,94 Q80,86 74,86 Z" fill="#FF7A7A"/>'
    return out


def love():
    return heart(45, 54, 11) + heart(83, 54, 11) + \
        f'<path d="M40,80 Q64,102 88,80" stroke="{MOUTH}" stroke-width="6" fill="none" stroke-linecap="round"/>'


def cool():
    out = ('<path d="M22,46 L106,46 L104,54 C100,70 76,70 72,56 L56,56 C52,70 28,70 24,54 Z" fill="#1F1F24"/>'
           '<path d="M30,50 L44,50 M78,50 L92,50" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.5"/>')
    out += f'<path d="M44,86 Q66,98 88,80" stroke="{MOUTH}" stroke-width="6" fill="none" stroke-linecap="round"/>'
    return out


def wow():
    out = (f'<path d="M34,36 Q44,28 54,34 M74,34 Q84,28 94,36" stroke="{INK}" stroke-width="4.5" fill="none" stroke-linecap="round"/>')
    out += '<circle cx="45" cy="54" r="9" fill="#FFFFFF"/><circle cx="83" cy="54" r="9" fill="#FFFFFF"/>'
    out += f'<circle cx="45" cy="55" r="5" fill="{INK}"/><circle cx="83" cy="55" r="5" fill="{INK}"/>'
    out += f'<ellipse cx="64" cy="88" rx="11" ry="14" fill="{MOUTH}"/>'
    return out


def sad():
    out = (f'<path d="M34,42 Q42,44 52,38 M76,38 Q86,44 94,42" stroke="{INK}" stroke-width="4.5" fill="none" stroke-linecap="round"/>')
    out += dot_eyes(56, 6)
    out += f'<path d="M42,94 Q64,76 86,94" stroke="{MOUTH}" stroke-width="6" fill="none" stroke-linecap="round"/>'
    return out


def angry():
    out = (f'<path d="M32,40 L54,50 M96,40 L74,50" stroke="{INK}" stroke-width="6" fill="none" stroke-linecap="round"/>')
    out += dot_eyes(58, 6)
    out += f'<path d="M42,92 Q64,78 86,92" stroke="{MOUTH}" stroke-width="6" fill="none" stroke-linecap="round"/>'
    return out


def cry():
    out = arc_eye(45, 54, up=False) + arc_eye(83, 54, up=False)
    out += '<path d="M38,60 L38,110 M90,60 L90,110" stroke="#5AB8F0" stroke-width="9" stroke-linecap="round" opacity="0.9"/>'
    out += f'<path d="M46,96 Q64,80 82,96 Q64,90 46,96 Z" fill="{MOUTH}" stroke="{MOUTH}" stroke-width="5" stroke-linejoin="round"/>'
    return out


def kiss():
    out = arc_eye(45, 54) + arc_eye(83, 54)
    out += (f'<path d="M60,78 Q72,80 66,86 Q74,90 62,96" stroke="{MOUTH}" stroke-width="5.5" fill="none" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')
    out += heart(96, 88, 9)
    return out


def think():
    out = (f'<path d="M34,42 L52,40 M76,34 Q86,28 96,36" stroke="{INK}" stroke-width="4.5" fill="none" stroke-linecap="round"/>')
    out += dot_eyes(54, 6)
    out += f'<path d="M50,88 L80,84" stroke="{MOUTH}" stroke-width="6" stroke-linecap="round"/>'
    return out


EMOJI = [("happy", happy), ("laugh", laugh), ("wink", wink), ("love", love), ("cool", cool), ("wow", wow),
         ("sad", sad), ("angry", angry), ("cry", cry), ("kiss", kiss), ("think", think)]


def draw(name, fn):
    defs, body = base(red=(name == "angry"))
    return document(S, S, body + fn(), defs)
