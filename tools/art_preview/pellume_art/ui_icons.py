"""Round icon buttons (110x110) and bare glyph icons (80x80)."""

import math

from .lettering import bubble_text, text_width
from .svg import OUT, Svg, circle, ellipse, g, path, poly, rect, rounded_poly, stroke, _num
from .ui_parts import glyph_fill, glyph_stroke, round_button

BTN = 110
GREY = "#b8b0a8"


def _button(color, glyph, size=BTN):
    s = Svg(size, size)
    r = size / 2 - 4
    s.add(round_button(s, size / 2, size / 2 - 3, r, color, outline_width=size * 0.04))
    s.add(glyph(s, size / 2, size / 2 - 5, size / BTN))
    return s


# --- glyphs, centred on (cx, cy), k = scale against a 110 button ---------------

def note(svg, cx, cy, k):
    t = lambda x, y: f"{_num(cx + x * k)} {_num(cy + y * k)}"
    d = (f"M{t(-14, 14)} L{t(-14, -20)} L{t(20, -28)} L{t(20, 8)}")
    out = glyph_stroke(d, 6 * k, ow=3 * k)
    out += [ellipse(cx - 20 * k, cy + 15 * k, 9 * k, 7 * k, fill="#ffffff", transform=f"rotate(-20 {_num(cx - 20 * k)} {_num(cy + 15 * k)})", **stroke(OUT, 3.5 * k)),
            ellipse(cx + 14 * k, cy + 9 * k, 9 * k, 7 * k, fill="#ffffff", transform=f"rotate(-20 {_num(cx + 14 * k)} {_num(cy + 9 * k)})", **stroke(OUT, 3.5 * k)),
            path(f"M{t(-14, -14)} L{t(20, -22)}", fill="none", **stroke("#ffffff", 7 * k))]
    return out


def speaker(svg, cx, cy, k, waves=True):
    t = lambda x, y: (cx + x * k, cy + y * k)
    body = rounded_poly([t(-26, -9), t(-12, -9), t(4, -24), t(4, 24), t(-12, 9), t(-26, 9)], 3 * k)
    out = glyph_fill(body, ow=3.5 * k)
    if waves:
        for r in (12, 22):
            a = f"M{_num(cx + 8 * k + r * k * 0.64)} {_num(cy - r * k * 0.77)} A{_num(r * k)} {_num(r * k)} 0 0 1 {_num(cx + 8 * k + r * k * 0.64)} {_num(cy + r * k * 0.77)}"
            out += glyph_stroke(a, 5 * k, ow=2.6 * k)
    return out


def slash(svg, cx, cy, k):
    d = f"M{_num(cx - 26 * k)} {_num(cy - 26 * k)} L{_num(cx + 26 * k)} {_num(cy + 26 * k)}"
    return glyph_stroke(d, 8 * k, color="#ff5a6e", ow=3 * k)


def cross(svg, cx, cy, k, r=13, color="#ffffff"):
    d = (f"M{_num(cx - r * k)} {_num(cy - r * k)} L{_num(cx + r * k)} {_num(cy + r * k)} "
         f"M{_num(cx + r * k)} {_num(cy - r * k)} L{_num(cx - r * k)} {_num(cy + r * k)}")
    return glyph_stroke(d, 8 * k, color=color, ow=3 * k)


def gear(svg, cx, cy, k, color):
    pts, teeth = [], 8
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) - math.pi / 2
        r = 30 if (i % 4) in (0, 1) else 22
        pts.append((cx + r * k * math.cos(a + math.pi / (teeth * 4)), cy + r * k * math.sin(a + math.pi / (teeth * 4))))
    out = glyph_fill(rounded_poly(pts, 2.2 * k), ow=3.5 * k)
    out.append(circle(cx, cy, 10 * k, fill=color, **stroke(OUT, 3.5 * k)))
    return out


