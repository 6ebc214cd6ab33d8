"""The level select map: one tall illustrated map, 720 x 10140, from the meadow
at the bottom through the park at sunset and the snow up to the clouds, with a
winding path that passes the 40 level nodes. It is cut into four pictures
(stacked top to bottom: clouds, snow, park, meadow) so that no texture is
taller than 4096.

Map rows: y = 0 at the top. The scroll content of the level select has its
origin at the map's centre with y up, so content y = 5070 - map y; the level
positions below follow the level select's scroll stops, which centre the
highest open level on a 1280 high view.
"""

import math
import random

from . import animals
from .scenery import pine, puff, round_tree
from .svg import OUT, Svg, circle, ellipse, g, path, rect, rounded_poly, star_points, stroke, _num
from .ui_parts import mix, shade

W, H = 720, 10140
CENTRE = H // 2

# (name, top row, bottom row), top to bottom
SECTIONS = [("map_cloud", 0, 3620), ("map_snow", 3620, 5940), ("map_park", 5940, 6890), ("map_meadow", 6890, H)]

# Level -> (x, content y); content y is up from the map centre.
LEVELS = {
    1: (250, -4890), 2: (440, -4700), 3: (570, -4520), 4: (420, -4350), 5: (230, -4170),
    6: (170, -3974), 7: (330, -3664), 8: (520, -3403), 9: (560, -3142), 10: (400, -2911),
    11: (220, -2714), 12: (170, -2420), 13: (330, -2175), 14: (520, -1940), 15: (590, -1705),
    16: (400, -1590), 17: (200, -1360), 18: (330, -1210), 19: (510, -1077), 20: (560, -656),
    21: (380, -340), 22: (180, -190), 23: (200, 74), 24: (390, 330), 25: (560, 595),
    26: (540, 800), 27: (340, 1105), 28: (170, 1165), 29: (250, 1728), 30: (430, 1981),
    31: (570, 2186), 32: (520, 2375), 33: (330, 2811), 34: (180, 3128), 35: (260, 3325),
    36: (450, 3710), 37: (570, 3950), 38: (450, 4160), 39: (280, 4430), 40: (360, 4700),
}


def map_y(content_y):
    return CENTRE - content_y


def node_points():
    return [(x, map_y(cy)) for _, (x, cy) in sorted(LEVELS.items())]


class Layer:
    """Shapes with the rows they cover, so each section takes only its own."""

    def __init__(self):
        self.items = []

    def add(self, top, bottom, *shapes):
        for s in shapes:
            if isinstance(s, (list, tuple)):
                self.add(top, bottom, *s)
            else:
                self.items.append((top, bottom, s))


def smooth_path(points, tension=0.5):
    """Catmull-Rom curve through the points as cubic Bezier segments."""
    pts = [points[0]] + points + [points[-1]]
    d = f"M{_num(float(points[0][0]))} {_num(float(points[0][1]))}"
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        d += (f" C{_num(c1[0])} {_num(c1[1])} {_num(c2[0])} {_num(c2[1])} "
              f"{_num(float(p2[0]))} {_num(float(p2[1]))}")
    return d


def flower(x, y, color, r=5):
    return [circle(x + dx * r, y + dy * r, r * 0.9, fill=color) for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1))] + \
           [circle(x, y, r * 0.6, fill="#fff3a0")]


def animal_at(kind, x, y, scale=0.9, blink=False):
    """One of the board's animals standing on the map (centre of its cell at x, y)."""
    art = animals.animal_svg(kind, blink).body
    return g(art, transform=f"translate({_num(x - 42 * scale)} {_num(y - 42 * scale)}) scale({_num(scale)})")


# --- zones ------------------------------------------------------------------

def meadow(svg, L):
    top, bottom = 6990, H
    rnd = random.Random(101)
    for _ in range(18):
        x, y = rnd.uniform(0, W), rnd.uniform(top, bottom)
        L.add(y - 80, y + 80, ellipse(x, y, rnd.uniform(80, 160), rnd.uniform(30, 60), fill="#b8e29a"))
    L.add(9330, 9570, ellipse(600, 9450, 110, 60, fill="#8fc77a"), ellipse(600, 9446, 100, 52, fill="#a9dcf2"),
          ellipse(575, 9430, 40, 12, fill="#ffffff", opacity=0.5))
    L.add(9400, 9480, animal_at(6, 640, 9440, 0.8))
    for x, y in ((80, 7100), (640, 7300), (90, 7900), (685, 7950), (70, 8700), (660, 8950), (90, 9600), (660, 9900),
                 (420, 7500), (300, 8450), (450, 9150), (120, 10050)):
        L.add(y - 130, y + 10, round_tree(x, y, 140, "#8fce74", "#c79a6c"))
    for _ in range(60):
        x, y = rnd.uniform(10, 710), rnd.uniform(top + 60, bottom - 20)
        L.add(y - 10, y + 10, flower(x, y, rnd.choice(["#ffffff", "#ffb3c8", "#fff3a0", "#c8b8f0"])))
    L.add(9900, 9990, animal_at(8, 560, 9950, 0.8))
    L.add(8580, 8660, animal_at(4, 140, 8620, 0.75))
    L.add(7620, 7720, animal_at(10, 620, 7670, 0.8))


