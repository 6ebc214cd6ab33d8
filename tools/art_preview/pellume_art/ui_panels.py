"""Panels, badges and small controls of the interface. Pictures named "tintable"
are white and light grey so that the game's colour tint shows through."""

from .lettering import bubble_text, text_width
from .svg import OUT, SHADOW, Svg, circle, ellipse, g, path, rect, rounded_poly, star_points, stroke, _num
from .ui_parts import lighten, pill, round_button, shade

CREAM = "#fff8ea"
WOOD_TOP, WOOD_BOTTOM = "#f7cf95", "#e6a862"
WELL = "#fdebd0"
WELL_LINE = "#ecc894"


# --- status bar -------------------------------------------------------------

# Places inside the status bar where the game puts its labels and icons (picture pixels).
STATUS_SLOTS = {
    "moves": ("circle", 98, 96, 62),
    "letter_mission": ("rect", 28, 168, 140, 40),
    "score": ("rect", 184, 28, 284, 72),
    "star1": ("circle", 528, 64, 27),
    "star2": ("circle", 590, 64, 27),
    "star3": ("circle", 652, 64, 27),
    "animal1": ("rect", 184, 114, 160, 90),
    "animal2": ("rect", 356, 114, 160, 90),
    "animal3": ("rect", 528, 114, 160, 90),
}
STATUS_ICON_WELL = 38   # radius of the round well for the animal picture, 44 px from a slot's left edge


def status_bar_svg():
    s = Svg(720, 232)
    wood = s.linear(0, 4, 0, 226, [(0, WOOD_TOP), (1, WOOD_BOTTOM)])
    s.add(rect(6, 10, 708, 220, 30, fill=SHADOW, opacity=0.2),
          rect(6, 4, 708, 218, 30, fill=wood, **stroke(OUT, 5)),
          rect(18, 16, 684, 194, 22, fill=CREAM),
          rect(30, 20, 660, 10, 5, fill="#ffffff", opacity=0.6))
    for name, slot in STATUS_SLOTS.items():
        if slot[0] == "circle":
            _, cx, cy, r = slot
            if name == "moves":
                face = s.radial(cx, cy - 20, r + 10, [(0, "#fff6d8"), (1, "#ffd98a")])
                s.add(circle(cx, cy, r, fill=face, **stroke(OUT, 4)),
                      circle(cx, cy, r - 9, fill="none", **stroke("#ffffff", 3), opacity=0.8))
            else:
                s.add(circle(cx, cy + 1.5, r, fill="#e9d3ae"), circle(cx, cy, r - 1.5, fill=WELL, **stroke(WELL_LINE, 2.5)))
        else:
            _, x, y, w, h = slot
            s.add(rect(x, y, w, h, min(20, h / 2), fill="#ffffff", **stroke(WELL_LINE, 3)))
            if name.startswith("animal"):
                s.add(circle(x + 44, y + h / 2, STATUS_ICON_WELL, fill=WELL))
    return s


# --- stars ------------------------------------------------------------------

def star_svg(on, size=64):
    s = Svg(size, size)
    c = size / 2
    pts = star_points(c, c + size * 0.04, size * 0.46, size * 0.23)
    d = rounded_poly(pts, size * 0.05)
    if on:
        fill = s.linear(0, 0, 0, size, [(0, "#fff07a"), (0.55, "#ffd23f"), (1, "#ffa928")])
        s.add(path(d, fill=SHADOW, opacity=0.18, transform=f"translate(0 {_num(size * 0.04)})"),
              path(d, fill=fill, **stroke(OUT, size * 0.055)),
              path(rounded_poly(star_points(c, c + size * 0.04, size * 0.3, size * 0.15), size * 0.03),
                   fill="#ffffff", opacity=0.0),
              ellipse(c - size * 0.11, c - size * 0.12, size * 0.08, size * 0.05, fill="#ffffff", opacity=0.8,
                      transform=f"rotate(-35 {_num(c - size * 0.11)} {_num(c - size * 0.12)})"))
    else:
        s.add(path(d, fill="#e7dccb", **stroke("#a58f78", size * 0.055)),
              path(rounded_poly(star_points(c, c + size * 0.06, size * 0.28, size * 0.14), size * 0.03),
                   fill="#d8cab5"))
    return s


# --- buttons ----------------------------------------------------------------

