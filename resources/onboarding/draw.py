# Draws the onboarding pictures in the app's colours, light and dark: run it in this folder
# (python3 draw.py) after a change; it rewrites the eight SVG files beside it.
import math
palettes = {
    "": dict(blob="#FDE7E9", blob2="#E3F1FC", primary="#FC5C65", blue="#45AAF2", yellow="#F7B731",
             green="#20BF6B", card="#FFFFFF", ink="#1B2A4A", line="#D5D9E3", track="#E6E8EF",
             shadow="#1B2A4A", shadowOp="0.10", snow="#FFFFFF", coinEdge="#D99A14"),
    "-dark": dict(blob="#3A2226", blob2="#1D2E3C", primary="#FF6B73", blue="#5BB7F5", yellow="#FFC94D",
                  green="#2FD07C", card="#2C2C2E", ink="#E5E5EA", line="#48484A", track="#3A3A3C",
                  shadow="#000000", shadowOp="0.45", snow="#E8F1FA", coinEdge="#C98F12"),
}

def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="280" height="224" viewBox="0 0 280 224">\n'
            + body + '</svg>\n')

def sparkle(x, y, r, color):
    return (f'<path d="M{x} {y-r} Q{x} {y} {x+r} {y} Q{x} {y} {x} {y+r} Q{x} {y} {x-r} {y} Q{x} {y} {x} {y-r}Z" '
            f'fill="{color}"/>\n')

def arc(cx, cy, r, start, end):
    a0, a1 = math.radians(start - 90), math.radians(end - 90)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    large = 1 if end - start > 180 else 0
    return f'M{x0:.1f} {y0:.1f} A{r} {r} 0 {large} 1 {x1:.1f} {y1:.1f}'

def page1(p):
    # The counter: a card with a progress ring and a stopwatch, a broken chain beside it.
    b = f'<ellipse cx="140" cy="118" rx="118" ry="96" fill="{p["blob"]}"/>\n'
    b += f'<rect x="78" y="32" width="124" height="164" rx="18" fill="{p["shadow"]}" opacity="{p["shadowOp"]}" transform="translate(0 6)"/>\n'
    b += f'<rect x="78" y="32" width="124" height="164" rx="18" fill="{p["card"]}"/>\n'
    b += f'<circle cx="140" cy="92" r="38" fill="none" stroke="{p["track"]}" stroke-width="9"/>\n'
    b += f'<path d="{arc(140, 92, 38, 0, 250)}" fill="none" stroke="{p["primary"]}" stroke-width="9" stroke-linecap="round"/>\n'
    b += f'<circle cx="140" cy="94" r="17" fill="none" stroke="{p["ink"]}" stroke-width="4"/>\n'
    b += f'<rect x="136" y="70" width="8" height="6" rx="2" fill="{p["ink"]}"/>\n'
    b += f'<path d="M140 94 L140 84 M140 94 L147 98" stroke="{p["ink"]}" stroke-width="3.5" stroke-linecap="round"/>\n'
    b += f'<rect x="98" y="146" width="84" height="10" rx="5" fill="{p["primary"]}"/>\n'
    b += f'<rect x="108" y="166" width="64" height="8" rx="4" fill="{p["line"]}"/>\n'
    # The broken chain.
    b += f'<rect x="200" y="132" width="40" height="22" rx="11" fill="none" stroke="{p["blue"]}" stroke-width="7" transform="rotate(-30 220 143)"/>\n'
    b += f'<rect x="224" y="160" width="40" height="22" rx="11" fill="none" stroke="{p["blue"]}" stroke-width="7" transform="rotate(-30 244 171)"/>\n'
    b += f'<path d="M229 150 L234 146 M236 158 L242 157 M226 158 L224 164" stroke="{p["yellow"]}" stroke-width="3" stroke-linecap="round"/>\n'
    b += sparkle(52, 56, 9, p["yellow"]) + sparkle(232, 48, 7, p["primary"]) + sparkle(40, 168, 6, p["blue"])
    return b

def page4(p):
    # Savings: stacked coins, an hourglass, a gift.
    b = f'<ellipse cx="140" cy="120" rx="120" ry="94" fill="{p["blob2"]}"/>\n'
    b += f'<ellipse cx="140" cy="190" rx="96" ry="10" fill="{p["shadow"]}" opacity="{p["shadowOp"]}"/>\n'
    for i in range(5):
        y = 176 - i * 16
        b += f'<rect x="62" y="{y}" width="76" height="16" rx="8" fill="{p["coinEdge"]}"/>\n'
        b += f'<ellipse cx="100" cy="{y}" rx="38" ry="9" fill="{p["yellow"]}"/>\n'
    b += f'<ellipse cx="100" cy="112" rx="22" ry="5" fill="none" stroke="{p["coinEdge"]}" stroke-width="3"/>\n'
    # Hourglass.
    b += f'<rect x="160" y="76" width="56" height="8" rx="4" fill="{p["ink"]}"/>\n'
    b += f'<rect x="160" y="176" width="56" height="8" rx="4" fill="{p["ink"]}"/>\n'
    b += f'<path d="M168 84 L208 84 L208 96 Q208 118 192 130 Q208 142 208 164 L208 176 L168 176 L168 164 Q168 142 184 130 Q168 118 168 96 Z" fill="{p["card"]}" stroke="{p["ink"]}" stroke-width="4"/>\n'
    b += f'<path d="M176 100 L200 100 Q198 116 188 124 Q178 116 176 100 Z" fill="{p["blue"]}"/>\n'
    b += f'<path d="M188 136 L204 170 L172 170 Z" fill="{p["blue"]}"/>\n'
    # Gift.
    b += f'<rect x="196" y="32" width="44" height="34" rx="5" fill="{p["primary"]}"/>\n'
    b += f'<rect x="192" y="26" width="52" height="12" rx="4" fill="{p["primary"]}"/>\n'
    b += f'<rect x="214" y="26" width="8" height="40" fill="{p["snow"]}" opacity="0.9"/>\n'
    b += f'<path d="M218 26 Q206 10 200 20 Q198 26 218 26 Q230 10 236 20 Q238 26 218 26" fill="none" stroke="{p["primary"]}" stroke-width="4"/>\n'
    b += sparkle(44, 60, 8, p["primary"]) + sparkle(150, 40, 6, p["yellow"]) + sparkle(246, 118, 7, p["green"])
    return b

