#!/usr/bin/env python3
"""Draws the frames of the creature at the foot of the bed (night four) as SVG files.

Every pose is a set of numbers (where the head, shoulders, hands are, how close it is); an
animation is a row of poses, each frame a real drawing of the body in that pose. Run it from the
repository root after changing a pose; the SVGs it writes are committed and converted at build.
"""
import math
import os

OUT = "content/entities/zad/at_bed"
W, H = 1000, 1100
FOOT_Y = 760  # where the footboard hides the legs in the sprite's space

BODY = "#241a38"
RIM = "#5a4a8c"
INK = "#0e0a18"
GRIN = "#c9b8ff"


def lerp(a, b, t):
    return a + (b - a) * t


def mix(p, q, t):
    return {k: lerp(p[k], q[k], t) for k in p}


STAND = dict(cx=500, head_y=310, head_r=118, sh_y=420, sh_w=170, lh_x=250, lh_y=690, rh_x=750, rh_y=690,
             scale=1.0, rise=0, grin=1.0, squint=0.0, eyes=0.0, over=0.0)


def pose(**kw):
    p = dict(STAND)
    p.update(kw)
    return p


def arm(x0, y0, x1, y1, bend):
    mx, my = (x0 + x1) / 2 + bend, (y0 + y1) / 2 - abs(bend) * 0.3
    return f"M{x0:.1f} {y0:.1f} Q{mx:.1f} {my:.1f} {x1:.1f} {y1:.1f}"


def hand(x, y, s):
    fingers = []
    for i, a in enumerate((-0.5, 0.0, 0.5)):
        fx, fy = x + math.sin(a) * 46 * s, y + math.cos(a) * 46 * s
        fingers.append(f'<path d="M{x:.1f} {y:.1f} L{fx:.1f} {fy:.1f}" stroke="{BODY}" stroke-width="{16*s:.1f}" '
                       f'stroke-linecap="round"/>')
    return (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{24*s:.1f}" fill="{BODY}" stroke="{INK}" stroke-width="5"/>'
            + "".join(fingers))


def eyes(p, s):
    # Drawn into the body only where the eye sprites are hidden (leaning and crawling).
    if p["eyes"] <= 0:
        return ""
    out = []
    open_h = lerp(30, 7, p["squint"]) * s
    for side in (-1, 1):
        ex = p["cx"] + side * 48 * s
        ey = p["head_y"] - 10 * s
        out.append(f'<ellipse cx="{ex:.1f}" cy="{ey:.1f}" rx="{30*s:.1f}" ry="{open_h:.1f}" fill="#f4efff" '
                   f'stroke="{INK}" stroke-width="4" opacity="{p["eyes"]:.2f}"/>')
        out.append(f'<circle cx="{ex:.1f}" cy="{ey:.1f}" r="{min(12*s, open_h*0.8):.1f}" fill="{INK}" '
                   f'opacity="{p["eyes"]:.2f}"/>')
    return "".join(out)


