"""Flat illustrated busts on round coloured backgrounds: the opponents and the player's
numbered avatars. One function draws a face from a small dictionary of traits."""

import math

from svg import document, f, linear, radial, shade

SIZE = 256
C = SIZE / 2

SKIN = {
    "porcelain": "#FBE3D2",
    "light": "#F6D2B5",
    "warm": "#EDBB92",
    "olive": "#D9A577",
    "tan": "#C68A5C",
    "brown": "#9C6441",
    "deep": "#70432A",
    "ebony": "#4E2E1D",
}


def circle_x(y):
    return math.sqrt(C * C - (y - C) ** 2)


def body_path(top=176, edge_y=200):
    """The shoulders, kept inside the round background by following its edge."""
    dx = circle_x(edge_y)
    xl, xr = C - dx, C + dx
    return (f"M{f(xl)},{edge_y} C{f(xl + 8)},184 70,{top + 2} 104,{top} L152,{top} "
            f"C186,{top + 2} {f(xr - 8)},184 {f(xr)},{edge_y} A128,128 0 0 1 {f(xl)},{edge_y} Z")


FACE = ("M84,100 C84,66 104,56 128,56 C152,56 172,66 172,100 "
        "C172,134 154,162 128,162 C102,162 84,134 84,100 Z")


def background(p):
    bg = p["bg"]
    defs = radial("bg", [(0, shade(bg, 0.35), 1), (0.7, bg, 1), (1, shade(bg, -0.18), 1)], cx=128, cy=96, r=165)
    shirt = p["shirt"]
    defs += linear("shirt", [(0, shade(shirt, 0.06), 1), (1, shade(shirt, -0.2), 1)], 0, 176, 0, 256)
    body = f'<circle cx="128" cy="128" r="128" fill="url(#bg)"/>'
    # A few soft circles give the flat background some depth.
    body += f'<circle cx="196" cy="64" r="46" fill="#FFFFFF" opacity="0.10"/>'
    body += f'<circle cx="52" cy="170" r="30" fill="#FFFFFF" opacity="0.07"/>'
    return defs, body


def clothes(p):
    shirt = p["shirt"]
    kind = p.get("top", "tee")
    out = f'<path d="{body_path()}" fill="url(#shirt)"/>'
    skin = p["skin"]
    if kind == "tee":
        out += f'<path d="M108,176 Q128,200 148,176 Z" fill="{shade(skin, -0.12)}"/>'
        out += f'<path d="M107,176 Q128,202 149,176" fill="none" stroke="{p.get("trim", shade(shirt, -0.25))}" stroke-width="5" stroke-linecap="round"/>'
    elif kind == "collar":
        out += f'<path d="M110,176 L128,198 L146,176 Z" fill="{shade(skin, -0.12)}"/>'
        c = p.get("trim", "#FFFFFF")
        out += f'<path d="M106,174 L128,198 L112,204 L100,182 Z" fill="{c}"/>'
        out += f'<path d="M150,174 L128,198 L144,204 L156,182 Z" fill="{c}"/>'
        out += f'<path d="M128,200 L128,250" stroke="{shade(shirt, -0.25)}" stroke-width="2.5"/>'
        for y in (214, 232):
            out += f'<circle cx="128" cy="{y}" r="2.6" fill="{shade(shirt, -0.3)}"/>'
    elif kind == "suit":
        out += f'<path d="M108,176 L128,232 L148,176 Z" fill="{p.get("inner", "#FFFFFF")}"/>'
        out += f'<path d="M113,177 L128,196 L143,177 Z" fill="{shade(skin, -0.12)}"/>'
        tie = p.get("tie")
        if tie:
            out += f'<path d="M124,196 L132,196 L136,226 L128,236 L120,226 Z" fill="{tie}"/>'
            out += f'<path d="M123,190 L133,190 L131,199 L125,199 Z" fill="{shade(tie, -0.2)}"/>'
        lap = shade(shirt, -0.18)
        out += f'<path d="M106,175 L128,232 L102,206 L112,196 L96,186 Z" fill="{lap}"/>'
        out += f'<path d="M150,175 L128,232 L154,206 L144,196 L160,186 Z" fill="{lap}"/>'
    elif kind == "thobe":
        out += f'<path d="M110,176 Q128,194 146,176 Z" fill="{shade(skin, -0.12)}"/>'
        out += f'<path d="M109,176 Q128,196 147,176" fill="none" stroke="{shade(shirt, -0.12)}" stroke-width="6" stroke-linecap="round"/>'
        out += f'<path d="M128,190 L128,236" stroke="{shade(shirt, -0.14)}" stroke-width="3" stroke-linecap="round"/>'
    elif kind == "hoodie":
        out += f'<path d="M96,178 Q128,214 160,178 Q150,172 128,190 Q106,172 96,178 Z" fill="{shade(shirt, -0.2)}"/>'
        out += f'<path d="M116,196 L114,226 M140,196 L142,226" stroke="{p.get("trim", "#FFFFFF")}" stroke-width="3" stroke-linecap="round"/>'
    return out


