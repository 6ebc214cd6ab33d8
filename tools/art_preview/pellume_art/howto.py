"""The eight how-to-play pictures (900x700): a small board with blocks and cats,
arrows, taps and highlights. The page titles and texts are the game's own
labels (resources/HowToPlay/pages.json); the pictures carry no text, so the
letters on blocks and buttons are drawn as stroked centre lines."""

import math
import re

from . import animals, blocks, ui_icons, ui_panels
from .scenery import puff
from .svg import OUT, SHADOW, Svg, circle, ellipse, g, path, rect, rounded_poly, star_points, stroke, _num
from .ui_parts import glyph_fill, glyph_stroke, pill, round_button

W, H = 900, 700
CELL = 84
GROUND_Y = 606                      # the ground surface of pages that stand a board on the meadow

SKY = [(0, "#a9dcf7"), (0.7, "#d7f0fc"), (1, "#effaff")]
RESCUE = "#b8ec4c"                  # the rescue row's glow: the yellow-green of a valid word
PINK_TINT = (1.0, 0.2, 0.6)         # word button tints, as the stage sets them
YELLOW_TINT = (1.0, 1.0, 0.6)
HEART = "#ff6f91"
LETTER = OUT


# --- stroked capitals and digits ---------------------------------------------
# Centre lines in a box 100 high (y down), with the advance width. Drawn with a
# thick round stroke they read like the game's bold rounded letters.

GLYPHS = {
    "A": ("M0 100 L32 0 L64 100 M13 64 L51 64", 64),
    "B": ("M0 100 L0 0 L28 0 Q54 0 54 24 Q54 47 28 47 L0 47 M28 47 Q58 47 58 73 Q58 100 28 100 L0 100", 58),
    "C": ("M62 18 Q52 0 33 0 Q0 0 0 50 Q0 100 33 100 Q52 100 62 82", 62),
    "D": ("M0 0 L0 100 L24 100 Q62 100 62 50 Q62 0 24 0 Z", 62),
    "E": ("M54 0 L0 0 L0 100 L54 100 M0 50 L44 50", 54),
    "F": ("M54 0 L0 0 L0 100 M0 50 L44 50", 54),
    "G": ("M62 16 Q52 0 33 0 Q0 0 0 50 Q0 100 33 100 Q62 100 62 68 L62 56 L36 56", 62),
    "H": ("M0 0 L0 100 M58 0 L58 100 M0 50 L58 50", 58),
    "I": ("M0 0 L0 100", 0),
    "J": ("M44 0 L44 70 Q44 100 22 100 Q2 100 0 78", 44),
    "K": ("M0 0 L0 100 M54 0 L4 56 M20 40 L58 100", 58),
    "L": ("M0 0 L0 100 L52 100", 52),
    "M": ("M0 100 L0 0 L36 62 L72 0 L72 100", 72),
    "N": ("M0 100 L0 0 L60 100 L60 0", 60),
    "O": ("M34 0 Q68 0 68 50 Q68 100 34 100 Q0 100 0 50 Q0 0 34 0 Z", 68),
    "P": ("M0 100 L0 0 L28 0 Q58 0 58 27 Q58 54 28 54 L0 54", 58),
    "Q": ("M34 0 Q68 0 68 50 Q68 100 34 100 Q0 100 0 50 Q0 0 34 0 Z M40 70 L66 100", 68),
    "R": ("M0 100 L0 0 L28 0 Q58 0 58 27 Q58 54 28 54 L0 54 M26 54 L58 100", 58),
    "S": ("M56 14 Q48 0 29 0 Q2 0 2 25 Q2 45 29 49 Q58 53 58 76 Q58 100 29 100 Q8 100 0 84", 58),
    "T": ("M0 0 L62 0 M31 0 L31 100", 62),
    "U": ("M0 0 L0 66 Q0 100 30 100 Q60 100 60 66 L60 0", 60),
    "V": ("M0 0 L32 100 L64 0", 64),
    "W": ("M0 0 L19 100 L42 30 L65 100 L84 0", 84),
    "X": ("M0 0 L58 100 M58 0 L0 100", 58),
    "Y": ("M0 0 L31 50 L62 0 M31 50 L31 100", 62),
    "Z": ("M0 0 L58 0 L0 100 L58 100", 58),
    "0": ("M28 0 Q56 0 56 50 Q56 100 28 100 Q0 100 0 50 Q0 0 28 0 Z", 56),
    "1": ("M2 20 L26 0 L26 100", 26),
    "2": ("M2 24 Q6 0 30 0 Q56 0 56 27 Q56 48 30 68 L2 100 L58 100", 58),
    "3": ("M2 14 Q10 0 29 0 Q54 0 54 25 Q54 47 26 47 Q58 47 58 74 Q58 100 29 100 Q8 100 0 86", 58),
    "4": ("M42 100 L42 0 L0 70 L58 70", 58),
    "5": ("M52 0 L8 0 L4 44 Q14 38 28 38 Q58 38 58 69 Q58 100 28 100 Q8 100 0 86", 58),
    "6": ("M52 8 Q44 0 30 0 Q0 0 0 54 Q0 100 29 100 Q58 100 58 70 Q58 40 29 40 Q6 40 0 60", 58),
    "7": ("M0 0 L58 0 L20 100", 58),
    "8": ("M29 0 Q54 0 54 24 Q54 47 29 47 Q4 47 4 24 Q4 0 29 0 Z M29 47 Q58 47 58 74 Q58 100 29 100 "
          "Q0 100 0 74 Q0 47 29 47 Z", 58),
    "9": ("M6 92 Q14 100 28 100 Q58 100 58 46 Q58 0 29 0 Q0 0 0 30 Q0 60 29 60 Q52 60 58 40", 58),
    "+": ("M0 50 L56 50 M28 22 L28 78", 56),
    "-": ("M0 50 L40 50", 40),
    "!": ("M0 0 L0 64 M0 99 L0 100", 0),
}


