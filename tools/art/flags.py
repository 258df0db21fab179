"""Country flags at 3:2, drawn from their plain geometry. The picture's name is the
country code; "World" is the fallback flag for a country we have no flag of."""

import math

from svg import crescent, document, f, pts, star, star_points

W, H = 300, 200

RED, WHITE, BLACK, GREEN = "#CE1126", "#FFFFFF", "#000000", "#007A3D"


def hstripes(colors, weights=None):
    weights = weights or [1] * len(colors)
    total, y, out = sum(weights), 0.0, ""
    for c, w in zip(colors, weights):
        h = H * w / total
        out += f'<rect x="0" y="{f(y)}" width="{W}" height="{f(h + 0.5)}" fill="{c}"/>'
        y += h
    return out


def vstripes(colors, weights=None):
    weights = weights or [1] * len(colors)
    total, x, out = sum(weights), 0.0, ""
    for c, w in zip(colors, weights):
        wd = W * w / total
        out += f'<rect x="{f(x)}" y="0" width="{f(wd + 0.5)}" height="{H}" fill="{c}"/>'
        x += wd
    return out


def hoist_triangle(color, depth):
    return f'<polygon points="0,0 {f(depth)},{H / 2} 0,{H}" fill="{color}"/>'


def serrated(color_hoist, color_fly, x_base, points_n, tooth):
    """A hoist band with a zigzag edge (Qatar, Bahrain)."""
    out = f'<rect width="{W}" height="{H}" fill="{color_fly}"/>'
    p = [(0, 0), (x_base, 0)]
    step = H / points_n
    for i in range(points_n):
        p.append((x_base + tooth, step * (i + 0.5)))
        p.append((x_base, step * (i + 1)))
    p.append((0, H))
    return out + f'<polygon points="{pts(p)}" fill="{color_hoist}"/>'


def world():
    out = f'<rect width="{W}" height="{H}" fill="#4A90C8"/>'
    cx, cy, r = 150, 100, 62
    out += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#FFFFFF" stroke-width="7"/>'
    for rx in (22, 46):
        out += f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{r}" fill="none" stroke="#FFFFFF" stroke-width="5"/>'
    out += f'<path d="M{cx},{cy - r} L{cx},{cy + r} M{cx - r},{cy} L{cx + r},{cy}" stroke="#FFFFFF" stroke-width="5"/>'
    for dy in (-34, 34):
        hw = math.sqrt(r * r - dy * dy)
        out += f'<path d="M{f(cx - hw)},{cy + dy} L{f(cx + hw)},{cy + dy}" stroke="#FFFFFF" stroke-width="4"/>'
    return out


def jordan():
    out = hstripes([BLACK, WHITE, GREEN])
    out += hoist_triangle(RED, W / 2)
    out += star(52, 100, 19, 8.5, 7, WHITE)
    return out


def palestine():
    return hstripes([BLACK, WHITE, "#149954"]) + hoist_triangle("#E4312B", W / 3)


def saudi():
    g = "#006C35"
    out = f'<rect width="{W}" height="{H}" fill="{g}"/>'
    # The inscription, drawn as flowing strokes of script-like shapes.
    s = 'stroke="#FFFFFF" fill="none" stroke-linecap="round" stroke-linejoin="round"'
    out += (f'<path d="M70,92 C78,70 86,70 90,92 L100,62 L104,92 C112,80 120,80 124,92 L132,60 L136,92 '
            f'L146,92 C150,76 160,76 164,92 L172,58 L176,92 C184,82 192,82 196,92 L206,64 L210,92 '
            f'C218,78 226,78 230,92" {s} stroke-width="6"/>')
    out += f'<path d="M66,98 L234,98" {s} stroke-width="4"/>'
    out += f'<circle cx="118" cy="70" r="3.5" fill="#FFFFFF"/><circle cx="188" cy="70" r="3.5" fill="#FFFFFF"/>'
    # The sword.
    out += f'<path d="M78,140 L214,140 C222,140 228,136 232,130 L226,146 C222,148 218,148 214,148 L78,148 Z" fill="#FFFFFF"/>'
    out += f'<rect x="84" y="132" width="6" height="24" rx="2" fill="#FFFFFF"/>'
    out += f'<rect x="66" y="139" width="18" height="10" rx="3" fill="#FFFFFF"/>'
    return out