def neck(p):
    skin = p["skin"]
    return (f'<path d="M110,128 L146,128 L148,186 Q128,196 108,186 Z" fill="{shade(skin, -0.08)}"/>'
            f'<path d="M108,150 Q128,170 148,150 L148,140 L108,140 Z" fill="{shade(skin, -0.22)}" opacity="0.6"/>')


def ears(p):
    skin = p["skin"]
    out = ""
    for x, d in ((84, 1), (172, -1)):
        out += f'<ellipse cx="{x}" cy="112" rx="9" ry="13" fill="{skin}"/>'
        out += f'<ellipse cx="{x + d * 1.5}" cy="112" rx="4.5" ry="7" fill="{shade(skin, -0.18)}"/>'
    if p.get("earrings"):
        for x in (84, 172):
            out += f'<circle cx="{x}" cy="128" r="4" fill="{p["earrings"]}"/>'
    return out


def hair_back(p):
    style, h = p.get("hair", "short"), p.get("hairColor", "#2B1B12")
    if style == "long":
        return (f'<path d="M80,100 C76,52 104,40 128,40 C152,40 180,52 176,100 L184,176 '
                f'C172,190 152,190 148,180 L108,180 C104,190 84,190 72,176 Z" fill="{shade(h, -0.15)}"/>')
    if style == "bob":
        return (f'<path d="M78,104 C74,54 104,42 128,42 C152,42 182,54 178,104 L182,150 '
                f'C170,160 156,158 150,150 L106,150 C100,158 86,160 74,150 Z" fill="{shade(h, -0.15)}"/>')
    if style == "bun":
        return f'<circle cx="128" cy="46" r="20" fill="{h}"/><circle cx="122" cy="40" r="6" fill="{shade(h, 0.18)}" opacity="0.6"/>'
    if style == "ponytail":
        return (f'<path d="M160,70 C196,76 200,120 186,160 C182,136 176,112 160,96 Z" fill="{shade(h, -0.1)}"/>')
    return ""


def hair_front(p):
    style, h = p.get("hair", "short"), p.get("hairColor", "#2B1B12")
    hl = shade(h, 0.25)
    if style in ("short", "ponytail"):
        d = ("M82,106 C76,62 104,44 130,46 C158,46 180,64 174,106 C170,88 162,78 150,74 "
             "C136,82 110,82 96,76 C88,84 84,94 82,106 Z")
        return f'<path d="{d}" fill="{h}"/><path d="M104,58 C116,52 136,52 148,56" stroke="{hl}" stroke-width="4" fill="none" stroke-linecap="round" opacity="0.5"/>'
    if style == "side":
        d = ("M82,108 C74,60 104,42 132,44 C160,46 182,62 174,108 C172,92 166,82 158,76 "
             "C140,70 120,84 92,80 C88,88 84,96 82,108 Z")
        return f'<path d="{d}" fill="{h}"/><path d="M120,50 C108,58 100,66 96,76" stroke="{hl}" stroke-width="3" fill="none" stroke-linecap="round" opacity="0.5"/>'
    if style == "buzz":
        d = ("M84,98 C82,64 104,50 128,50 C152,50 174,64 172,98 C166,82 154,70 128,70 "
             "C102,70 90,82 84,98 Z")
        return f'<path d="{d}" fill="{h}" opacity="0.9"/>'
    if style == "curly":
        out = ""
        for i in range(11):
            a = math.radians(195 + i * 15)
            x, y = 128 + 50 * math.cos(a), 92 + 44 * math.sin(a)
            out += f'<circle cx="{f(x)}" cy="{f(y)}" r="15" fill="{h}"/>'
        out += f'<path d="M84,96 C88,70 108,62 128,62 C148,62 168,70 172,96 C160,84 148,80 128,80 C108,80 96,84 84,96 Z" fill="{h}"/>'
        for i in range(6):
            a = math.radians(215 + i * 22)
            x, y = 128 + 46 * math.cos(a), 90 + 38 * math.sin(a)
            out += f'<circle cx="{f(x)}" cy="{f(y)}" r="5" fill="{hl}" opacity="0.35"/>'
        return out
    if style in ("long", "bob", "bun"):
        d = ("M84,104 C82,62 106,50 128,50 C156,50 176,66 172,104 C164,86 150,74 134,70 "
             "C120,82 102,90 84,104 Z")
        return f'<path d="{d}" fill="{h}"/><path d="M140,56 C154,60 164,68 168,80" stroke="{hl}" stroke-width="4" fill="none" stroke-linecap="round" opacity="0.5"/>'
    return ""