def _scaled(d, k, dx, dy):
    out, xs = [], True
    for tok in re.findall(r"[A-Za-z]|-?[\d.]+", d):
        if tok.isalpha():
            out.append(tok)
            xs = True
        else:
            out.append(_num(float(tok) * k + (dx if xs else dy)))
            xs = not xs
    return " ".join(out)


def text_width(text, height, thickness):
    k = height / 100
    return sum(GLYPHS[ch][1] * k for ch in text) + thickness * 1.35 * (len(text) - 1)


def letters(text, cx, cy, height, thickness, color=LETTER, outline=None, ow=0.0):
    """Text centred on (cx, cy); `height` is the centre-line height of a capital."""
    k = height / 100
    x = cx - text_width(text, height, thickness) / 2
    top = cy - height / 2
    lines = []
    for ch in text:
        d, adv = GLYPHS[ch]
        lines.append(_scaled(d, k, x, top))
        x += adv * k + thickness * 1.35
    out = []
    if outline:
        out += [path(d, fill="none", **stroke(outline, thickness + 2 * ow)) for d in lines]
    out += [path(d, fill="none", **stroke(color, thickness)) for d in lines]
    return out


# --- other pictures of the game, placed inside a page ------------------------

class Page(Svg):
    """A page picture that can hold copies of the game's own pictures; the
    gradients of each copied picture are taken over once and shared by every copy
    (they are in the picture's own units, so each copy's transform carries them)."""

    def __init__(self):
        super().__init__(W, H)
        self._taken = {}

    def picture(self, key, make, x, y, size):
        """The picture made by `make` with its top-left at (x, y), `size` wide."""
        if key not in self._taken:
            pic = make()
            prefix = f"p{len(self._taken)}_"
            rename = lambda text: re.sub(r'(id="|url\(#)(lg|rg)', lambda m: m.group(1) + prefix + m.group(2), text)
            self.defs += [rename(d) for d in pic.defs]
            self._taken[key] = (pic.width, [rename(b) for b in pic.body])
        width, body = self._taken[key]
        k = size / width
        return g(body, transform=f"translate({_num(x)} {_num(y)}) scale({_num(k)})")


def block(s, cx, cy, letter, state="normal", size=CELL, opacity=None):
    """A letter block centred on (cx, cy); the letter sits 2 px above the centre as in the game."""
    k = size / CELL
    out = [s.picture(f"block_{state}", lambda: blocks.block_svg(state), cx - size / 2, cy - size / 2, size)]
    if letter:
        out += letters(letter, cx, cy - 2 * k, 40 * k, 10 * k)
    if opacity is not None:
        return [g(out, opacity=opacity)]
    return out


def animal(s, cx, cy, kind, size=CELL, blink=False):
    return [s.picture(f"animal_{kind}_{blink}", lambda: animals.animal_svg(kind, blink),
                      cx - size / 2, cy - size / 2, size)]


def star(s, cx, cy, size, on=True):
    return [s.picture(f"star_{on}", lambda: ui_panels.star_svg(on), cx - size / 2, cy - size / 2, size)]


def ui_button(s, name, cx, cy, size):
    """A round interface button of the game (drop, help, word book ...)."""
    if name in ui_icons.ROUND_BUTTONS:
        make = lambda: ui_icons.round_button_svg(name)
    else:
        make = lambda: ui_icons.icon_button_svg(name)
    return [s.picture(name, make, cx - size / 2, cy - size / 2, size)]


def under_arrow(s, cx, cy, count, size=100):
    k = size / 100
    out = [s.picture("under_arrow", ui_panels.under_arrow_svg, cx - 50 * k, cy - 60 * k, size)]
    out += letters(str(count), cx, cy - 18 * k, 26 * k, 7.5 * k)
    return out


def tinted(color, tint):
    r, g_, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (round(r * tint[0]), round(g_ * tint[1]), round(b * tint[2]))


def word_button(s, cx, cy, w, h, tint, text="", glow=False):
    """The word button in one of its tints, the word on it; a soft halo when it pulses."""
    out = []
    if glow:
        halo = s.radial(cx, cy, w * 0.62, [(0, "#fff7a0", 0.9), (0.75, "#fff7a0", 0.45), (1, "#fff7a0", 0)])
        out.append(ellipse(cx, cy, w * 0.62, h * 0.95, fill=halo))
    out += pill(s, cx - w / 2, cy - h / 2, w, h, tinted("#ffffff", tint), tinted("#f1f1f1", tint),
                tinted("#cfcfcf", tint), outline_width=h * 0.05, gloss=0.7)
    if text:
        th = h * 0.1
        tw = text_width(text, h * 0.36, th)
        hh = h * 0.36 * min(1.0, (w * 0.78) / max(tw, 1))
        out += letters(text, cx, cy - h * 0.08, hh, th * min(1.0, hh / (h * 0.36)))
    return out


# --- hands, arrows, marks ----------------------------------------------------

def finger(cx, cy, k=1.0, angle=-28):
    """A pointing hand (index finger up, the others curled, thumb across the palm)
    whose fingertip touches (cx, cy); tilted, it comes from below right."""
    skin, cuff = "#fff3e8", "#7cc8f2"
    sw = 4.2 / k
    hand = ("M-12 14 A12 12 0 0 1 12 14 L12 46 Q21 35 31 45 Q41 37 49 50 L50 94 Q50 118 26 118 L4 118 "
            "Q-21 118 -21 92 L-21 68 Q-21 56 -12 54 Z")
    parts = [
        path(hand, fill=SHADOW, opacity=0.16, transform="translate(9 9)"),
        path(hand, fill=skin, **stroke(OUT, sw)),
        path("M31 45 L31 58 M12 46 L12 60", fill="none", **stroke(OUT, sw * 0.75)),
        path("M-20 70 Q4 60 26 72 Q33 82 20 88 Q0 93 -20 89", fill=skin, **stroke(OUT, sw)),
        ellipse(0, 12, 6.5, 5, fill="#ffd9cc", opacity=0.9),
        rect(-25, 112, 80, 28, 10, fill=cuff, **stroke(OUT, sw)),
    ]
    return [g(parts, transform=f"translate({_num(cx)} {_num(cy)}) rotate({angle}) scale({_num(k)})")]