def park(svg, L):
    top, bottom = 5940, 6890
    L.add(6220, 6440, ellipse(570, 6340, 130, 54, fill="#e8b88e"), ellipse(570, 6332, 104, 40, fill="#a9d7ec"),
          circle(570, 6322, 18, fill="#ffffff", opacity=0.6), rect(562, 6266, 16, 56, 6, fill="#f1d2b6"))
    for x, y in ((90, 6180), (640, 6150), (100, 6650), (660, 6720), (250, 6860)):
        L.add(y - 150, y + 10, round_tree(x, y, 150, "#f4a77c", "#b98266"))
    for x, y in ((50, 6300), (680, 6260)):
        L.add(y - 130, y + 10, rect(x - 4, y - 120, 8, 120, 4, fill="#9a7b86"),
              circle(x, y - 124, 12, fill="#fff2c0", **stroke("#9a7b86", 3)),
              circle(x, y - 124, 30, fill="#fff2c0", opacity=0.35))
    for x, y in ((600, 6530), (95, 6470)):
        L.add(y - 40, y + 10, rect(x - 40, y - 30, 80, 12, 5, fill="#c98b62"), rect(x - 40, y - 12, 80, 10, 5, fill="#b7784f"),
              rect(x - 34, y - 4, 8, 14, 3, fill="#8e5f42"), rect(x + 26, y - 4, 8, 14, 3, fill="#8e5f42"))
    L.add(6400, 6480, animal_at(16, 95, 6452, 0.75))
    L.add(6470, 6570, animal_at(24, 600, 6510, 0.8))


def snow(svg, L):
    top, bottom = 3620, 5940
    rnd = random.Random(202)
    for _ in range(14):
        x, y = rnd.uniform(0, W), rnd.uniform(top + 150, bottom - 300)
        L.add(y - 60, y + 60, ellipse(x, y, rnd.uniform(90, 170), rnd.uniform(25, 50), fill="#e1ecf8"))
    for x, y in ((70, 3900), (650, 4100), (80, 4600), (640, 4800), (70, 5300), (660, 5500), (300, 4300), (470, 5200),
                 (110, 5800), (620, 5850)):
        L.add(y - 170, y + 10, pine(x, y, 160, "#9fc4cc", "#ffffff"))
    L.add(4900, 5060, ellipse(200, 5010, 120, 46, fill="#cfe3f3"), ellipse(190, 5004, 60, 14, fill="#ffffff", opacity=0.6))
    # a snowman with a red scarf
    L.add(4450, 4640, circle(620, 4590, 40, fill="#ffffff", **stroke("#9db5cc", 3)),
          circle(620, 4530, 28, fill="#ffffff", **stroke("#9db5cc", 3)),
          circle(611, 4524, 3, fill=OUT), circle(629, 4524, 3, fill=OUT),
          path("M620 4532 L634 4536 L620 4538 Z", fill="#ff9a3c"),
          path("M596 4552 Q620 4562 644 4552", fill="none", **stroke("#e8505b", 7)),
          rect(598, 4482, 44, 16, 4, fill="#5a6c8a"), rect(590, 4494, 60, 7, 3, fill="#5a6c8a"))
    for _ in range(120):
        x, y = rnd.uniform(0, W), rnd.uniform(top, bottom)
        L.add(y - 4, y + 4, circle(x, y, rnd.uniform(2, 4), fill="#ffffff"))
    L.add(5680, 5760, animal_at(14, 420, 5720, 0.75))
    L.add(3950, 4050, animal_at(38, 120, 4000, 0.8))