def face(p):
    skin = p["skin"]
    out = f'<path d="{FACE}" fill="{skin}"/>'
    # A soft shadow on one side, a little light on the other.
    out += f'<path d="M150,66 C166,76 172,92 172,104 C172,134 154,162 128,162 C146,150 158,126 158,100 C158,86 156,74 150,66 Z" fill="{shade(skin, -0.1)}" opacity="0.6"/>'
    # Blush reads as a blotch on deep skin: keep it fainter there.
    r, g, b = (int(skin[i:i + 2], 16) for i in (1, 3, 5))
    blush = "0.18" if 0.3 * r + 0.59 * g + 0.11 * b > 130 else "0.09"
    out += (f'<circle cx="100" cy="128" r="8" fill="#FF6F61" opacity="{blush}"/>'
            f'<circle cx="156" cy="128" r="8" fill="#FF6F61" opacity="{blush}"/>')
    return out


def beard(p):
    b = p.get("beard")
    if not b:
        return ""
    h = p.get("beardColor", p.get("hairColor", "#2B1B12"))
    opacity = "0.45" if b == "stubble" else "1"
    out = ""
    if b in ("full", "stubble"):
        out += (f'<path d="M85,108 C86,150 104,172 128,172 C152,172 170,150 171,108 C166,128 158,140 146,143 '
                f'C138,136 118,136 110,143 C98,140 90,128 85,108 Z" fill="{h}" opacity="{opacity}"/>')
    if b == "goatee":
        out += f'<path d="M114,146 C116,162 140,162 142,146 C136,152 120,152 114,146 Z" fill="{h}"/>'
    if b in ("full", "mustache", "goatee"):
        out += (f'<path d="M108,137 C114,128 124,128 128,132 C132,128 142,128 148,137 '
                f'C140,134 134,135 128,136 C122,135 116,134 108,137 Z" fill="{h}"/>')
    return out