def ripple(cx, cy, r, color="#ffffff"):
    """Rings of a tap."""
    return [circle(cx, cy, r, fill="none", **stroke(color, 5), opacity=0.95),
            circle(cx, cy, r * 1.45, fill="none", **stroke(color, 3.5), opacity=0.55)]


def arrow(points, color="#ffb347", width=16, head=30, outline=OUT, ow=4.0):
    """A thick outlined arrow along a quadratic curve (start, control, end) or a straight line."""
    if len(points) == 2:
        (x0, y0), (x2, y2) = points
        x1, y1 = (x0 + x2) / 2, (y0 + y2) / 2
    else:
        (x0, y0), (x1, y1), (x2, y2) = points
    tx, ty = x2 - x1, y2 - y1
    n = math.hypot(tx, ty) or 1.0
    tx, ty = tx / n, ty / n
    nx, ny = -ty, tx
    bx, by = x2 - tx * head * 0.9, y2 - ty * head * 0.9          # the shaft stops inside the head
    d = f"M{_num(x0)} {_num(y0)} Q{_num(x1)} {_num(y1)} {_num(bx)} {_num(by)}"
    tip = (x2 + tx * head * 0.15, y2 + ty * head * 0.15)
    wing = head * 0.72
    hb = (x2 - tx * head, y2 - ty * head)
    headp = rounded_poly([tip, (hb[0] + nx * wing, hb[1] + ny * wing), (hb[0] - nx * wing, hb[1] - ny * wing)], head * 0.12)
    return [path(d, fill="none", **stroke(outline, width + 2 * ow)),
            path(headp, fill=outline, **stroke(outline, ow * 2)),
            path(d, fill="none", **stroke(color, width)),
            path(headp, fill=color)]


def heart(cx, cy, size, color=HEART):
    k = size / 100
    t = lambda x, y: f"{_num(cx + x * k)} {_num(cy + y * k)}"
    d = (f"M{t(0, 36)} C{t(-10, 24)} {t(-50, 4)} {t(-50, -18)} C{t(-50, -44)} {t(-14, -50)} {t(0, -24)} "
         f"C{t(14, -50)} {t(50, -44)} {t(50, -18)} C{t(50, 4)} {t(10, 24)} {t(0, 36)} Z")
    return [path(d, fill=color, **stroke(OUT, max(2.0, 5 * k))),
            ellipse(cx - 24 * k, cy - 22 * k, 10 * k, 6 * k, fill="#ffffff", opacity=0.6,
                    transform=f"rotate(-35 {_num(cx - 24 * k)} {_num(cy - 22 * k)})")]


def sparkle(cx, cy, r, color="#ffffff", opacity=1.0):
    return path(rounded_poly(star_points(cx, cy, r, r * 0.32, n=4), r * 0.08), fill=color, opacity=opacity)


def small_star(cx, cy, r, color="#ffe45c"):
    return path(rounded_poly(star_points(cx, cy, r, r * 0.45), r * 0.12), fill=color, **stroke(OUT, 3))


def mark_badge(s, cx, cy, r, ok):
    """A round badge with a tick (green) or a cross (pink)."""
    color = "#7ccf6a" if ok else "#ff5a8a"
    out = round_button(s, cx, cy, r, color, outline_width=r * 0.12)
    if ok:
        d = f"M{_num(cx - r * 0.42)} {_num(cy)} L{_num(cx - r * 0.1)} {_num(cy + r * 0.34)} L{_num(cx + r * 0.46)} {_num(cy - r * 0.36)}"
    else:
        q = r * 0.34
        d = (f"M{_num(cx - q)} {_num(cy - q)} L{_num(cx + q)} {_num(cy + q)} "
             f"M{_num(cx + q)} {_num(cy - q)} L{_num(cx - q)} {_num(cy + q)}")
    out += glyph_stroke(d, r * 0.26, ow=r * 0.1)
    return out


def number_badge(s, cx, cy, r, n, color="#ff8a5c"):
    out = [circle(cx, cy + 2, r, fill=SHADOW, opacity=0.2),
           circle(cx, cy, r, fill=color, **stroke(OUT, r * 0.16))]
    out += letters(str(n), cx, cy, r * 0.95, r * 0.3, color="#ffffff")
    return out


def burst(cx, cy, r, color="#fff7a0"):
    """The spiky flash of a breaking block with flying chips."""
    out = [path(rounded_poly(star_points(cx, cy, r, r * 0.55, n=9, rot=-80), r * 0.06), fill=color,
                **stroke("#ffb347", 3), opacity=0.95)]
    for i, (dx, dy, sz) in enumerate(((-0.95, -0.7, 0.16), (0.98, -0.55, 0.13), (-0.8, 0.85, 0.12), (0.9, 0.8, 0.15))):
        x, y = cx + dx * r * 1.15, cy + dy * r * 1.15
        q = r * sz
        out.append(rect(x - q, y - q, 2 * q, 2 * q, q * 0.4, fill="#f8e0b0", **stroke(OUT, 2.4),
                        transform=f"rotate({20 + i * 35} {_num(x)} {_num(y)})"))
    return out