def egypt():
    out = hstripes([RED, WHITE, BLACK])
    gold = "#C09300"
    # The eagle of Saladin, simplified: spread wings, head, shield body and the scroll.
    wing = "M150,86 C140,74 124,66 104,64 C110,72 112,80 110,88 C116,86 118,90 114,96 C122,94 126,98 124,104 C132,102 138,106 140,112 Z"
    out += f'<path d="{wing}" fill="{gold}"/>'
    out += f'<path d="{wing}" fill="{gold}" transform="translate(300,0) scale(-1,1)"/>'
    out += f'<path d="M144,84 C144,72 156,72 156,84 L158,88 L142,88 Z" fill="{gold}"/>'
    out += f'<circle cx="150" cy="74" r="6.5" fill="{gold}"/><path d="M155,73 L162,76 L155,78 Z" fill="{gold}"/>'
    out += f'<path d="M140,88 L160,88 L160,112 C160,120 150,126 150,126 C150,126 140,120 140,112 Z" fill="#FFFFFF" stroke="{gold}" stroke-width="2.5"/>'
    out += f'<path d="M146,90 L146,118 M154,90 L154,118" stroke="{gold}" stroke-width="2.5"/>'
    out += f'<path d="M128,126 C140,134 160,134 172,126 L172,132 C160,140 140,140 128,132 Z" fill="{gold}"/>'
    return out


def uae():
    return hstripes(["#00732F", WHITE, BLACK]) + f'<rect width="{W / 4}" height="{H}" fill="#FF0000"/>'


def morocco():
    out = f'<rect width="{W}" height="{H}" fill="#C1272D"/>'
    p = star_points(150, 102, 46, 17.6, 5)
    # A pentagram is the star's outer points joined every second one.
    outer = p[0::2]
    order = [outer[i] for i in (0, 2, 4, 1, 3)]
    out += f'<polygon points="{pts(order)}" fill="none" stroke="#006233" stroke-width="7" stroke-linejoin="miter"/>'
    return out


def lebanon():
    out = hstripes(["#ED1C24", WHITE, "#ED1C24"], [1, 2, 1])
    g = "#00A651"
    # The cedar: a trunk and tiers of branches.
    out += f'<rect x="145" y="122" width="10" height="22" fill="{g}"/>'
    tiers = [(60, 22), (74, 34), (88, 46), (102, 58), (116, 68)]
    for y, hw in tiers:
        out += f'<path d="M150,{y - 14} L{150 + hw},{y + 8} C{150 + hw / 2},{y + 2} {150 - hw / 2},{y + 2} {150 - hw},{y + 8} Z" fill="{g}"/>'
    return out


def kuwait():
    out = hstripes(["#007A3D", WHITE, RED])
    out += f'<polygon points="0,0 75,{H / 3} 75,{2 * H / 3} 0,{H}" fill="{BLACK}"/>'
    return out


def qatar():
    return serrated(WHITE, "#8A1538", 80, 9, 26)


def bahrain():
    return serrated(WHITE, RED, 80, 5, 36)


def tunisia():
    out = f'<rect width="{W}" height="{H}" fill="#E70013"/>'
    out += f'<circle cx="150" cy="100" r="50" fill="{WHITE}"/>'
    out += crescent(150, 100, 37.5, 9.5, 30, "#E70013", WHITE)
    out += star(160, 100, 22.5, 9, 5, "#E70013", rotation_deg=180)
    return out


def turkey():
    out = f'<rect width="{W}" height="{H}" fill="#E30A17"/>'
    out += crescent(107, 100, 50, 12.5, 40, WHITE, "#E30A17")
    out += star(172, 100, 25, 10, 5, WHITE, rotation_deg=180)
    return out