def word_button_svg():
    """Tintable: white face, light grey side; the word is the game's label."""
    s = Svg(420, 110)
    s.add(pill(s, 4, 2, 412, 106, "#ffffff", "#f1f1f1", "#cfcfcf", outline_width=5, gloss=0.9))
    return s


def button_svg():
    """Tintable generic button."""
    s = Svg(260, 90)
    s.add(pill(s, 3, 2, 254, 86, "#ffffff", "#f1f1f1", "#cfcfcf", outline_width=4.5, gloss=0.9))
    return s


def level_node_svg():
    """Tintable round level button; the level number is the game's label."""
    s = Svg(110, 110)
    s.add(round_button(s, 55, 52, 50, "#f4f4f4", outline_width=5),
          circle(55, 49.5, 37, fill="none", **stroke("#dedede", 3)))
    return s


def level_now_svg():
    """Glow ring laid under the node of the level to play next."""
    s = Svg(150, 150)
    glow = s.radial(75, 75, 74, [(0, "#fff3a0", 0), (0.62, "#fff3a0", 0), (0.72, "#ffe45c", 0.95),
                                 (0.86, "#ffd23f", 0.5), (1, "#ffd23f", 0)])
    s.add(circle(75, 75, 74, fill=glow))
    for i in range(8):
        s.add(path(rounded_poly(star_points(75, 7, 5, 1.8, n=4), 0.6), fill="#ffffff", opacity=0.9,
                   transform=f"rotate({i * 45} 75 75)"))
    return s


def toggle_track_svg():
    """Tintable track of an on/off switch."""
    s = Svg(110, 56)
    s.add(rect(3, 5, 104, 49, 24.5, fill=SHADOW, opacity=0.15),
          rect(3, 3, 104, 48, 24, fill="#e9e9e9", **stroke(OUT, 4)),
          rect(10, 9, 90, 10, 5, fill="#ffffff", opacity=0.0),
          rect(9, 29, 92, 14, 7, fill="#ffffff", opacity=0.55))
    return s


def toggle_knob_svg():
    s = Svg(52, 52)
    s.add(round_button(s, 26, 25, 23, "#ffffff", outline_width=3.5))
    return s


def page_dot_svg(on):
    s = Svg(24, 24)
    if on:
        s.add(circle(12, 12, 9.5, fill="#ffa94d", **stroke(OUT, 3)), circle(9.5, 9, 2.5, fill="#ffffff", opacity=0.8))
    else:
        s.add(circle(12, 12, 8, fill="#e4d6c2", **stroke("#a58f78", 2.5)))
    return s


def unread_dot_svg():
    s = Svg(24, 24)
    s.add(circle(12, 12, 9.5, fill="#ff5a6e", **stroke("#ffffff", 3)), circle(9.5, 9, 2.4, fill="#ffffff", opacity=0.7))
    return s


# --- badges -----------------------------------------------------------------

def new_badge_svg():
    s = Svg(96, 48)
    s.add(rect(3, 6, 90, 40, 20, fill=SHADOW, opacity=0.2),
          rect(3, 3, 90, 40, 20, fill="#ff5a6e", **stroke(OUT, 3.5)),
          rect(14, 8, 68, 7, 3.5, fill="#ffffff", opacity=0.35))
    h, th = 20, 5.5
    w = text_width("NEW", h, th, gap=1)
    lettering, _ = bubble_text("NEW", 48 - w / 2, 13, h, th, "#ffffff", outline_width=2, shadow=False, gap=1)
    s.add(lettering)
    return s


def lock_svg():
    s = Svg(64, 76)
    body = s.linear(0, 32, 0, 72, [(0, "#ffe07a"), (1, "#f5b533")])
    s.add(path("M18 36 L18 24 Q18 8 32 8 Q46 8 46 24 L46 36", fill="none", **stroke(OUT, 12)),
          path("M18 36 L18 24 Q18 8 32 8 Q46 8 46 24 L46 36", fill="none", **stroke("#c9cdd6", 6)),
          rect(6, 32, 52, 40, 11, fill=body, **stroke(OUT, 4)),
          rect(12, 36, 40, 7, 3.5, fill="#ffffff", opacity=0.45),
          circle(32, 50, 5.5, fill=OUT),
          path("M32 52 L32 62", fill="none", **stroke(OUT, 5)))
    return s