def bubble(x, y, w, h, tail_x, tail_y, fill="#ffffff"):
    """A speech bubble with its tail pointing at (tail_x, tail_y)."""
    r = min(28, h / 2)
    bx = max(x + r + 16, min(x + w - r - 46, tail_x - 15))
    d = (f"M{_num(x + r)} {_num(y)} L{_num(x + w - r)} {_num(y)} Q{_num(x + w)} {_num(y)} {_num(x + w)} {_num(y + r)} "
         f"L{_num(x + w)} {_num(y + h - r)} Q{_num(x + w)} {_num(y + h)} {_num(x + w - r)} {_num(y + h)} "
         f"L{_num(bx + 30)} {_num(y + h)} L{_num(tail_x)} {_num(tail_y)} L{_num(bx)} {_num(y + h)} "
         f"L{_num(x + r)} {_num(y + h)} Q{_num(x)} {_num(y + h)} {_num(x)} {_num(y + h - r)} "
         f"L{_num(x)} {_num(y + r)} Q{_num(x)} {_num(y)} {_num(x + r)} {_num(y)} Z")
    return [path(d, fill=SHADOW, opacity=0.16, transform="translate(0 6)"),
            path(d, fill=fill, **stroke(OUT, 4.5))]


# --- scenery and the board ---------------------------------------------------

def backdrop(s, ground_y=GROUND_Y, seed=1, clouds=((120, 84, 170), (790, 118, 150), (470, 54, 120))):
    """The page's own little sky with soft clouds, and a meadow under the board
    whose surface is at `ground_y` (None: sky only)."""
    s.add(rect(4, 4, W - 8, H - 8, 44, fill=s.linear(0, 0, 0, H, SKY)))
    for i, (x, y, w) in enumerate(clouds):
        s.add(puff(x, y, w, w * 0.42, "#ffffff", seed=seed * 10 + i))
    gy = ground_y
    if gy is not None:
        hill = s.linear(0, gy - 80, 0, gy, [(0, "#cdeeb6"), (1, "#b5e29a")])
        s.add(path(f"M4 {gy - 30} Q170 {gy - 96} 330 {gy - 40} Q470 {gy - 4} 600 {gy - 54} "
                   f"Q760 {gy - 110} 896 {gy - 40} L896 {gy + 10} L4 {gy + 10} Z", fill=hill))
        soil_fill = s.linear(0, gy, 0, H, [(0, "#e2b27a"), (1, "#c99559")])
        s.add(path(f"M4 {gy} L896 {gy} L896 {H - 48} Q896 {H - 4} 852 {H - 4} L48 {H - 4} "
                   f"Q4 {H - 4} 4 {H - 48} Z", fill=soil_fill))
        s.add(grass(gy))
        for x, y, rx in ((90, 660, 10), (300, 672, 7), (520, 656, 9), (700, 676, 8), (830, 650, 6)):
            if y > gy + 24:
                s.add(ellipse(x, y, rx, rx * 0.65, fill="#eac597", opacity=0.8))


def grass(y, x0=4, x1=W - 4):
    out = [rect(x0, y - 2, x1 - x0, 16, fill="#7cc55c")]
    x, i = x0, 0
    blades = []
    while x < x1 - 4:
        h = 13 + (i * 7) % 9
        blades.append(f"M{_num(x)} {_num(y + 4)} Q{_num(x + 4)} {_num(y - h * 0.6)} {_num(x + 7)} {_num(y - h)} "
                      f"Q{_num(x + 9)} {_num(y - h * 0.6)} {_num(x + 13)} {_num(y + 4)} Z")
        x += 9
        i += 1
    out += [path(d, fill="#8fd46b") for d in blades]
    out.append(rect(x0, y + 12, x1 - x0, 4, fill="#5f9f47", opacity=0.45))
    return out


def frame_outline():
    return rect(4, 4, W - 8, H - 8, 44, fill="none", **stroke(OUT, 6))


def cell_xy(x0, bottom, col, row, cell=CELL):
    """Centre of a board cell; row 0 is the bottom row, as on the stage."""
    return x0 + cell * (col + 0.5), bottom - cell * (row + 0.5)


def board(s, x0, bottom, cols, rows, cells, cell=CELL):
    """A small board on its pale backdrop tiles. `cells` maps (col, row) to a letter
    ("A"), a (letter, block state) pair or an animal kind (int)."""
    out = [rect(x0 - 10, bottom - rows * cell - 10, cols * cell + 20, rows * cell + 20, 22,
                fill="#ffffff", opacity=0.28)]
    for c in range(cols):
        for r in range(rows):
            cx, cy = cell_xy(x0, bottom, c, r, cell)
            out.append(rect(cx - cell / 2 + 2, cy - cell / 2 + 2, cell - 4, cell - 4, cell * 0.19,
                            fill="#ffffff", opacity=0.32))
    for (c, r), v in sorted(cells.items()):
        cx, cy = cell_xy(x0, bottom, c, r, cell)
        out += cell_picture(s, cx, cy, v, cell)
    return out


def cell_picture(s, cx, cy, v, cell=CELL):
    if isinstance(v, int):
        return animal(s, cx, cy, v, cell)
    if isinstance(v, tuple):
        return block(s, cx, cy, v[0], v[1], cell)
    return block(s, cx, cy, v, "normal", cell)


def rescue_glow(s, x0, bottom, cols, cell=CELL):
    """The glow along the rescue row: the row where a cat is saved."""
    y = bottom - cell
    glow = s.linear(0, y - 14, 0, bottom + 14, [(0, "#fffbd0", 0), (0.5, "#fff7a0", 0.85), (1, "#fffbd0", 0)])
    return [rect(x0 - 22, y - 16, cols * cell + 44, cell + 32, 30, fill=glow),
            rect(x0 - 12, y - 6, cols * cell + 24, cell + 12, 22, fill="none", **stroke(RESCUE, 6),
                 stroke_dasharray="18 12", opacity=0.95)]


