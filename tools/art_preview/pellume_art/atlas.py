"""The "IconAtlas" sprite sheet: small word-book icons on a grid of 128 px cells,
read left to right, top to bottom, in the order of ATLAS."""

import re

from . import ui_icons, ui_panels
from .svg import Svg, g, _num

CELL = 128
COLS = 4
ATLAS = [
    ("star_on", lambda: ui_panels.star_svg(True)),
    ("star_off", lambda: ui_panels.star_svg(False)),
    ("new_badge", ui_panels.new_badge_svg),
    ("unread_dot", ui_panels.unread_dot_svg),
    ("icon_wordbook", lambda: ui_icons.icon_button_svg("icon_wordbook")),
    ("icon_timer", lambda: ui_icons.glyph_svg("icon_timer")),
    ("lock", ui_panels.lock_svg),
    ("icon_share", lambda: ui_icons.icon_button_svg("icon_share")),
]


def atlas_svg():
    rows = (len(ATLAS) + COLS - 1) // COLS
    sheet = Svg(CELL * COLS, CELL * rows)
    for i, (_, make) in enumerate(ATLAS):
        pic = make()
        prefix = f"a{i}_"
        rename = lambda text: re.sub(r'(id="|url\(#)(lg|rg)', lambda m: m.group(1) + prefix + m.group(2), text)
        sheet.defs += [rename(d) for d in pic.defs]
        k = min(1.0, (CELL - 16) / max(pic.width, pic.height))
        x = (i % COLS) * CELL + (CELL - pic.width * k) / 2
        y = (i // COLS) * CELL + (CELL - pic.height * k) / 2
        sheet.add(g([rename(b) for b in pic.body], transform=f"translate({_num(x)} {_num(y)}) scale({_num(k)})"))
    return sheet