def page3(p):
    # Goals: a mountain with a path of steps and a flag on top.
    b = f'<ellipse cx="140" cy="120" rx="122" ry="94" fill="{p["blob"]}"/>\n'
    b += f'<path d="M28 196 L112 70 L150 122 L178 88 L252 196 Z" fill="{p["blue"]}"/>\n'
    b += f'<path d="M112 70 L134 102 L122 98 L112 110 L100 98 L92 100 Z" fill="{p["snow"]}"/>\n'
    b += f'<path d="M178 88 L196 114 L186 110 L176 120 L168 104 Z" fill="{p["snow"]}"/>\n'
    b += f'<path d="M20 196 L260 196" stroke="{p["ink"]}" stroke-width="4" stroke-linecap="round"/>\n'
    # The path of reached goals up to the flag.
    pts = [(64, 184), (86, 168), (104, 150), (96, 132), (110, 116)]
    b += '<path d="M' + ' L'.join(f'{x} {y}' for x, y in pts) + f'" fill="none" stroke="{p["snow"]}" stroke-width="3" stroke-dasharray="2 6" stroke-linecap="round"/>\n'
    for i, (x, y) in enumerate(pts[:-1]):
        color = p["green"] if i < 3 else p["yellow"]
        b += f'<circle cx="{x}" cy="{y}" r="6" fill="{color}" stroke="{p["card"]}" stroke-width="2.5"/>\n'
    b += f'<path d="M112 70 L112 28" stroke="{p["ink"]}" stroke-width="4" stroke-linecap="round"/>\n'
    b += f'<path d="M114 28 L146 36 L114 46 Z" fill="{p["primary"]}"/>\n'
    b += sparkle(160, 40, 8, p["yellow"]) + sparkle(226, 52, 6, p["primary"]) + sparkle(46, 92, 7, p["green"])
    return b

def page2(p):
    # Motivation: a heart, a quote bubble and sparkles.
    b = f'<ellipse cx="140" cy="118" rx="120" ry="96" fill="{p["blob2"]}"/>\n'
    b += f'<path d="M120 196 C60 150 40 120 40 92 C40 66 60 50 82 50 C100 50 112 60 120 74 C128 60 140 50 158 50 C180 50 200 66 200 92 C200 120 180 150 120 196 Z" fill="{p["shadow"]}" opacity="{p["shadowOp"]}" transform="translate(0 6)"/>\n'
    b += f'<path d="M120 196 C60 150 40 120 40 92 C40 66 60 50 82 50 C100 50 112 60 120 74 C128 60 140 50 158 50 C180 50 200 66 200 92 C200 120 180 150 120 196 Z" fill="{p["primary"]}"/>\n'
    b += f'<path d="M66 86 C66 74 74 68 84 68" fill="none" stroke="{p["snow"]}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>\n'
    # The quote bubble.
    b += f'<rect x="160" y="24" width="96" height="66" rx="16" fill="{p["card"]}" stroke="{p["blue"]}" stroke-width="4"/>\n'
    b += f'<path d="M178 88 L172 106 L194 90" fill="{p["card"]}" stroke="{p["blue"]}" stroke-width="4" stroke-linejoin="round"/>\n'
    b += f'<rect x="176" y="84" width="22" height="6" fill="{p["card"]}"/>\n'
    for qx in (180, 196):
        b += f'<circle cx="{qx}" cy="58" r="6.5" fill="{p["blue"]}"/>\n'
        b += f'<path d="M{qx - 6} 57 Q{qx - 6} 44 {qx + 3} 40" fill="none" stroke="{p["blue"]}" stroke-width="4.5" stroke-linecap="round"/>\n'
    b += f'<rect x="212" y="44" width="30" height="6" rx="3" fill="{p["line"]}"/>\n'
    b += f'<rect x="212" y="58" width="22" height="6" rx="3" fill="{p["line"]}"/>\n'
    b += sparkle(228, 142, 10, p["yellow"]) + sparkle(36, 40, 7, p["blue"]) + sparkle(248, 186, 6, p["green"])
    return b

for name, fn in (("onboarding-page-1", page1), ("onboarding-page-2", page2),
                 ("onboarding-page-3", page3), ("onboarding-page-4", page4)):
    for suffix, palette in palettes.items():
        with open(f"{name}{suffix}.svg", "w") as f:
            f.write(svg(fn(palette)))
