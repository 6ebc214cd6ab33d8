"""Letter block pictures (normal, selected, selected in a valid word) and the
mask tile behind every cell. The letter itself is drawn by the game on top, so
the middle of each block stays plain."""

from .svg import OUT, Svg, path, rect, rounded_poly, star_points, stroke

SIZE = 84

STATES = {
    # face top, face bottom, side band, gloss opacity
    "normal": ("#fff6e0", "#f8e0b0", "#dfa96a", 0.45),
    "selected": ("#eaf7ff", "#b3e0ff", "#6fb4e6", 0.5),
    "word": ("#fffbd0", "#ffe35a", "#e8ae22", 0.55),
}


def sparkle(cx, cy, r, color="#ffffff"):
    return path(rounded_poly(star_points(cx, cy, r, r * 0.32, n=4, rot=-90), 0.5), fill=color)


def block_svg(state):
    top, bottom, side, gloss = STATES[state]
    s = Svg(SIZE, SIZE)
    face = s.linear(0, 4, 0, 76, [(0, top), (1, bottom)])
    s.add(rect(1.5, 1.5, 81, 81, 15, fill=side),
          rect(3, 3, 78, 73.5, 13, fill=face),
          rect(9, 6.5, 66, 13, 6.5, fill="#ffffff", opacity=gloss),
          rect(1.5, 1.5, 81, 81, 15, fill="none", **stroke(OUT, 3)))
    if state == "word":
        s.add(rect(6, 6, 72, 67.5, 11, fill="none", **stroke("#b8ec4c", 3), opacity=0.9),
              sparkle(13.5, 14, 6), sparkle(71, 63.5, 5.5), sparkle(70, 13, 3.2, "#fffbe0"))
    return s


def mask_svg():
    s = Svg(SIZE, SIZE)
    s.add(rect(0, 0, 84, 84, 16, fill="#ffffff"))
    return s