def features(p):
    skin = p["skin"]
    brow = p.get("browColor", p.get("hairColor", "#2B1B12"))
    eye = p.get("eyeColor", "#2B1B12")
    out = ""
    # Brows.
    lift = p.get("browLift", 0)
    out += (f'<path d="M99,{96 - lift} Q109,{90 - lift} 119,{94 - lift}" stroke="{brow}" stroke-width="5" fill="none" stroke-linecap="round"/>'
            f'<path d="M137,{94 - lift} Q147,{90 - lift} 157,{96 - lift}" stroke="{brow}" stroke-width="5" fill="none" stroke-linecap="round"/>')
    # Eyes.
    for x in (109, 147):
        out += f'<ellipse cx="{x}" cy="110" rx="5.5" ry="7" fill="{eye}"/>'
        out += f'<circle cx="{x + 2}" cy="107.5" r="2" fill="#FFFFFF"/>'
    if p.get("lashes"):
        out += f'<path d="M101,106 L98,102 M155,106 L158,102" stroke="{eye}" stroke-width="2.5" stroke-linecap="round"/>'
    # Nose.
    out += f'<path d="M128,112 Q123,125 129,127" stroke="{shade(skin, -0.28)}" stroke-width="3" fill="none" stroke-linecap="round"/>'
    # Mouth.
    lips = p.get("lips", "#7A3B2E")
    if p.get("mouth", "smile") == "grin":
        out += f'<path d="M112,138 Q128,158 144,138 Z" fill="#5E2320"/>'
        out += f'<path d="M114.5,138.5 Q128,145 141.5,138.5 Q128,141 114.5,138.5 Z" fill="#FFFFFF"/>'
        out += f'<path d="M120,150 Q128,154 136,150 Q128,148 120,150 Z" fill="#E0767A"/>'
    else:
        out += f'<path d="M115,140 Q128,151 141,140" stroke="{lips}" stroke-width="4.5" fill="none" stroke-linecap="round"/>'
    if p.get("glasses"):
        g = p["glasses"]
        out += (f'<rect x="95" y="99" width="28" height="22" rx="8" fill="#FFFFFF" fill-opacity="0.12" stroke="{g}" stroke-width="3.5"/>'
                f'<rect x="133" y="99" width="28" height="22" rx="8" fill="#FFFFFF" fill-opacity="0.12" stroke="{g}" stroke-width="3.5"/>'
                f'<path d="M123,108 Q128,104 133,108 M95,106 L86,104 M161,106 L170,104" stroke="{g}" stroke-width="3" fill="none"/>')
    return out


def keffiyeh(p):
    cloth = p.get("cloth", "#FAFAF7")
    pattern = p.get("clothPattern")
    drape = ("M70,104 C68,52 100,32 128,32 C156,32 188,52 186,104 L200,198 C184,210 162,204 152,188 "
             "L104,188 C94,204 72,210 56,198 Z")
    out = f'<path d="{drape}" fill="{shade(cloth, -0.06)}"/>'
    out += f'<path d="M186,104 L200,198 C184,210 162,204 152,188 L160,120 Z" fill="{shade(cloth, -0.14)}" opacity="0.7"/>'
    if pattern:
        for off in (8, 20):
            out += (f'<path d="M{70 + off * 0.3},{110 + off} L{58 + off * 0.4},{196 - off * 0.2}" stroke="{pattern}" stroke-width="3" '
                    f'stroke-dasharray="6 4" fill="none" opacity="0.9"/>')
            out += (f'<path d="M{186 - off * 0.3},{110 + off} L{198 - off * 0.4},{196 - off * 0.2}" stroke="{pattern}" stroke-width="3" '
                    f'stroke-dasharray="6 4" fill="none" opacity="0.9"/>')
    return out


def keffiyeh_front(p):
    cloth = p.get("cloth", "#FAFAF7")
    pattern = p.get("clothPattern")
    band = ("M80,104 C78,58 102,44 128,44 C154,44 178,58 176,104 C172,86 160,76 128,74 "
            "C96,76 84,86 80,104 Z")
    out = f'<path d="{band}" fill="{cloth}"/>'
    out += f'<path d="M84,98 C90,84 104,78 128,77 C152,78 166,84 172,98" stroke="{shade(cloth, -0.18)}" stroke-width="2.5" fill="none"/>'
    if pattern:
        out += (f'<path d="M86,92 C94,70 112,62 128,62 C144,62 162,70 170,92" stroke="{pattern}" stroke-width="3" '
                f'stroke-dasharray="6 4" fill="none"/>')
        out += (f'<path d="M96,66 C110,56 146,56 160,66" stroke="{pattern}" stroke-width="3" stroke-dasharray="4 5" fill="none" opacity="0.8"/>')
    agal = p.get("agal", "#1C1C1C")
    out += f'<path d="M80,74 C98,50 158,50 176,74" stroke="{agal}" stroke-width="8" fill="none" stroke-linecap="round"/>'
    out += f'<path d="M84,64 C100,42 156,42 172,64" stroke="{agal}" stroke-width="7" fill="none" stroke-linecap="round"/>'
    out += f'<path d="M96,58 C110,48 146,48 160,58" stroke="#FFFFFF" stroke-width="1.5" fill="none" opacity="0.35"/>'
    return out


