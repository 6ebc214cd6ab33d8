"""Stage scenery, four sets: meadow, park at sunset, snow and above the clouds.

Each set has three pictures, all 720 wide:
- ground line ("*_glass", 720x80): its middle line (y = 40) is the ground surface;
  above it only a low fringe (grass, snow, cloud puffs), below it a solid band;
- ground ("*_jimen", 720x560): its top edge is the ground surface;
- background ("*_stage*", 720x2400): sky at the top, the horizon near y = 1600,
  which is where the ground surface meets it when the board stands at its floor.
The backgrounds stay pale and soft so that the blocks read well on top.
"""

import random

from .svg import Svg, circle, ellipse, g, path, rect, rounded_poly, star_points, stroke, _num
from .ui_parts import lighten, mix, shade

W = 720
BG_H = 2400
HORIZON = 1600     # background row at the ground surface, board at its floor
GROUND_H = 560
LINE_H = 80


# --- shared shapes ----------------------------------------------------------

def puff(cx, cy, w, h, fill, outline=None, ow=3.0, seed=0):
    """A cloud made of overlapping circles with a flat-ish bottom."""
    rnd = random.Random(seed)
    n = max(3, int(w / (h * 0.8)))
    circles = []
    for i in range(n):
        t = i / (n - 1)
        x = cx - w / 2 + h * 0.45 + t * (w - h * 0.9)
        bump = 1 - abs(t - 0.5) * 1.1
        r = h * (0.32 + 0.34 * bump) * rnd.uniform(0.9, 1.1)
        circles.append((x, cy + h / 2 - r, r))
    base = rect(cx - w / 2 + h * 0.2, cy + h * 0.05, w - h * 0.4, h * 0.45, h * 0.22, fill=fill)
    out = []
    if outline:
        out += [circle(x, y, r + ow / 2, fill=outline) for x, y, r in circles]
        out.append(rect(cx - w / 2 + h * 0.2 - ow / 2, cy + h * 0.05 - ow / 2, w - h * 0.4 + ow, h * 0.45 + ow,
                        h * 0.22, fill=outline))
    out += [circle(x, y, r - (ow / 2 if outline else 0), fill=fill) for x, y, r in circles]
    out.append(base if not outline else rect(cx - w / 2 + h * 0.2 + ow / 2, cy + h * 0.05, w - h * 0.4 - ow,
                                              h * 0.45 - ow / 2, h * 0.2, fill=fill))
    return out


def hills(y, amp, waves, fill, seed, bottom, phase=0.0):
    """A band of rolling hills whose crest runs around row y, filled down to `bottom`."""
    rnd = random.Random(seed)
    step = W / waves
    pts = [(-40, y + rnd.uniform(-amp, amp) * 0.5)]
    x = -40
    while x < W + 40:
        x += step * rnd.uniform(0.8, 1.2)
        pts.append((x, y + rnd.uniform(-amp, amp)))
    d = f"M{_num(pts[0][0])} {_num(pts[0][1])}"
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        mx = (x0 + x1) / 2
        d += f" Q{_num(x0 + (x1 - x0) * 0.25)} {_num(min(y0, y1) - amp * 0.6)} {_num(mx)} {_num((y0 + y1) / 2)}"
        d += f" T{_num(x1)} {_num(y1)}"
    d += f" L{W + 40} {bottom} L-40 {bottom} Z"
    return path(d, fill=fill)


def round_tree(x, base, h, crown, trunk, outline=None):
    r = h * 0.36
    out = [rect(x - h * 0.05, base - h * 0.45, h * 0.1, h * 0.45, h * 0.03, fill=trunk)]
    for dx, dy, k in ((0, -h * 0.68, 1.0), (-r * 0.55, -h * 0.52, 0.72), (r * 0.55, -h * 0.52, 0.72)):
        out.append(circle(x + dx, base + dy, r * k, fill=crown))
    return out