def happy_cat(s, cx, cy, kind, size=CELL):
    """A rescued cat: hearts and sparkles around it."""
    k = size / CELL
    out = [circle(cx, cy, size * 0.62, fill=s.radial(cx, cy, size * 0.62, [(0, "#fff7c0", 0.95), (1, "#fff7c0", 0)]))]
    out += animal(s, cx, cy, kind, size, blink=True)
    out += heart(cx + 40 * k, cy - 40 * k, 30 * k) + heart(cx - 44 * k, cy - 30 * k, 22 * k, "#ff8fab")
    out += [sparkle(cx + 46 * k, cy + 6 * k, 9 * k, "#ffe45c"), sparkle(cx - 48 * k, cy + 12 * k, 7 * k, "#ffffff")]
    return out


def finish(s):
    s.add(frame_outline())
    return s


# --- the pages ---------------------------------------------------------------

def page1():
    """The goal: bring the cats down to the bottom row, where they are rescued."""
    s = Page()
    backdrop(s, seed=1)
    x0, cols, rows = 240, 5, 5
    s.add(rescue_glow(s, x0, GROUND_Y, cols))
    cells = {(0, 0): "S", (1, 0): "U", (2, 0): "N", (4, 0): "B",
             (0, 1): "T", (1, 1): "O", (2, 1): "P", (4, 1): "E",
             (0, 2): "R", (1, 2): "E", (2, 2): 10, (4, 2): "A",
             (1, 3): 12, (2, 3): "D", (4, 3): "K",
             (2, 4): "Y"}
    s.add(board(s, x0, GROUND_Y, cols, rows, cells))
    cx, cy = cell_xy(x0, GROUND_Y, 3, 0)
    s.add(happy_cat(s, cx, cy, 18))
    # the way down: from the ginger cat past its column to the rescue row
    gx, gy = cell_xy(x0, GROUND_Y, 2, 2)
    s.add(arrow([(gx + 42, gy - 20), (gx + 42, GROUND_Y - 92)], color="#ffb347", width=14, head=26))
    # cats cheering at the sides
    s.add(animal(s, 130, GROUND_Y - 44, 14, 100), animal(s, 772, GROUND_Y - 44, 36, 100))
    s.add(heart(170, GROUND_Y - 120, 26), heart(730, GROUND_Y - 124, 26, "#ff8fab"))
    s.add(small_star(96, 250, 16), small_star(810, 270, 14), sparkle(166, 320, 10), sparkle(736, 350, 9))
    return finish(s)


def page2():
    """Tap letters anywhere, in any order: the word shows on the word button."""
    s = Page()
    gy = 468
    backdrop(s, ground_y=gy, seed=2)
    x0, cols, rows = 240, 5, 3
    order = [(1, 2), (4, 1), (2, 0)]             # C, A, T: far apart on purpose
    cells = {(0, 0): "S", (1, 0): "O", (2, 0): ("T", "word"), (3, 0): "N", (4, 0): "H",
             (0, 1): "L", (1, 1): "E", (2, 1): "I", (3, 1): "G", (4, 1): ("A", "word"),
             (0, 2): "B", (1, 2): ("C", "word"), (2, 2): "R", (3, 2): "M", (4, 2): "U"}
    s.add(board(s, x0, gy - 8, cols, rows, cells))
    pts = [cell_xy(x0, gy - 8, c, r) for c, r in order]
    # the word shows on the word button, below on the ground
    s.add(word_button(s, 450, 612, 360, 94, YELLOW_TINT, "CAT", glow=True))
    s.add(ripple(pts[2][0], pts[2][1], 40))
    for i, (x, y) in enumerate(pts, start=1):
        s.add(number_badge(s, x + 36, y - 36, 20, i))
    s.add(finger(pts[2][0] + 22, pts[2][1] + 26, 0.86))
    s.add(animal(s, 130, gy - 44, 10, 100), animal(s, 772, gy - 44, 24, 100))
    s.add(small_star(112, 230, 15), small_star(800, 250, 13), sparkle(160, 300, 10), sparkle(760, 330, 9))
    return finish(s)


def band(y0, h=206, x0=24, w=W - 48):
    """A pale panel that groups one idea of a page."""
    return [rect(x0, y0, w, h, 30, fill="#ffffff", opacity=0.45),
            rect(x0, y0, w, h, 30, fill="none", **stroke("#ffffff", 4), opacity=0.8)]


def page3():
    """The button's colours: yellow makes the word, pink cancels; the last letter can be taken back."""
    s = Page()
    backdrop(s, ground_y=None, clouds=())
    size, gap = 88, 8
    rows = [
        # band top, letters and their states, button tint, word on it, tick or cross
        (22, [("C", "word"), ("A", "word"), ("T", "word")], YELLOW_TINT, "CAT", True),
        (248, [("T", "selected"), ("C", "selected"), ("A", "selected")], PINK_TINT, "TCA", False),
        (474, [("C", "word"), ("A", "word"), ("T", "word"), ("X", "normal")], YELLOW_TINT, "CAT", None),
    ]
    bx, bw = 706, 270
    for y0, tiles, tint, word, ok in rows:
        s.add(band(y0))
        cy = y0 + 103
        xs = [70 + size / 2 + i * (size + gap) for i in range(len(tiles))]
        for x, (ch, state) in zip(xs, tiles):
            s.add(block(s, x, cy, ch, state, size))
        s.add(arrow([(xs[-1] + size / 2 + 26, cy), (bx - bw / 2 - 18, cy)], color="#ffffff", width=12, head=22))
        s.add(word_button(s, bx, cy, bw, 84, tint, word, glow=tint == YELLOW_TINT))
        if ok is None:
            # take back: tap the last letter again and it leaves the word
            xx = xs[-1]
            s.add(arrow([(xx + 30, cy - 54), (xx - 20, cy - 104), (xx - 84, cy - 60)], color="#7cc8f2", width=12, head=24))
            s.add(ripple(xx, cy, 40))
            s.add(finger(xx + 22, cy + 26, 0.74))
        else:
            s.add(ripple(bx + 96, cy + 8, 30))
            s.add(finger(bx + 100, cy + 16, 0.74))
            s.add(mark_badge(s, bx + bw / 2 - 6, cy - 46, 32, ok))
    return finish(s)