def book(svg, cx, cy, k, color):
    t = lambda x, y: f"{_num(cx + x * k)} {_num(cy + y * k)}"
    left = f"M{t(0, -16)} Q{t(-14, -26)} {t(-30, -20)} L{t(-30, 20)} Q{t(-14, 14)} {t(0, 24)} Z"
    right = f"M{t(0, -16)} Q{t(14, -26)} {t(30, -20)} L{t(30, 20)} Q{t(14, 14)} {t(0, 24)} Z"
    lines = []
    for y in (-9, 0, 9):
        lines.append(path(f"M{t(-22, y - 3)} Q{t(-13, y - 6)} {t(-6, y)}", fill="none", **stroke(color, 2.6 * k)))
        lines.append(path(f"M{t(6, y)} Q{t(13, y - 6)} {t(22, y - 3)}", fill="none", **stroke(color, 2.6 * k)))
    return glyph_fill(left, ow=3.5 * k) + glyph_fill(right, ow=3.5 * k) + lines


def share(svg, cx, cy, k):
    a, b, c = (cx + 16 * k, cy - 18 * k), (cx - 17 * k, cy), (cx + 16 * k, cy + 18 * k)
    d = f"M{_num(a[0])} {_num(a[1])} L{_num(b[0])} {_num(b[1])} L{_num(c[0])} {_num(c[1])}"
    out = glyph_stroke(d, 5 * k, ow=3 * k)
    for p in (a, b, c):
        out.append(circle(p[0], p[1], 9.5 * k, fill="#ffffff", **stroke(OUT, 3.5 * k)))
    return out


def shield(svg, cx, cy, k, color):
    t = lambda x, y: f"{_num(cx + x * k)} {_num(cy + y * k)}"
    d = (f"M{t(0, -28)} Q{t(14, -20)} {t(26, -20)} Q{t(28, 12)} {t(0, 30)} "
         f"Q{t(-28, 12)} {t(-26, -20)} Q{t(-14, -20)} {t(0, -28)} Z")
    out = glyph_fill(d, ow=3.5 * k)
    out.append(path(f"M{t(-11, 1)} L{t(-3, 10)} L{t(12, -8)}", fill="none", **stroke(color, 6 * k)))
    return out


def house(svg, cx, cy, k, color=None):
    t = lambda x, y: (cx + x * k, cy + y * k)
    d = rounded_poly([t(0, -27), t(28, -2), t(20, -2), t(20, 24), t(-20, 24), t(-20, -2), t(-28, -2)], 3 * k)
    door = rect(cx - 7 * k, cy + 6 * k, 14 * k, 18 * k, 4 * k, fill=color or "#ffb86b", **stroke(OUT, 3 * k))
    return glyph_fill(d, ow=3.5 * k) + [door]


def arrow_right(svg, cx, cy, k):
    t = lambda x, y: (cx + x * k, cy + y * k)
    d = rounded_poly([t(-24, -8), t(2, -8), t(2, -22), t(26, 0), t(2, 22), t(2, 8), t(-24, 8)], 3 * k)
    return glyph_fill(d, ow=3.5 * k)


def play(svg, cx, cy, k):
    t = lambda x, y: (cx + x * k, cy + y * k)
    return glyph_fill(rounded_poly([t(-16, -24), t(24, 0), t(-16, 24)], 6 * k), ow=3.5 * k)


def retry(svg, cx, cy, k):
    """A ring open at the upper right; the arrow head at its end points into the gap."""
    r = 18 * k
    pt = lambda deg: (cx + r * math.cos(math.radians(deg)), cy + 2 * k + r * math.sin(math.radians(deg)))
    start, end = pt(-30), pt(235)
    d = f"M{_num(start[0])} {_num(start[1])} A{_num(r)} {_num(r)} 0 1 1 {_num(end[0])} {_num(end[1])}"
    out = glyph_stroke(d, 7 * k, ow=3 * k)
    th = math.radians(235)
    dx, dy = -math.sin(th), math.cos(th)          # clockwise tangent at the end
    nx, ny = -dy, dx
    tip = (end[0] + dx * 14 * k, end[1] + dy * 14 * k)
    b1 = (end[0] + nx * 10.5 * k - dx * 3 * k, end[1] + ny * 10.5 * k - dy * 3 * k)
    b2 = (end[0] - nx * 10.5 * k - dx * 3 * k, end[1] - ny * 10.5 * k - dy * 3 * k)
    return out + glyph_fill(rounded_poly([tip, b1, b2], 2.5 * k), ow=3 * k)