def hijab_back(p):
    c = p.get("cloth", "#5B7DB1")
    d = ("M68,110 C64,52 100,34 128,34 C156,34 192,52 188,110 C188,150 200,170 216,196 "
         "C192,216 160,214 128,212 C96,214 64,216 40,196 C56,170 68,150 68,110 Z")
    out = f'<path d="{d}" fill="{c}"/>'
    out += f'<path d="M188,110 C188,150 200,170 216,196 C200,208 184,212 170,212 C176,180 178,150 176,120 Z" fill="{shade(c, -0.15)}" opacity="0.8"/>'
    out += f'<path d="M76,190 C100,200 150,204 182,188" stroke="{shade(c, -0.18)}" stroke-width="3" fill="none" opacity="0.7"/>'
    return out


def hijab_front(p):
    c = p.get("cloth", "#5B7DB1")
    frame = ("M76,106 C76,56 102,42 128,42 C154,42 180,56 180,106 C180,150 158,180 128,180 C98,180 76,150 76,106 Z "
             "M88,106 C88,130 102,164 128,164 C154,164 168,130 168,106 C168,80 154,66 128,66 C102,66 88,80 88,106 Z")
    out = f'<path d="{frame}" fill="{c}" fill-rule="evenodd"/>'
    out += f'<path d="M89,100 C92,78 106,67 128,67 C150,67 164,78 167,100" stroke="{shade(c, -0.2)}" stroke-width="3" fill="none"/>'
    out += f'<path d="M96,54 C110,46 146,46 160,54" stroke="{shade(c, 0.25)}" stroke-width="3" fill="none" stroke-linecap="round" opacity="0.6"/>'
    if p.get("pin"):
        out += f'<circle cx="166" cy="150" r="4.5" fill="{p["pin"]}"/>'
    return out


def cap(p):
    c = p.get("cloth", "#D64545")
    out = f'<path d="M82,94 C80,54 104,38 128,38 C152,38 176,54 174,94 Z" fill="{c}"/>'
    out += f'<path d="M128,40 L128,92 M106,46 C100,60 98,78 100,92 M150,46 C156,60 158,78 156,92" stroke="{shade(c, -0.2)}" stroke-width="2" fill="none"/>'
    out += f'<path d="M80,92 C104,82 164,80 196,96 C200,104 188,108 178,105 C150,96 110,96 82,102 Z" fill="{shade(c, -0.18)}"/>'
    out += f'<circle cx="128" cy="40" r="5" fill="{shade(c, -0.25)}"/>'
    if p.get("capLogo"):
        out += f'<circle cx="128" cy="70" r="9" fill="{p["capLogo"]}"/>'
    return out


def beanie(p):
    c = p.get("cloth", "#3E8E7E")
    out = f'<path d="M80,96 C78,50 104,36 128,36 C152,36 178,50 176,96 Z" fill="{c}"/>'
    for x in (100, 114, 128, 142, 156):
        out += f'<path d="M{x},44 L{x},90" stroke="{shade(c, -0.15)}" stroke-width="2.5" opacity="0.7"/>'
    out += (f'<path d="M80,84 C104,76 152,76 176,84 C182,86 182,100 176,102 C152,96 104,96 80,102 '
            f'C74,100 74,86 80,84 Z" fill="{shade(c, -0.15)}"/>')
    out += f'<circle cx="128" cy="38" r="12" fill="{p.get("pom", "#F2F2F2")}"/>'
    return out


def draw(p):
    defs, body = background(p)
    head = p.get("head")
    if head == "hijab":
        body += clothes(p) + hijab_back(p) + face(p) + features(p) + hijab_front(p)
    elif head == "keffiyeh":
        body += clothes(p) + keffiyeh(p) + neck(p) + face(p) + beard(p) + features(p) + keffiyeh_front(p)
    else:
        body += hair_back(p) + clothes(p) + neck(p) + ears(p) + face(p) + beard(p) + features(p)
        if head == "cap":
            body += hair_front(dict(p, hair="buzz")) + cap(p)
        elif head == "beanie":
            body += beanie(p)
        else:
            body += hair_front(p)
    body += '<circle cx="128" cy="128" r="125" fill="none" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="6"/>'
    return document(SIZE, SIZE, body, defs)