def pine(x, base, h, fill, snow=None):
    w = h * 0.5
    out = [rect(x - h * 0.04, base - h * 0.14, h * 0.08, h * 0.14, 2, fill=shade(fill, 0.7))]
    for i, (top, bot, half) in enumerate(((0.0, 0.42, 0.28), (0.22, 0.66, 0.4), (0.44, 0.88, 0.5))):
        pts = [(x, base - h + top * h), (x + half * w * 2 * 0.5, base - h + bot * h), (x - half * w * 2 * 0.5, base - h + bot * h)]
        out.append(path(rounded_poly(pts, h * 0.03), fill=fill))
        if snow:
            sp = [(x, base - h + top * h), (x + half * w * 0.45, base - h + (top + (bot - top) * 0.45) * h),
                  (x, base - h + (top + (bot - top) * 0.35) * h), (x - half * w * 0.45, base - h + (top + (bot - top) * 0.45) * h)]
            out.append(path(rounded_poly(sp, h * 0.02), fill=snow))
    return out


def sky(svg, stops):
    return rect(0, 0, W, BG_H, fill=svg.linear(0, 0, 0, HORIZON, stops))


def sky_at(stops, y):
    """The sky gradient's colour at row y, to blend shapes into it without opacity."""
    t = max(0.0, min(1.0, y / HORIZON))
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t0 <= t <= t1:
            return mix(c0, c1, (t - t0) / (t1 - t0) if t1 > t0 else 0)
    return stops[-1][1]


def sparkle(cx, cy, r, fill, opacity=1.0):
    return path(rounded_poly(star_points(cx, cy, r, r * 0.35, n=4), r * 0.1), fill=fill, opacity=opacity)


# --- meadow -----------------------------------------------------------------

def green_stage():
    s = Svg(W, BG_H)
    stops = [(0, "#8fcdf2"), (0.55, "#bfe4f8"), (1, "#e9f7ff")]
    s.add(sky(s, stops))
    s.add(circle(560, 520, 110, fill="#fff6c8", opacity=0.25), circle(560, 520, 70, fill=mix(sky_at(stops, 520), "#fff6c8", 0.75)))
    for i, (x, y, w) in enumerate(((150, 260, 220), (520, 760, 180), (200, 1020, 200), (590, 1230, 150),
                                   (120, 1400, 130), (400, 520, 120))):
        s.add(puff(x, y, w, w * 0.42, mix(sky_at(stops, y), "#ffffff", 0.75), seed=i))
    s.add(hills(1450, 40, 3, "#d9f0c8", 1, BG_H),
          hills(1520, 30, 4, "#c6e8ae", 2, BG_H),
          hills(1585, 18, 5, "#b4df98", 3, BG_H))
    for x in (90, 250, 470, 640):
        s.add(round_tree(x, 1560 + (x % 3) * 8, 120, "#b1dc96", "#d2b491"))
    rnd = random.Random(7)
    for _ in range(40):
        x, y = rnd.uniform(10, 710), rnd.uniform(1600, 1700)
        s.add(circle(x, y, 3, fill=rnd.choice(["#ffffff", "#ffe3ef", "#fff4b8"]), opacity=0.8))
    return s


def grass_fringe(svg, blade, dark, band_top, band_bottom, flowers=None, seed=1):
    rnd = random.Random(seed)
    band = svg.linear(0, 40, 0, 80, [(0, band_top), (1, band_bottom)])
    out = [rect(0, 40, W, 40, fill=band)]
    x = -6
    blades = []
    while x < W + 6:
        h = rnd.uniform(10, 19)
        w = rnd.uniform(9, 14)
        lean = rnd.uniform(-3, 3)
        blades.append(f"M{_num(x)} 42 Q{_num(x + w * 0.3 + lean)} {_num(40 - h * 0.6)} {_num(x + w / 2 + lean)} {_num(40 - h)} "
                      f"Q{_num(x + w * 0.7 + lean)} {_num(40 - h * 0.6)} {_num(x + w)} 42 Z")
        x += w * rnd.uniform(0.55, 0.8)
    out += [path(d, fill=dark) for d in blades]
    out += [path(d, fill=blade, transform="translate(0 1.6) scale(1 1)") for d in blades]
    out.append(rect(0, 40, W, 4, fill=dark, opacity=0.35))
    if flowers:
        for i in range(14):
            fx, fy = rnd.uniform(15, 705), rnd.uniform(33, 39)
            c = flowers[i % len(flowers)]
            out += [circle(fx + dx, fy + dy, 2.6, fill=c) for dx, dy in ((-2.4, 0), (2.4, 0), (0, -2.4), (0, 2.4))]
            out.append(circle(fx, fy, 1.6, fill="#fff3a0"))
    return out


