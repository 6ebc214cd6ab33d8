"""The home screen: its background and the title logo "Pellume" with a cat."""

import random

from . import animals
from .lettering import GLYPHS, bubble_text, text_width
from .scenery import hills, puff, round_tree, sky_at
from .svg import OUT, SHADOW, Svg, circle, ellipse, g, path, rect, rounded_poly, star_points, stroke, _num
from .ui_parts import lighten, mix

LOGO_W, LOGO_H = 680, 340
LETTER_COLOURS = ["#ff8fab", "#ffb35c", "#ffd84d", "#8fd46b", "#6cc3f0", "#b49bf0", "#ff8fab"]


def logo_svg():
    s = Svg(LOGO_W, LOGO_H)
    text, h, th, gap = "Pellume", 108, 27, 4
    w = text_width(text, h, th, gap)
    x0, y0 = (LOGO_W - w) / 2, 184
    # soft cream plate behind the word
    s.add(rect(14, 138, LOGO_W - 28, 196, 74, fill=SHADOW, opacity=0.14),
          rect(14, 128, LOGO_W - 28, 198, 74, fill="#fff8ea", **stroke(OUT, 6)))
    pen = x0
    for ch, colour in zip(text, LETTER_COLOURS):
        fill = s.linear(0, y0, 0, y0 + h, [(0, lighten(colour, 0.55)), (1, colour)])
        letter, lw = bubble_text(ch, pen, y0, h, th, fill, outline_width=8, shine="#ffffff")
        s.add(letter)
        pen += lw + th + gap
    # a ginger cat peeking over the plate, paws on its edge
    cat = animals.animal_svg(10, False).body
    k = 1.95
    s.add(g(cat, transform=f"translate({_num(476 - 42 * k)} {_num(136 - 70 * k)}) scale({k})"))
    for cx, cy, r in ((60, 84, 16), (632, 66, 13), (596, 112, 8), (110, 36, 9)):
        s.add(path(rounded_poly(star_points(cx, cy, r, r * 0.45), r * 0.12), fill="#ffe45c", **stroke(OUT, 3)))
    return s


def home_bg_svg():
    W, H = 720, 1280
    s = Svg(W, H)
    stops = [(0, "#9ed6f7"), (0.6, "#cdebfb"), (1, "#f0faff")]
    s.add(rect(0, 0, W, H, fill=s.linear(0, 0, 0, 1000, stops)))
    rays = s.radial(590, 150, 520, [(0, "#fff7c8", 0.9), (0.25, "#fff7c8", 0.35), (1, "#fff7c8", 0)])
    s.add(circle(590, 150, 520, fill=rays), circle(590, 150, 64, fill="#fff3b0", **stroke("#ffe27a", 6)))
    for i, (x, y, w) in enumerate(((130, 180, 200), (420, 330, 160), (150, 560, 170), (600, 640, 140))):
        s.add(puff(x, y, w, w * 0.42, mix("#cdebfb", "#ffffff", 0.8), seed=i + 70))
    s.add(hills(930, 40, 3, "#d7f0c4", 71, H), hills(990, 34, 4, "#c3e8aa", 72, H))
    for x in (70, 200, 540, 660):
        s.add(round_tree(x, 1010 + (x % 3) * 6, 130, "#a9da8e", "#caa27c"))
    s.add(hills(1060, 24, 5, "#aedf90", 73, H))
    s.add(path("M300 1280 Q330 1150 360 1070 Q390 1150 420 1280 Z", fill="#f6e3b4"))
    rnd = random.Random(74)
    for _ in range(50):
        x, y = rnd.uniform(10, 710), rnd.uniform(1090, 1270)
        c = rnd.choice(["#ffffff", "#ffb3c8", "#fff3a0", "#c8b8f0"])
        s.add([circle(x + dx * 4, y + dy * 4, 3.6, fill=c) for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1))],
              circle(x, y, 2.4, fill="#fff3a0"))
    return s


PICTURES = {"title_logo": logo_svg, "home_bg": home_bg_svg}