def page4():
    """A made word breaks; the blocks above fall; a cat that reaches the bottom row is rescued."""
    s = Page()
    backdrop(s, seed=4)
    cols, rows = 4, 4
    left, right = 40, 524
    word = {(1, 1): "S", (1, 0): "U", (2, 0): "N"}
    before = {(0, 0): "H", (3, 0): "T",
              (0, 1): "E", (2, 1): "O", (3, 1): "R",
              (0, 2): "A", (1, 2): 10, (2, 2): "P", (3, 2): "B",
              (1, 3): "K", (2, 3): "L"}
    after = {(0, 0): "H", (2, 0): "O", (3, 0): "T",
             (0, 1): "E", (1, 1): "K", (2, 1): "P", (3, 1): "R",
             (0, 2): "A", (2, 2): "L", (3, 2): "B"}
    s.add(board(s, left, GROUND_Y, cols, rows, before))
    # the word's blocks burst one after another
    for (c, r), ch in word.items():
        x, y = cell_xy(left, GROUND_Y, c, r)
        s.add(burst(x, y, 40))
        s.add(block(s, x, y, ch, "word", CELL * 0.72, opacity=0.85))
    # what falls: the cat by two rows, the blocks above the gaps
    for c, r, d in ((1, 2, 2), (2, 1, 1)):
        x, y = cell_xy(left, GROUND_Y, c, r)
        s.add(arrow([(x + 35, y + 8), (x + 35, y + 34 + CELL * (d - 1))], color="#ffffff", width=9, head=17))
    s.add(arrow([(380, 430), (450, 390), (516, 430)], color="#ffb347", width=18, head=32))
    s.add(rescue_glow(s, right, GROUND_Y, cols))
    s.add(board(s, right, GROUND_Y, cols, rows, after))
    x, y = cell_xy(right, GROUND_Y, 1, 0)
    s.add(happy_cat(s, x, y, 10))
    s.add(small_star(450, 250, 18), sparkle(405, 300, 10), sparkle(495, 210, 8))
    return finish(s)


def page5():
    """Rows under ground: the board rises one row whenever its top row is empty; the arrow counts them."""
    s = Page()
    gy = 400
    backdrop(s, ground_y=gy, seed=5, clouds=((120, 70, 150), (790, 90, 140)))
    cell, cols, rows, active = 70, 4, 5, 2
    bottom = gy + active * cell               # row 0's foot: rows below `active` are under ground
    top = bottom - rows * cell
    # before: rows 0 and 1 under ground, the top row (4) empty; after one rise all move up a row
    before = {(0, 0): "R", (1, 0): "I", (2, 0): "D", (3, 0): "E",
              (0, 1): "W", (1, 1): "A", (2, 1): "V", (3, 1): "O",
              (0, 2): "G", (1, 2): 12, (2, 2): "M", (3, 2): "F",
              (0, 3): "L", (2, 3): "N"}
    after = {(c, r + 1): v for (c, r), v in before.items()}
    for side, x0, cells, under in ((0, 120, before, 2), (1, 568, after, 1)):
        s.add(rect(x0 - 8, top - 8, cols * cell + 16, gy - top + 8, 18, fill="#ffffff", opacity=0.28))
        for c in range(cols):
            for r in range(active, rows):
                cx, cy = cell_xy(x0, bottom, c, r, cell)
                s.add(rect(cx - cell / 2 + 2, cy - cell / 2 + 2, cell - 4, cell - 4, 12, fill="#ffffff", opacity=0.32))
        for (c, r), v in sorted(cells.items()):
            cx, cy = cell_xy(x0, bottom, c, r, cell)
            pic = cell_picture(s, cx, cy, v, cell)
            s.add(g(pic, opacity=0.38) if r < active else pic)   # seen faintly through the soil
        # the rows still under ground: the board's floor is `under` rows below the surface
        s.add(rect(x0 - 6, gy + 6, cols * cell + 12, under * cell - 6, 16, fill="none",
                   **stroke("#fff3dc", 4), stroke_dasharray="12 10", opacity=0.9))
        s.add(grass(gy, x0 - 14, x0 + cols * cell + 14))
        s.add(under_arrow(s, x0 - 58, gy + 22, under, 84))
        if side == 0:
            # the empty top row lets the board rise
            s.add(rect(x0 - 4, top - 4, cols * cell + 8, cell + 8, 16, fill="#fffbd0", opacity=0.35),
                  rect(x0 - 4, top - 4, cols * cell + 8, cell + 8, 16, fill="none", **stroke("#ffb347", 5),
                       stroke_dasharray="14 10"))
            s.add(sparkle(x0 + cols * cell - 4, top, 12, "#ffe45c"))
        else:
            for x in (x0 - 20, x0 + cols * cell + 20):
                s.add(arrow([(x, gy - 44), (x, top + 44)], color="#8fd46b", width=12, head=22))
    s.add(arrow([(410, 250), (450, 222), (494, 250)], color="#ffb347", width=16, head=28))
    return finish(s)


def moves_circle(s, cx, cy, r, n):
    face = s.radial(cx, cy - r * 0.3, r * 1.15, [(0, "#fff6d8"), (1, "#ffd98a")])
    out = [circle(cx, cy + 4, r, fill=SHADOW, opacity=0.18),
           circle(cx, cy, r, fill=face, **stroke(OUT, 4.5)),
           circle(cx, cy, r - 9, fill="none", **stroke("#ffffff", 3), opacity=0.8)]
    out += letters(str(n), cx, cy, r * 0.72, r * 0.2)
    return out