def green_glass():
    s = Svg(W, LINE_H)
    s.add(grass_fringe(s, "#8fd46b", "#5f9f47", "#7cc55c", "#6cb04e", flowers=["#ffffff", "#ffb3c8"]))
    return s


def soil(svg, top_color, mid_color, bottom_color, seed, pebble, cap=None, cap_dark=None):
    rnd = random.Random(seed)
    out = [rect(0, 0, W, GROUND_H, fill=svg.linear(0, 0, 0, GROUND_H, [(0, top_color), (0.45, mid_color), (1, bottom_color)]))]
    for y in (120, 230, 340):
        out.append(hills(y, 8, 6, shade(mid_color, 0.95), seed + y, y + 14).replace("/>", ' opacity="0.5"/>'))
    for _ in range(26):
        x, y = rnd.uniform(20, 700), rnd.uniform(50, 520)
        rx = rnd.uniform(5, 11)
        out.append(ellipse(x, y, rx, rx * 0.65, fill=pebble, opacity=0.7))
        out.append(ellipse(x - rx * 0.25, y - rx * 0.2, rx * 0.35, rx * 0.18, fill="#ffffff", opacity=0.35))
    if cap:
        d = "M0 0 L720 0 L720 22"
        x = 720
        while x > 0:
            nx = max(0, x - rnd.uniform(40, 70))
            d += f" Q{_num((x + nx) / 2)} {_num(rnd.uniform(34, 44))} {_num(nx)} {_num(rnd.uniform(20, 26))}"
            x = nx
        d += " Z"
        out += [path(d, fill=cap_dark, transform="translate(0 4)"), path(d, fill=cap)]
    return out


def green_jimen():
    s = Svg(W, GROUND_H)
    s.add(soil(s, "#e2b27a", "#d39f68", "#c08a55", 11, "#eac597", cap="#8fd46b", cap_dark="#6cb04e"))
    return s


# --- park at sunset -----------------------------------------------------------

def park_sunset3():
    s = Svg(W, BG_H)
    stops = [(0, "#c9b6e4"), (0.45, "#f6b8b0"), (0.8, "#ffd4a6"), (1, "#ffe8c4")]
    s.add(sky(s, stops))
    sun = s.radial(360, 1430, 260, [(0, "#fff2c6", 0.95), (0.35, "#ffd89a", 0.7), (1, "#ffd89a", 0)])
    s.add(circle(360, 1430, 260, fill=sun), circle(360, 1440, 90, fill="#fff1c9", opacity=0.9))
    for i, (x, y, w) in enumerate(((140, 420, 200), (560, 880, 170), (250, 1180, 190), (600, 1330, 130))):
        s.add(puff(x, y, w, w * 0.36, mix(sky_at(stops, y), "#fff0e8", 0.7), seed=i + 20))
    s.add(hills(1500, 26, 3, "#eebfa8", 4, BG_H))
    for x in (40, 150, 300, 430, 560, 690):
        s.add(round_tree(x, 1575, 150 + (x % 5) * 8, "#dda99d", "#c09085"))
    for x in (230, 500):
        s.add(rect(x - 3, 1460, 6, 120, 3, fill="#b08080", opacity=0.8),
              circle(x, 1455, 11, fill="#fff2c0", opacity=0.95), circle(x, 1455, 24, fill="#fff2c0", opacity=0.35))
    s.add(hills(1585, 12, 5, "#c9cf86", 5, BG_H))
    return s