def algeria():
    out = vstripes(["#006633", WHITE])
    out += crescent(150, 100, 50, 12.5, 40, "#D21034", WHITE)
    out += star(170, 100, 23, 9, 5, "#D21034", rotation_deg=180)
    return out


def iraq():
    out = hstripes([RED, WHITE, BLACK])
    s = 'stroke="#007A3D" fill="none" stroke-linecap="round" stroke-linejoin="round" stroke-width="6"'
    out += (f'<path d="M96,112 L96,84 M110,112 L110,90 C110,80 122,80 122,90 L122,112 L136,112 '
            f'M150,112 L150,84 M164,112 C160,96 182,96 178,112 L190,112 L190,86 M204,112 L204,84" {s}/>')
    out += f'<path d="M88,116 L212,116" {s} stroke-width="4"/>'
    out += f'<circle cx="136" cy="96" r="3.5" fill="#007A3D"/>'
    return out


def syria():
    out = hstripes(["#CE1126", WHITE, BLACK])
    out += star(100, 100, 22, 8.8, 5, "#007A3D") + star(200, 100, 22, 8.8, 5, "#007A3D")
    return out


def france():
    return vstripes(["#0055A4", WHITE, "#EF4135"])


def italy():
    return vstripes(["#009246", WHITE, "#CE2B37"])


def germany():
    return hstripes([BLACK, "#DD0000", "#FFCE00"])


def spain():
    out = hstripes(["#AA151B", "#F1BF00", "#AA151B"], [1, 2, 1])
    # The coat of arms, simplified: the shield with its quarters, a crown and the pillars.
    x, y = 78, 70
    out += f'<rect x="{x - 22}" y="{y - 4}" width="6" height="48" fill="#C8B100"/><rect x="{x + 40}" y="{y - 4}" width="6" height="48" fill="#C8B100"/>'
    out += f'<path d="M{x - 12},{y} L{x + 32},{y} L{x + 32},{y + 34} C{x + 32},{y + 50} {x - 12},{y + 50} {x - 12},{y + 34} Z" fill="#AD1519" stroke="#C8B100" stroke-width="2"/>'
    out += f'<rect x="{x + 10}" y="{y}" width="22" height="20" fill="#FFFFFF"/>'
    out += f'<rect x="{x - 12}" y="{y + 20}" width="22" height="14" fill="#FFFFFF"/>'
    out += f'<path d="M{x + 10},{y + 20} L{x + 32},{y + 20} L{x + 32},{y + 34} C{x + 32},{y + 42} {x + 20},{y + 46} {x + 10},{y + 47} Z" fill="#C8B100"/>'
    out += f'<path d="M{x - 10},{y - 4} L{x - 6},{y - 16} L{x + 2},{y - 8} L{x + 10},{y - 20} L{x + 18},{y - 8} L{x + 26},{y - 16} L{x + 30},{y - 4} Z" fill="#C8B100"/>'
    return out


def uk():
    blue, red = "#012169", "#C8102E"
    out = f'<rect width="{W}" height="{H}" fill="{blue}"/>'
    out += f'<path d="M0,0 L{W},{H} M{W},0 L0,{H}" stroke="{WHITE}" stroke-width="40"/>'
    # The red saltire is offset: counter-clockwise, as on the real flag.
    out += (f'<path d="M0,0 L150,100 M150,100 L{W},{H} M{W},0 L150,100 M150,100 L0,{H}" stroke="{red}" stroke-width="0"/>')
    k = 13.3
    out += f'<polygon points="0,0 {f(k * 1.5)},0 150,{f(100 - k)} 150,100" fill="{red}"/>'
    out += f'<polygon points="{W},{H} {f(W - k * 1.5)},{H} 150,{f(100 + k)} 150,100" fill="{red}"/>'
    out += f'<polygon points="{W},0 {W},{f(k)} {f(150 + k * 1.5)},100 150,100" fill="{red}"/>'
    out += f'<polygon points="0,{H} 0,{f(H - k)} {f(150 - k * 1.5)},100 150,100" fill="{red}"/>'
    out += f'<path d="M150,0 L150,{H} M0,100 L{W},100" stroke="{WHITE}" stroke-width="66"/>'
    out += f'<path d="M150,0 L150,{H} M0,100 L{W},100" stroke="{red}" stroke-width="40"/>'
    return out