def tag(s, cx, cy, text, color):
    """A small pill with a number on it ("-1", "+")."""
    w = 40 + text_width(text, 30, 8)
    return [rect(cx - w / 2, cy - 22, w, 50, 25, fill=SHADOW, opacity=0.2),
            rect(cx - w / 2, cy - 26, w, 50, 25, fill=color, **stroke(OUT, 4)),
            *letters(text, cx, cy - 1, 28, 8, color="#ffffff")]


def video_screen(s, cx, cy, w, h):
    """A little video player: a screen with a play mark."""
    out = [rect(cx - w / 2, cy - h / 2 + 6, w, h, 20, fill=SHADOW, opacity=0.18),
           rect(cx - w / 2, cy - h / 2, w, h, 20, fill="#5a6b8c", **stroke(OUT, 5)),
           rect(cx - w / 2 + 12, cy - h / 2 + 12, w - 24, h - 24, 12,
                fill=s.linear(0, cy - h / 2, 0, cy + h / 2, [(0, "#bfe6fb"), (1, "#8fcdf2")]))]
    out += glyph_fill(rounded_poly([(cx - 18, cy - 24), (cx + 26, cy), (cx - 18, cy + 24)], 6), ow=4)
    out.append(rect(cx - w / 2 + 24, cy + h / 2 - 26, w - 48, 6, 3, fill="#ffffff", opacity=0.7))
    return out


def page6():
    """Moves and time: a word costs a move, the drop button a move; once per stage a video gives more."""
    s = Page()
    backdrop(s, ground_y=None, clouds=())
    s.add(band(22, 304, 24, 418), band(22, 304, 458, 418), band(344, 334))
    # a word: one move
    s.add(word_button(s, 233, 92, 270, 82, YELLOW_TINT, "CAT", glow=True))
    s.add(ripple(330, 100, 28), finger(334, 108, 0.66))
    s.add(moves_circle(s, 110, 238, 58, 10), moves_circle(s, 330, 238, 58, 9))
    s.add(arrow([(182, 238), (256, 238)], color="#ffffff", width=12, head=22))
    s.add(tag(s, 219, 184, "-1", "#ff6f91"))
    # the drop button: one move for one new letter, which drops into the lowest free cell
    s.add(ui_button(s, "drop_button", 552, 128, 128))
    s.add(ripple(552, 124, 50), finger(574, 146, 0.66))
    s.add(tag(s, 552, 258, "-1", "#ff6f91"))
    x0, bottom, cell = 656, 296, 64
    s.add(board(s, x0, bottom, 3, 2, {(0, 0): "E", (2, 0): "O", (0, 1): "A", (2, 1): "T"}, cell))
    gx, gy = cell_xy(x0, bottom, 1, 0, cell)
    s.add(rect(gx - 28, gy - 28, 56, 56, 12, fill="none", **stroke("#ffffff", 3.5), stroke_dasharray="8 7"))
    s.add(arrow([(gx, 96), (gx, gy - 12)], color="#8fd46b", width=10, head=20))
    s.add(block(s, gx, 70, "S", "normal", cell))
    # out of moves or time: once per stage, a short video gives the moves back
    s.add(moves_circle(s, 150, 518, 62, 0))
    s.add(s.picture("icon_timer", lambda: ui_icons.glyph_svg("icon_timer"), 48, 404, 92))
    s.add(arrow([(226, 518), (306, 518)], color="#ffffff", width=12, head=22))
    s.add(video_screen(s, 440, 518, 210, 156))
    s.add(number_badge(s, 540, 444, 26, 1, "#6cb8f0"))
    s.add(arrow([(574, 518), (654, 518)], color="#ffffff", width=12, head=22))
    s.add(moves_circle(s, 748, 518, 68, 10), tag(s, 748, 420, "+", "#7ccf6a"))
    s.add(sparkle(826, 590, 11, "#ffe45c"), sparkle(676, 446, 8), sparkle(820, 440, 7))
    return finish(s)


def score_plate(s, cx, cy, w, h, value):
    out = [rect(cx - w / 2, cy - h / 2 + 5, w, h, h / 2, fill=SHADOW, opacity=0.18),
           rect(cx - w / 2, cy - h / 2, w, h, h / 2, fill="#ffffff", **stroke("#ecc894", 5)),
           rect(cx - w / 2, cy - h / 2, w, h, h / 2, fill="none", **stroke(OUT, 3), opacity=0.35)]
    out += letters(value, cx, cy, h * 0.46, h * 0.13)
    return out