def glass():
    s = Svg(W, LINE_H)
    s.add(grass_fringe(s, "#b9d46a", "#86a045", "#a8c55e", "#93ae4f", flowers=["#ffd0a0", "#ffffff", "#ffb0b8"], seed=3))
    return s


def park_jimen4():
    """Warm soil under a paved park walk of soft rounded stones."""
    s = Svg(W, GROUND_H)
    s.add(soil(s, "#e8b58f", "#d9a07c", "#c48a6a", 21, "#f1cdb0"))
    s.add(rect(0, 0, W, 150, fill="#d9a587"))
    rnd = random.Random(22)
    for row, y in enumerate((30, 72, 114)):
        x = -30 + (row % 2) * 32
        while x < W:
            w = rnd.uniform(54, 72)
            s.add(rect(x + 3, y + 3, w - 6, 36, 13, fill="#c89478"),
                  rect(x + 3, y, w - 6, 36, 13, fill=rnd.choice(["#f2d2bb", "#efcab2", "#f5dac6"])),
                  rect(x + 10, y + 5, w - 24, 6, 3, fill="#ffffff", opacity=0.35))
            x += w
    s.add(rect(0, 150, W, 8, fill="#c48a6a", opacity=0.5))
    cap = soil(s, "#000000", "#000000", "#000000", 23, "#000000", cap="#b9d46a", cap_dark="#93ae4f")[-2:]
    s.add(cap)
    return s


# --- snow -------------------------------------------------------------------

def snow_stage():
    s = Svg(W, BG_H)
    stops = [(0, "#b9cdee"), (0.6, "#d8e6f7"), (1, "#f1f6fc")]
    s.add(sky(s, stops))
    for i, (x, y, w) in enumerate(((180, 300, 220), (540, 800, 200), (160, 1200, 170), (600, 1350, 140))):
        s.add(puff(x, y, w, w * 0.4, mix(sky_at(stops, y), "#ffffff", 0.7), seed=i + 30))
    s.add(hills(1440, 46, 2, "#e6eef8", 6, BG_H))
    for x in (60, 180, 540, 660):
        s.add(pine(x, 1520 + (x % 7) * 5, 170, "#c6dbe2", "#f4f8fc"))
    s.add(hills(1540, 26, 3, "#eef4fb", 7, BG_H))
    for x in (120, 330, 420, 610):
        s.add(pine(x, 1600, 120 + (x % 4) * 10, "#b2ced6", "#ffffff"))
    s.add(hills(1596, 10, 5, "#f7fafd", 8, BG_H))
    rnd = random.Random(9)
    for _ in range(140):
        x, y = rnd.uniform(0, 720), rnd.uniform(0, 1600)
        s.add(circle(x, y, rnd.uniform(2, 5), fill="#ffffff", opacity=rnd.uniform(0.5, 0.9)))
    return s


def snow_glass():
    s = Svg(W, LINE_H)
    rnd = random.Random(4)
    band = s.linear(0, 40, 0, 80, [(0, "#f4f8fd"), (1, "#dce8f4")])
    s.add(rect(0, 40, W, 40, fill=band))
    x = -10
    lumps = []
    while x < W + 10:
        w = rnd.uniform(40, 70)
        h = rnd.uniform(9, 16)
        lumps.append((x + w / 2, w, h))
        x += w * 0.8
    for cx, w, h in lumps:
        s.add(ellipse(cx, 42, w / 2 + 1.5, h + 1.5, fill="#9db5cc"))
    for cx, w, h in lumps:
        s.add(ellipse(cx, 42, w / 2, h, fill="#ffffff"))
    s.add(rect(0, 40, W, 40, fill=band), rect(0, 40, W, 3, fill="#c2d4e6"))
    for cx, w, h in lumps[::2]:
        s.add(ellipse(cx - w * 0.15, 42 - h * 0.55, w * 0.18, h * 0.18, fill="#e3eef9"))
    for i in range(10):
        s.add(sparkle(rnd.uniform(20, 700), rnd.uniform(52, 74), 4, "#ffffff", 0.9))
    return s


