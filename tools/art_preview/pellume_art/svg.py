"""A tiny SVG writer limited to what SDL_image's reader draws: shapes, paths,
fill/stroke, linear and radial gradients, opacity and transforms. No text,
filters, masks, clip paths, patterns or style sheets."""

import math

OUT = "#5b3a29"        # the one outline colour of every picture
SHADOW = "#3a2418"     # soft shadows are this colour at low opacity


def _num(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def _attrs(kw):
    parts = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{_num(v)}"')
    return " ".join(parts)


def el(tag, **kw):
    return f"<{tag} {_attrs(kw)}/>"


def rect(x, y, w, h, rx=0, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx or None, ry=rx or None, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def poly(points, **kw):
    pts = " ".join(f"{_num(float(x))},{_num(float(y))}" for x, y in points)
    return el("polygon", points=pts, **kw)


def g(children, **kw):
    inner = "\n".join(children)
    return f"<g {_attrs(kw)}>\n{inner}\n</g>"


def stroke(color=OUT, width=3.0, **kw):
    """Keyword set for an outlined stroke with round ends."""
    d = dict(stroke=color, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")
    d.update(kw)
    return d


def rounded_poly(points, radius):
    """Closed path through `points` with each corner rounded by a quadratic curve."""
    n = len(points)
    d = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        a = _toward(p1, p0, radius)
        b = _toward(p1, p2, radius)
        d.append(("M" if i == 0 else "L") + f"{_num(a[0])} {_num(a[1])}")
        d.append(f"Q{_num(p1[0])} {_num(p1[1])} {_num(b[0])} {_num(b[1])}")
    return " ".join(d) + " Z"


def _toward(p, q, dist):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy) or 1.0
    t = min(dist, length / 2) / length
    return (p[0] + dx * t, p[1] + dy * t)


def ellipse_point(cx, cy, rx, ry, deg):
    """Point on an ellipse; 180 is the left, 270 the top (y grows downwards)."""
    a = math.radians(deg)
    return (cx + rx * math.cos(a), cy + ry * math.sin(a))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


class Svg:
    """One picture: root size, gradient definitions and drawing in paint order."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs, self.body = [], []
        self._ids = 0
        self.view_top = 0   # first row shown: a picture can be a window onto a taller drawing

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            elif it:
                self.body.append(it)
        return self

    def _id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    @staticmethod
    def _stops(stops):
        out = []
        for st in stops:
            off, color = st[0], st[1]
            op = st[2] if len(st) > 2 else None
            out.append(el("stop", offset=off, stop_color=color, stop_opacity=op))
        return "\n".join(out)

    def linear(self, x1, y1, x2, y2, stops):
        gid = self._id("lg")
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f'x1="{_num(x1)}" y1="{_num(y1)}" x2="{_num(x2)}" y2="{_num(y2)}">\n'
            f"{self._stops(stops)}\n</linearGradient>")
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops, fx=None, fy=None):
        gid = self._id("rg")
        focus = "" if fx is None else f' fx="{_num(fx)}" fy="{_num(fy)}"'
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f'cx="{_num(cx)}" cy="{_num(cy)}" r="{_num(r)}"{focus}>\n'
            f"{self._stops(stops)}\n</radialGradient>")
        return f"url(#{gid})"

    def text(self):
        defs = "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 {self.view_top} {self.width} {self.height}">\n{defs}' + "\n".join(self.body) + "\n</svg>\n")

    def save(self, path_):
        with open(path_, "w", encoding="utf-8") as f:
            f.write(self.text())