def page7():
    """Three stars: clearing the stage, a long word and a score; longer words earn far more."""
    s = Page()
    backdrop(s, ground_y=None, clouds=())
    s.add(band(22, 320), band(360, 318))
    for i, cx in enumerate((170, 450, 730)):
        s.add(circle(cx, 96, 62, fill=s.radial(cx, 96, 62, [(0, "#fff7a0", 0.9), (1, "#fff7a0", 0)])))
        s.add(star(s, cx, 96, 104))
    # the clear star: every cat rescued
    s.add(happy_cat(s, 170, 246, 10, 110))
    # the letter mission: one long word
    for i, ch in enumerate("APPLE"):
        s.add(block(s, 450 - 2 * 54 + i * 54, 250, ch, "word", 52))
    # the score mission: reach the target score
    s.add(score_plate(s, 730, 232, 200, 70, "2000"))
    s.add(mark_badge(s, 820, 198, 24, True))
    # longer words, far more points: the bars grow faster than the words
    base = 560
    for i, (word, pts) in enumerate((("CAT", 200), ("BIRD", 350), ("HORSE", 550))):
        cx = 210 + i * 240
        hgt = pts * 0.3
        bar = s.linear(0, base - hgt, 0, base, [(0, "#fff07a"), (1, "#ffb347")])
        s.add(rect(cx - 46, base - hgt + 6, 92, hgt, 18, fill=SHADOW, opacity=0.18),
              rect(cx - 46, base - hgt, 92, hgt, 18, fill=bar, **stroke(OUT, 4.5)),
              rect(cx - 34, base - hgt + 10, 16, hgt - 24, 8, fill="#ffffff", opacity=0.45))
        for j in range(i + 1):
            s.add(sparkle(cx - 30 * i + 60 * j, base - hgt - 26, 10 + 3 * i, "#ffe45c"))
        n = len(word)
        k = 44
        for j, ch in enumerate(word):
            s.add(block(s, cx - (n - 1) * (k + 2) / 2 + j * (k + 2), base + 52, ch, "normal", k))
    s.add(arrow([(296, 560), (336, 490)], color="#ff9a5c", width=11, head=20),
          arrow([(536, 560), (576, 440)], color="#ff9a5c", width=11, head=20))
    return finish(s)


def book_picture(s, cx, cy, w, h):
    """The word book, open, with a row for each word made: the word and a picture of its meaning."""
    out = [rect(cx - w / 2 - 6, cy - h / 2 + 12, w + 12, h, 26, fill=SHADOW, opacity=0.2),
           rect(cx - w / 2 - 10, cy - h / 2 - 4, w + 20, h + 8, 28, fill="#7ec8a6", **stroke(OUT, 5))]
    for side in (-1, 1):
        x = cx - w / 2 if side < 0 else cx + 4
        out.append(rect(x, cy - h / 2 + 8, w / 2 - 4, h - 16, 18, fill="#fffdf6", **stroke(OUT, 4)))
    out.append(path(f"M{cx} {cy - h / 2 + 10} L{cx} {cy + h / 2 - 10}", fill="none", **stroke(OUT, 4)))
    return out


def sun_icon(cx, cy, r):
    out = []
    for i in range(8):
        a = math.radians(i * 45)
        out.append(path(f"M{_num(cx + math.cos(a) * r * 1.25)} {_num(cy + math.sin(a) * r * 1.25)} "
                        f"L{_num(cx + math.cos(a) * r * 1.6)} {_num(cy + math.sin(a) * r * 1.6)}",
                        fill="none", **stroke("#ffb347", r * 0.28)))
    out += [circle(cx, cy, r, fill="#ffd23f", **stroke(OUT, 3)),
            circle(cx - r * 0.35, cy - r * 0.1, r * 0.1, fill=OUT), circle(cx + r * 0.35, cy - r * 0.1, r * 0.1, fill=OUT),
            path(f"M{_num(cx - r * 0.3)} {_num(cy + r * 0.25)} Q{cx} {_num(cy + r * 0.55)} {_num(cx + r * 0.3)} {_num(cy + r * 0.25)}",
                 fill="none", **stroke(OUT, 2.4))]
    return out


def page8():
    """The word book keeps every word with its meaning; Easy mode counts the words still possible."""
    s = Page()
    gy = 560
    backdrop(s, ground_y=gy, seed=8, clouds=((450, 60, 130),))
    # the word book, with its button
    bx, by, bw, bh = 230, 270, 360, 330
    s.add(book_picture(s, bx, by, bw, bh))
    entries = [("CAT", lambda x, y: animal(s, x, y, 10, 62)),
               ("SUN", lambda x, y: sun_icon(x, y, 16)),
               ("STAR", lambda x, y: star(s, x, y, 52))]
    for i, (word, pic) in enumerate(entries):
        y = by - bh / 2 + 62 + i * 102
        s.add(letters(word, bx - bw / 4 - 8, y, 30, 8.5))
        s.add(path(f"M{bx - bw / 2 + 24} {y + 40} L{bx - 22} {y + 40}", fill="none", **stroke("#ecc894", 3)),
              path(f"M{bx + 24} {y + 40} L{bx + bw / 2 - 22} {y + 40}", fill="none", **stroke("#ecc894", 3)))
        s.add(pic(bx + bw / 4, y))
        s.add(arrow([(bx - 12, y), (bx + 34, y)], color="#ffb347", width=7, head=14, ow=3))
    s.add(ui_button(s, "icon_wordbook", bx - bw / 2 + 8, by - bh / 2 + 2, 92))
    # Easy mode: how many words the letters on the board can still make
    hx = 660
    s.add(bubble(500, 62, 320, 210, hx - 30, 330))
    s.add(letters("3", 566, 166, 88, 20, color="#ff6f91", outline=OUT, ow=5))
    for i, w in enumerate(("CAT", "CAP", "CAN")):
        s.add(letters(w, 720, 110 + i * 56, 34, 9))
        s.add(mark_badge(s, 800, 110 + i * 56, 15, True))
    s.add(word_button(s, hx, 388, 300, 84, PINK_TINT, "CA"))
    # everyone cheers you on
    for i, kind in enumerate((14, 26, 38, 40, 20, 36)):
        x = 110 + i * 136
        s.add(animal(s, x, gy - 40, kind, 96, blink=(i % 2 == 1)))
    for x, y in ((180, 470), (450, 462), (720, 474)):
        s.add(heart(x, y, 28))
    for x, y in ((320, 480), (590, 470), (860, 460)):
        s.add(small_star(x, y, 14))
    return finish(s)


PAGES = [page1, page2, page3, page4, page5, page6, page7, page8]


def save_pages(save):
    """Writes HowToPlay/page1.svg ... through draw_art's `save(relative_path, svg)`."""
    for i, make in enumerate(PAGES, start=1):
        save(f"HowToPlay/page{i}.svg", make())