def clouds(svg, L):
    top, bottom = 0, 3620
    rnd = random.Random(303)
    rainbow = ["#ffb3b3", "#ffd9a3", "#fff3a8", "#c4efb0", "#aee0f8", "#c8b8f0"]
    for i, c in enumerate(rainbow):
        r = 300 - i * 16
        L.add(300, 720, path(f"M{360 - r} 700 A{r} {r} 0 0 1 {360 + r} 700", fill="none", stroke=c, stroke_width=16, opacity=0.6))
    for _ in range(70):
        x, y = rnd.uniform(10, 710), rnd.uniform(20, 3000)
        r = rnd.uniform(4, 10)
        L.add(y - r, y + r, path(rounded_poly(star_points(x, y, r, r * 0.35, n=4), r * 0.1), fill="#ffffff", opacity=0.8))
    k = 0
    for x, y, w in ((110, 520, 200), (620, 900, 180), (100, 1300, 220), (640, 1650, 190), (90, 2100, 200),
                    (640, 2500, 200), (380, 1500, 150), (100, 2900, 180), (620, 3150, 200), (360, 2650, 140)):
        c = mix("#b5d6f6", "#ffffff", 0.8)
        L.add(y - w * 0.4, y + w * 0.3, puff(x, y, w, w * 0.4, c, seed=k + 400))
        k += 1
    # cloud bank over the snowy hill tops
    for row, (y, h, c) in enumerate(((3480, 120, "#f2f7ff"), (3560, 110, "#ffffff"))):
        x = -60 + row * 50
        while x < W + 60:
            w = 200 + (k * 37 % 60)
            L.add(y - h, y + h, puff(x, y, w, h, c, seed=k + 500))
            x += w * 0.6
            k += 1
    # the goal at the very top: a big shining star
    L.add(40, 260, circle(360, 150, 110, fill="#fff6c0", opacity=0.35),
          path(rounded_poly(star_points(360, 156, 80, 38), 8), fill="#ffe066", **stroke(OUT, 5)),
          ellipse(338, 130, 14, 8, fill="#ffffff", opacity=0.8))
    L.add(760, 840, animal_at(36, 560, 800, 0.8))
    L.add(2260, 2360, animal_at(30, 600, 2310, 0.8))
    # a hot-air balloon drifting by
    L.add(1620, 1850, ellipse(610, 1700, 62, 72, fill="#ffb3c8", **stroke(OUT, 4)),
          path("M610 1628 Q580 1700 598 1770 M610 1628 Q640 1700 622 1770", fill="none", **stroke("#ffffff", 8), opacity=0.8),
          path("M592 1766 L628 1766 L620 1794 L600 1794 Z", fill="#ffd9a3", **stroke(OUT, 3)),
          path("M584 1754 L600 1794 M636 1754 L620 1794", fill="none", **stroke(OUT, 2.5)),
          rect(594, 1794, 32, 26, 6, fill="#c98b62", **stroke(OUT, 3)))


def trail(L):
    pts = node_points()
    d = smooth_path([(300, H + 60)] + pts + [(360, 200)])
    top, bottom = 150, H
    L.add(top, bottom,
          path(d, fill="none", **stroke("#3a2418", 52), opacity=0.12, transform="translate(0 6)"),
          path(d, fill="none", **stroke("#d8b78a", 50)),
          path(d, fill="none", **stroke("#fff3d9", 40)),
          path(d, fill="none", **stroke("#ffffff", 6), stroke_dasharray="2 22", opacity=0.9))
    for x, y in pts:
        L.add(y - 40, y + 70, ellipse(x, y + 44, 62, 20, fill="#3a2418", opacity=0.16),
              ellipse(x, y + 2, 70, 62, fill="#fff3d9", **stroke("#d8b78a", 5)))


def ground(svg, L):
    """One gradient under the whole map, so the zones blend into each other."""
    stops = [(0, "#8dbdf0"), (3000, "#c9e1f9"), (3450, "#eaf3fd"), (3620, "#f4f8ff"), (5800, "#e9f1fa"),
             (6080, "#f6d7b8"), (6500, "#f3cfa2"), (6760, "#e8d49c"), (6960, "#d8e2a6"), (7160, "#cdebb0"),
             (H, "#a9dc8c")]
    # one short gradient per band: the reader keeps 256 colours per gradient, too few for the whole map
    for (y0, c0), (y1, c1) in zip(stops, stops[1:]):
        L.add(y0, y1, rect(0, y0 - 1, W, y1 - y0 + 2, fill=svg.linear(0, y0, 0, y1, [(0, c0), (1, c1)])))


def build():
    svg = Svg(W, H)
    L = Layer()
    ground(svg, L)
    meadow(svg, L)
    park(svg, L)
    snow(svg, L)
    clouds(svg, L)
    trail(L)
    return svg, L


def section_svgs():
    """The four map pictures, each a window onto the full map."""
    base, layer = build()
    out = {}
    for name, top, bottom in SECTIONS:
        s = Svg(W, bottom - top)
        s.defs = base.defs
        s.body = [shape for t, b, shape in layer.items if b >= top and t <= bottom]
        s.view_top = top
        out[name] = s
    return out