def under_arrow_svg():
    """Down-arrow badge; the count of rows under ground goes in the round well."""
    s = Svg(100, 120)
    shape = rounded_poly([(14, 6), (86, 6), (86, 64), (96, 64), (50, 114), (4, 64), (14, 64)], 9)
    fill = s.linear(0, 6, 0, 114, [(0, "#ffc76b"), (1, "#ff9440")])
    s.add(path(shape, fill=SHADOW, opacity=0.2, transform="translate(0 4)"),
          path(shape, fill=fill, **stroke(OUT, 4.5)),
          circle(50, 42, 27, fill="#fffaf0", **stroke(OUT, 3)),
          path("M38 84 L50 96 L62 84", fill="none", **stroke("#ffffff", 4.5), opacity=0.85))
    return s


# --- popup, row, banner -----------------------------------------------------

def popup_panel_svg():
    s = Svg(600, 700)
    head = s.linear(0, 20, 0, 120, [(0, "#ffe2b0"), (1, "#ffd495")])
    s.add(rect(8, 18, 584, 678, 46, fill=SHADOW, opacity=0.22),
          rect(8, 6, 584, 680, 46, fill=CREAM, **stroke(OUT, 6)),
          path("M24 118 L24 64 Q24 22 66 22 L534 22 Q576 22 576 64 L576 118 Z", fill=head),
          path("M24 118 L576 118", fill="none", **stroke("#f0c88a", 3)),
          rect(24, 22, 552, 648, 34, fill="none", **stroke("#f3d7a8", 4)),
          rect(60, 30, 480, 14, 7, fill="#ffffff", opacity=0.6))
    for x in (50, 550):
        s.add(circle(x, 70, 8, fill="#ffffff", opacity=0.6))
    return s


def wordbook_row_svg():
    s = Svg(640, 120)
    s.add(rect(6, 10, 628, 104, 26, fill=SHADOW, opacity=0.15),
          rect(6, 6, 628, 102, 26, fill="#ffffff", **stroke(WELL_LINE, 4)),
          rect(20, 16, 10, 82, 5, fill="#ffd495"))
    return s


def clear_banner_svg():
    s = Svg(600, 200)
    red, dark = "#ff6f91", "#d94f73"
    s.add(path("M70 70 L10 74 L36 108 L14 142 L88 140 Z", fill=dark, **stroke(OUT, 4)),
          path("M530 70 L590 74 L564 108 L586 142 L512 140 Z", fill=dark, **stroke(OUT, 4)),
          path("M60 58 Q300 20 540 58 L540 146 Q300 108 60 146 Z", fill=SHADOW, opacity=0.2, transform="translate(0 6)"))
    band = s.linear(0, 40, 0, 150, [(0, "#ff8fab"), (1, red)])
    s.add(path("M60 58 Q300 20 540 58 L540 146 Q300 108 60 146 Z", fill=band, **stroke(OUT, 5)),
          path("M84 66 Q300 34 516 66", fill="none", **stroke("#ffffff", 5), opacity=0.45))
    h, th = 74, 19
    w = text_width("CLEAR!", h, th, gap=2)
    fill = s.linear(0, 40, 0, 130, [(0, "#fffbd0"), (1, "#ffd23f")])
    lettering, _ = bubble_text("CLEAR!", 300 - w / 2, 46, h, th, fill, outline_width=6, gap=2)
    s.add(lettering)
    for cx, cy, r in ((40, 30, 14), (562, 28, 12), (112, 178, 9), (492, 182, 11), (300, 14, 8)):
        s.add(path(rounded_poly(star_points(cx, cy, r, r * 0.45), r * 0.12), fill="#ffe45c", **stroke(OUT, 3)))
    return s


PICTURES = {
    "status_bar": status_bar_svg,
    "star_on": lambda: star_svg(True),
    "star_off": lambda: star_svg(False),
    "word_button": word_button_svg,
    "button": button_svg,
    "level_node": level_node_svg,
    "level_now": level_now_svg,
    "toggle_track": toggle_track_svg,
    "toggle_knob": toggle_knob_svg,
    "page_dot_on": lambda: page_dot_svg(True),
    "page_dot_off": lambda: page_dot_svg(False),
    "unread_dot": unread_dot_svg,
    "new_badge": new_badge_svg,
    "lock": lock_svg,
    "under_arrow": under_arrow_svg,
    "popup_panel": popup_panel_svg,
    "wordbook_row": wordbook_row_svg,
    "clear_banner": clear_banner_svg,
}