def snow_jimen():
    s = Svg(W, GROUND_H)
    s.add(soil(s, "#e4eef8", "#d3e2f1", "#c0d3e8", 31, "#f6faff", cap="#ffffff", cap_dark="#c9d9ea"))
    rnd = random.Random(32)
    for _ in range(18):
        s.add(sparkle(rnd.uniform(20, 700), rnd.uniform(60, 520), rnd.uniform(3, 6), "#ffffff", 0.8))
    return s


# --- above the clouds ---------------------------------------------------------

def cloud_stage02():
    s = Svg(W, BG_H)
    stops = [(0, "#86b7ec"), (0.5, "#aecff4"), (1, "#dcecff")]
    s.add(sky(s, stops))
    rainbow = ["#ffb3b3", "#ffd9a3", "#fff3a8", "#c4efb0", "#aee0f8", "#c8b8f0"]
    for i, c in enumerate(rainbow):
        r = 520 - i * 16
        s.add(path(f"M{360 - r} 1500 A{r} {r} 0 0 1 {360 + r} 1500", fill="none", stroke=c, stroke_width=16, opacity=0.35))
    rnd = random.Random(5)
    for _ in range(36):
        s.add(sparkle(rnd.uniform(10, 710), rnd.uniform(20, 1100), rnd.uniform(4, 9), "#ffffff", rnd.uniform(0.5, 0.9)))
    for i, (x, y, w) in enumerate(((140, 500, 180), (580, 900, 160), (300, 1200, 150))):
        s.add(puff(x, y, w, w * 0.4, mix(sky_at(stops, y), "#ffffff", 0.7), seed=i + 40))
    for row, (y, h, color) in enumerate(((1450, 120, "#eef3ff"), (1520, 110, "#f6f8ff"), (1580, 100, "#ffffff"))):
        x = -60 + row * 40
        k = 0
        while x < W + 60:
            w = 200 + (k * 37 % 60)
            s.add(puff(x, y, w, h, color, seed=row * 10 + k))
            x += w * 0.62
            k += 1
    s.add(rect(0, 1620, W, BG_H - 1620, fill="#ffffff"))
    return s


def cloud_glass():
    s = Svg(W, LINE_H)
    band = s.linear(0, 40, 0, 80, [(0, "#ffffff"), (1, "#e6ecfb")])
    out = []
    x, k = -20, 0
    while x < W + 20:
        w = 60 + (k * 23 % 30)
        out += puff(x, 38, w, 20, "#ffffff", outline="#a9bfe6", ow=3, seed=k + 50)
        x += w * 0.7
        k += 1
    s.add(out, rect(0, 40, W, 40, fill=band), rect(0, 40, W, 3, fill="#c9d6f3"))
    return s


def cloud_jimen():
    s = Svg(W, GROUND_H)
    s.add(rect(0, 0, W, GROUND_H, fill=s.linear(0, 0, 0, GROUND_H, [(0, "#f7f9ff"), (0.5, "#e6ecfb"), (1, "#d6def6")])))
    for row, (y, color) in enumerate(((110, "#edf1fd"), (230, "#e3e9fa"), (360, "#d9e1f7"), (480, "#d0d9f4"))):
        x, k = -40 + row * 30, 0
        while x < W + 60:
            w = 170 + (k * 41 % 70)
            s.add(puff(x, y, w, 70, color, seed=row * 20 + k + 60))
            x += w * 0.7
            k += 1
    rnd = random.Random(61)
    for _ in range(14):
        s.add(sparkle(rnd.uniform(20, 700), rnd.uniform(40, 520), rnd.uniform(3, 6), "#ffffff", 0.9))
    return s


PICTURES = {
    "green_glass": green_glass, "green_jimen": green_jimen, "green_stage": green_stage,
    "glass": glass, "park_jimen4": park_jimen4, "park_sunset3": park_sunset3,
    "snow_glass": snow_glass, "snow_jimen": snow_jimen, "snow_stage": snow_stage,
    "cloud_glass": cloud_glass, "cloud_jimen": cloud_jimen, "cloud_stage02": cloud_stage02,
}
