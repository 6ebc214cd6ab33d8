"""Shared pieces of the interface pictures: 3D round buttons, pills and glyph strokes."""

from .svg import OUT, SHADOW, circle, ellipse, path, rect, stroke


def shade(color, k):
    r, g_, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(v * k))) for v in (r, g_, b))


def lighten(color, k):
    r, g_, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(int(v + (255 - v) * k) for v in (r, g_, b))


def round_button(svg, cx, cy, r, color, outline_width=4.0, depth=None):
    """A round button face with a darker side band below it and a soft gloss."""
    depth = r * 0.09 if depth is None else depth
    face = svg.linear(0, cy - r, 0, cy + r, [(0, lighten(color, 0.25)), (1, color)])
    return [
        ellipse(cx, cy + depth + 1.5, r, r, fill=SHADOW, opacity=0.18),
        circle(cx, cy + depth * 0.5, r - outline_width / 2, fill=shade(color, 0.78)),
        circle(cx, cy - depth * 0.5, r - outline_width / 2 - depth * 0.5, fill=face),
        ellipse(cx, cy - r * 0.48, r * 0.56, r * 0.24, fill="#ffffff", opacity=0.35),
        ellipse(cx, cy, r - outline_width / 2, r - outline_width / 2, fill="none", **stroke(OUT, outline_width)),
    ]


def pill(svg, x, y, w, h, face_top, face_bottom, side, outline_width=4.0, gloss=0.5, shadow=True):
    """A wide rounded button; its face keeps the middle plain for a label."""
    r = h / 2
    depth = h * 0.09
    face = svg.linear(0, y, 0, y + h, [(0, face_top), (1, face_bottom)])
    ow = outline_width
    out = []
    if shadow:
        out.append(rect(x, y + depth + 2, w, h - depth, r, fill=SHADOW, opacity=0.18))
    out += [
        rect(x + ow / 2, y + ow / 2, w - ow, h - ow - depth, r - ow / 2, fill=side),
        rect(x + ow / 2, y + ow / 2 + depth * 0.0, w - ow, h - ow - depth * 2.0, r - ow / 2, fill=face),
        rect(x + r * 0.6, y + h * 0.12, w - r * 1.2, h * 0.2, h * 0.1, fill="#ffffff", opacity=gloss),
        rect(x + ow / 2, y + ow / 2, w - ow, h - ow - depth, r - ow / 2, fill="none", **stroke(OUT, ow)),
    ]
    return out


def glyph_stroke(d, width, color="#ffffff", outline=OUT, ow=None, **kw):
    """A stroked glyph with an outline: the outline stroke first, the colour on top."""
    ow = width * 0.42 if ow is None else ow
    return [path(d, fill="none", **stroke(outline, width + 2 * ow), **kw),
            path(d, fill="none", **stroke(color, width), **kw)]


def glyph_fill(d, color="#ffffff", outline=OUT, ow=4.0, **kw):
    return [path(d, fill=color, **stroke(outline, ow), **kw)]


def mix(c1, c2, t):
    """Colour between c1 (t = 0) and c2 (t = 1): stands in for opacity where shapes overlap."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))