def pause(svg, cx, cy, k):
    return (glyph_fill(rect_path(cx - 15 * k, cy - 18 * k, 10 * k, 36 * k, 4 * k), ow=3.5 * k) +
            glyph_fill(rect_path(cx + 5 * k, cy - 18 * k, 10 * k, 36 * k, 4 * k), ow=3.5 * k))


def rect_path(x, y, w, h, r):
    return rounded_poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], r)


def question(svg, cx, cy, k):
    h = 46 * k
    th = 10 * k
    w = text_width("?", h, th)
    lettering, _ = bubble_text("?", cx - w / 2 - th / 2 + 1 * k, cy - h / 2, h, th, "#ffffff", shadow=False,
                               outline_width=3 * k)
    return [lettering]


def drop(svg, cx, cy, k):
    """A small letter tile with a down arrow above it: drop one new letter."""
    t = lambda x, y: (cx + x * k, cy + y * k)
    tile = rect(cx - 15 * k, cy + 2 * k, 30 * k, 26 * k, 7 * k, fill="#fff3d6", **stroke(OUT, 3.5 * k))
    arrow = rounded_poly([t(-6, -30), t(6, -30), t(6, -14), t(14, -14), t(0, 0), t(-14, -14), t(-6, -14)], 2 * k)
    return [tile] + glyph_fill(arrow, ow=3.5 * k)


def clock(svg, cx, cy, k, color="#ffffff"):
    return [circle(cx, cy + 2 * k, 22 * k, fill=color, **stroke(OUT, 4 * k)),
            rect(cx - 6 * k, cy - 27 * k, 12 * k, 7 * k, 2.5 * k, fill=color, **stroke(OUT, 3 * k)),
            path(f"M{_num(cx)} {_num(cy + 2 * k)} L{_num(cx)} {_num(cy - 11 * k)} M{_num(cx)} {_num(cy + 2 * k)} L{_num(cx + 9 * k)} {_num(cy + 7 * k)}",
                 fill="none", **stroke(OUT, 4 * k)),
            circle(cx, cy + 2 * k, 2.6 * k, fill=OUT)]


# --- the pictures -----------------------------------------------------------

ICONS = {
    "icon_wordbook": ("#7ec8a6", lambda s, x, y, k: book(s, x, y, k, "#7ec8a6")),
    "icon_settings": ("#9aa7d8", lambda s, x, y, k: gear(s, x, y, k, "#9aa7d8")),
    "icon_music_on": ("#f59ac0", note),
    "icon_music_off": (GREY, lambda s, x, y, k: note(s, x, y, k) + slash(s, x, y, k)),
    "icon_sound_on": ("#ffb86b", speaker),
    "icon_sound_off": (GREY, lambda s, x, y, k: speaker(s, x - 6 * k, y, k, waves=False) + cross(s, x + 20 * k, y, k, r=8)),
    "icon_share": ("#6cb8f0", share),
    "icon_privacy": ("#8fd08a", lambda s, x, y, k: shield(s, x, y, k, "#8fd08a")),
}

ROUND_BUTTONS = {
    # name: (size, colour, glyph)
    "pause_button": (96, "#ffc857", pause),
    "help_button": (96, "#6cb8f0", question),
    "close_button": (80, "#ff7a8a", lambda s, x, y, k: cross(s, x, y, k, r=14)),
    "drop_button": (120, "#8fd6b4", drop),
}

GLYPHS = {
    "icon_next": arrow_right,
    "icon_play": play,
    "icon_retry": retry,
    "icon_home": house,
    "icon_timer": clock,
}


def icon_button_svg(name):
    color, glyph = ICONS[name]
    return _button(color, glyph)


def round_button_svg(name):
    size, color, glyph = ROUND_BUTTONS[name]
    return _button(color, glyph, size)


def glyph_svg(name, size=80):
    s = Svg(size, size)
    s.add(GLYPHS[name](s, size / 2, size / 2, size / 80 * 1.15))
    return s