def usa():
    red, blue = "#B22234", "#3C3B6E"
    out = hstripes([red if i % 2 == 0 else WHITE for i in range(13)])
    cw, ch = 120, H * 7 / 13
    out += f'<rect width="{cw}" height="{f(ch)}" fill="{blue}"/>'
    for row in range(9):
        n = 6 if row % 2 == 0 else 5
        for col in range(n):
            x = cw / 12 * (2 * col + 1 + (0 if row % 2 == 0 else 1))
            y = ch / 10 * (row + 1)
            out += star(x, y, 4.4, 1.8, 5, WHITE)
    return out


def brazil():
    out = f'<rect width="{W}" height="{H}" fill="#009C3B"/>'
    out += f'<polygon points="150,18 282,100 150,182 18,100" fill="#FFDF00"/>'
    out += f'<circle cx="150" cy="100" r="50" fill="#002776"/>'
    out += f'<path d="M102,90 C130,82 170,86 198,110 L196,118 C168,96 130,92 104,98 Z" fill="#FFFFFF"/>'
    for x, y in ((130, 118), (150, 128), (168, 120), (140, 136), (160, 140), (176, 108)):
        out += f'<circle cx="{x}" cy="{y}" r="2.2" fill="#FFFFFF"/>'
    return out


def japan():
    return f'<rect width="{W}" height="{H}" fill="{WHITE}"/><circle cx="150" cy="100" r="60" fill="#BC002D"/>'


def india():
    out = hstripes(["#FF9933", WHITE, "#138808"])
    navy = "#000080"
    out += f'<circle cx="150" cy="100" r="26" fill="none" stroke="{navy}" stroke-width="3.5"/>'
    spokes = ""
    for i in range(24):
        a = math.radians(i * 15)
        spokes += f"M150,100 L{f(150 + 25 * math.cos(a))},{f(100 + 25 * math.sin(a))} "
    out += f'<path d="{spokes}" stroke="{navy}" stroke-width="1.4"/>'
    out += f'<circle cx="150" cy="100" r="5" fill="{navy}"/>'
    return out


FLAGS = [
    ("World", "World", "العالم", world),
    ("JO", "Jordan", "الأردن", jordan),
    ("SA", "Saudi Arabia", "السعودية", saudi),
    ("EG", "Egypt", "مصر", egypt),
    ("AE", "United Arab Emirates", "الإمارات", uae),
    ("MA", "Morocco", "المغرب", morocco),
    ("LB", "Lebanon", "لبنان", lebanon),
    ("KW", "Kuwait", "الكويت", kuwait),
    ("QA", "Qatar", "قطر", qatar),
    ("BH", "Bahrain", "البحرين", bahrain),
    ("TN", "Tunisia", "تونس", tunisia),
    ("DZ", "Algeria", "الجزائر", algeria),
    ("PS", "Palestine", "فلسطين", palestine),
    ("IQ", "Iraq", "العراق", iraq),
    ("SY", "Syria", "سوريا", syria),
    ("TR", "Turkey", "تركيا", turkey),
    ("FR", "France", "فرنسا", france),
    ("GB", "United Kingdom", "المملكة المتحدة", uk),
    ("US", "United States", "الولايات المتحدة", usa),
    ("DE", "Germany", "ألمانيا", germany),
    ("IT", "Italy", "إيطاليا", italy),
    ("ES", "Spain", "إسبانيا", spain),
    ("BR", "Brazil", "البرازيل", brazil),
    ("JP", "Japan", "اليابان", japan),
    ("IN", "India", "الهند", india),
]


def draw(body_fn):
    defs = ""
    body = body_fn()
    body += f'<rect x="1" y="1" width="{W - 2}" height="{H - 2}" fill="none" stroke="#000000" stroke-opacity="0.18" stroke-width="2"/>'
    return document(W, H, body, defs)