def figure(p):
    s = p["scale"]
    cx, rise = p["cx"], p["rise"]
    hy = p["head_y"] + rise
    shy = p["sh_y"] + rise
    sw = p["sh_w"] * s
    hr = p["head_r"] * s
    torso = (f'M{cx - sw:.1f} {shy + 40:.1f} Q{cx - sw - 30:.1f} {shy + 260:.1f} {cx - sw * 0.8:.1f} {H} '
             f'L{cx + sw * 0.8:.1f} {H} Q{cx + sw + 30:.1f} {shy + 260:.1f} {cx + sw:.1f} {shy + 40:.1f} '
             f'Q{cx:.1f} {shy - 60:.1f} {cx - sw:.1f} {shy + 40:.1f} Z')
    parts = [f'<path d="{torso}" fill="{BODY}" stroke="{INK}" stroke-width="6"/>',
             f'<path d="M{cx - sw * 0.7:.1f} {shy + 30:.1f} Q{cx:.1f} {shy - 20:.1f} {cx + sw * 0.7:.1f} {shy + 30:.1f}" '
             f'fill="none" stroke="{RIM}" stroke-width="6" stroke-linecap="round" opacity="0.7"/>']
    for side, hx, hyy in ((-1, p["lh_x"], p["lh_y"]), (1, p["rh_x"], p["rh_y"])):
        x0, y0 = cx + side * sw * 0.9, shy + 50
        parts.append(f'<path d="{arm(x0, y0, hx, hyy + rise * 0.2, side * 60 * s)}" fill="none" stroke="{INK}" '
                     f'stroke-width="{40*s:.1f}" stroke-linecap="round"/>')
        parts.append(f'<path d="{arm(x0, y0, hx, hyy + rise * 0.2, side * 60 * s)}" fill="none" stroke="{BODY}" '
                     f'stroke-width="{30*s:.1f}" stroke-linecap="round"/>')
        parts.append(hand(hx, hyy + rise * 0.2, s))
    # Head with two soft tufts and the long grin.
    parts.append(f'<path d="M{cx - hr * 0.8:.1f} {hy - hr * 0.55:.1f} L{cx - hr * 0.95:.1f} {hy - hr * 1.25:.1f} '
                 f'L{cx - hr * 0.35:.1f} {hy - hr * 0.9:.1f} Z" fill="{BODY}" stroke="{INK}" stroke-width="5" '
                 f'stroke-linejoin="round"/>')
    parts.append(f'<path d="M{cx + hr * 0.8:.1f} {hy - hr * 0.55:.1f} L{cx + hr * 0.95:.1f} {hy - hr * 1.25:.1f} '
                 f'L{cx + hr * 0.35:.1f} {hy - hr * 0.9:.1f} Z" fill="{BODY}" stroke="{INK}" stroke-width="5" '
                 f'stroke-linejoin="round"/>')
    parts.append(f'<ellipse cx="{cx:.1f}" cy="{hy:.1f}" rx="{hr:.1f}" ry="{hr * 0.92:.1f}" fill="{BODY}" '
                 f'stroke="{INK}" stroke-width="6"/>')
    parts.append(f'<path d="M{cx - hr * 0.9:.1f} {hy - hr * 0.2:.1f} Q{cx:.1f} {hy - hr * 1.05:.1f} '
                 f'{cx + hr * 0.9:.1f} {hy - hr * 0.2:.1f}" fill="none" stroke="{RIM}" stroke-width="5" opacity="0.6"/>')
    gw = hr * 0.62 * p["grin"]
    gy = hy + hr * 0.42
    parts.append(f'<path d="M{cx - gw:.1f} {gy - 8:.1f} Q{cx:.1f} {gy + 34 * s * p["grin"]:.1f} {cx + gw:.1f} {gy - 8:.1f}" '
                 f'fill="none" stroke="{GRIN}" stroke-width="{7*s:.1f}" stroke-linecap="round"/>')
    for i in range(-2, 3):
        tx = cx + i * gw * 0.33
        parts.append(f'<path d="M{tx:.1f} {gy + 4:.1f} l0 {10*s:.1f}" stroke="{GRIN}" stroke-width="{4*s:.1f}" '
                     f'stroke-linecap="round"/>')
    parts.append(eyes(p, s))
    return "".join(parts)


def svg(p, comment):
    clip = ""
    body = figure(p)
    if p["over"] < 1.0:
        # Standing poses are cut by the footboard; crawling ones come over it.
        cut = lerp(FOOT_Y, H, p["over"])
        clip = f'<clipPath id="foot"><rect x="0" y="0" width="{W}" height="{cut:.1f}"/></clipPath>'
        body = f'<g clip-path="url(#foot)">{body}</g>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'  <!-- {comment} -->\n  <defs>{clip}</defs>\n  {body}\n</svg>\n')


HANDS = pose(lh_x=330, lh_y=810, rh_x=670, rh_y=810, head_y=330, sh_y=440, over=0.35)
LEAN = pose(cx=500, head_y=470, head_r=150, sh_y=600, sh_w=200, lh_x=250, lh_y=900, rh_x=750, rh_y=900, scale=1.3,
            over=0.6, eyes=1.0)
CRAWL = pose(cx=500, head_y=570, head_r=190, sh_y=720, sh_w=250, lh_x=190, lh_y=1010, rh_x=810, rh_y=1010,
             scale=1.6, over=1.0, eyes=1.0)
SIT = pose(cx=500, head_y=540, head_r=185, sh_y=700, sh_w=245, lh_x=200, lh_y=980, rh_x=800, rh_y=980, scale=1.6,
           over=1.0)


def row(a, b, n=4):
    return [mix(a, b, i / (n - 1)) for i in range(n)]


def breathing(base, n=4):
    out = []
    for i in range(n):
        d = math.sin(i / n * 2 * math.pi)
        q = dict(base)
        q["sh_y"] += d * 8
        q["head_y"] += d * 10
        q["sh_w"] += d * 4
        out.append(q)
    return out


STRETCHED = pose(lh_x=330, lh_y=60, rh_x=670, rh_y=60, head_y=290, sh_y=400, grin=0.5)
ANIMATIONS = {
    "from_under_sheet": [pose(rise=560 - i * 560 / 4) for i in range(5)],
    "breathing": breathing(STAND),
    "stretch": row(STAND, STRETCHED, 5),
    "hands_on_bed": row(STAND, HANDS),
    "hands_on_bed_breathing": breathing(HANDS),
    "leans_on_bed": row(HANDS, LEAN),
    "leans_on_bed_squint": [dict(LEAN, squint=t) for t in (0.0, 0.5, 0.9, 0.5)],
    "crawls_on_bed": row(LEAN, CRAWL),
    "crawls_on_bed_breathing": breathing(SIT),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, frames in ANIMATIONS.items():
        for i, p in enumerate(frames, 1):
            with open(os.path.join(OUT, f"{name}_{i}.svg"), "w") as f:
                f.write(svg(p, f"The creature at the foot of the bed: {name.replace('_', ' ')}, frame {i}."))


if __name__ == "__main__":
    main()
