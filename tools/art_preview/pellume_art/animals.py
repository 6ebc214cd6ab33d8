"""The animals that sit in board cells: a bird (kind 4), a frog (6), a rabbit (8)
and sixteen cats (10 to 40). Each kind has an eyes-open and a blinking picture,
84x84, built from one drawing so that only the eyes differ."""

import re

from .svg import (OUT, SHADOW, Svg, circle, ellipse, ellipse_point, g, line, path, poly,
                  rounded_poly, stroke, star_points, _num)

SIZE = 84
PINK_NOSE = "#f2889c"
BLUSH = "#ff8fa3"
PUPIL = "#2d1e18"
WHITE = "#fffdf8"

# Head of every cat: an ellipse; patterns are drawn inside it and the outline on top.
HX, HY, HRX, HRY = 42, 41, 29, 24
EYE_L, EYE_R, EYE_Y = 31, 53, 42


# --- eyes -------------------------------------------------------------------

def eye_open(cx, cy, iris, s=1.0):
    return [
        ellipse(cx, cy, 4.7 * s, 5.7 * s, fill=iris, **stroke(OUT, 1.6)),
        ellipse(cx, cy + 0.6 * s, 2.7 * s, 4.2 * s, fill=PUPIL),
        circle(cx + 1.5 * s, cy - 2.1 * s, 1.7 * s, fill="#ffffff"),
        circle(cx - 1.6 * s, cy + 2.4 * s, 0.9 * s, fill="#ffffff"),
    ]


def eye_dark(cx, cy, s=1.0):
    """Plain shiny dark eye (bird, rabbit)."""
    return [
        ellipse(cx, cy, 4.3 * s, 5.2 * s, fill=PUPIL),
        circle(cx + 1.4 * s, cy - 1.9 * s, 1.8 * s, fill="#ffffff"),
        circle(cx - 1.5 * s, cy + 2.2 * s, 0.9 * s, fill="#ffffff"),
    ]


def eye_sleepy(cx, cy, side):
    """Drowsy: a dark half-moon under a heavy lid that droops towards the outer corner."""
    o = side  # towards the outer corner
    lo, li = (cx + o * 5.6, cy + 1.6), (cx - o * 5.6, cy - 0.4)
    return [
        path(f"M{_num(lo[0])} {_num(lo[1])} L{_num(li[0])} {_num(li[1])} "
             f"Q{_num(cx - o * 4.6)} {_num(cy + 5)} {cx} {_num(cy + 5.2)} "
             f"Q{_num(cx + o * 4.6)} {_num(cy + 5)} {_num(lo[0])} {_num(lo[1])} Z", fill=PUPIL),
        circle(cx - o * 1.6, cy + 2.6, 1.1, fill="#ffffff"),
        path(f"M{_num(lo[0] + o * 0.6)} {_num(lo[1] + 0.3)} Q{cx} {_num(cy - 0.9)} {_num(li[0] - o * 0.6)} {_num(li[1] - 0.2)}",
             fill="none", **stroke(OUT, 2.2)),
    ]


def eye_closed(cx, cy, color=OUT, s=1.0):
    return [path(f"M{_num(cx - 5 * s)} {_num(cy - 0.5)} Q{_num(cx)} {_num(cy + 4.2 * s)} "
                 f"{_num(cx + 5 * s)} {_num(cy - 0.5)}", fill="none", **stroke(color, 2.4))]


# --- cat parts --------------------------------------------------------------

def shadow():
    return ellipse(42, 81, 25, 2.6, fill=SHADOW, opacity=0.16)


def ear(side, fill, inner, kind="up"):
    """side -1 left, +1 right (mirrored about x = 42)."""
    if kind == "fold":
        pts = [(15, 31), (18.5, 16.5), (35.5, 19.5)]
        inner_pts = None
    else:
        pts = [(14.5, 33), (18.5, 6.5), (37, 19)]
        inner_pts = [(19.5, 28), (21, 13.5), (31, 21)]
    m = (lambda p: p) if side < 0 else (lambda p: (84 - p[0], p[1]))
    out = [path(rounded_poly([m(p) for p in pts], 4.5), fill=fill, **stroke(OUT, 3))]
    if inner_pts:
        out.append(path(rounded_poly([m(p) for p in inner_pts], 3), fill=inner))
    if kind == "fold":
        # the tip folds forward and down over the ear
        tip = "M17.5 19.5 Q22 14.5 31 19 Q27 21.5 24.5 27 Q20 25.5 17.5 19.5 Z"
        if side > 0:
            tip = _mirror_path(tip)
        out.append(path(tip, fill=_shade(fill, 0.82), **stroke(OUT, 2)))
    return out


def _shade(color, k):
    r, g_, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(v * k))) for v in (r, g_, b))


def _mirror_path(d):
    """Mirror a path of absolute M/L/Q/Z commands about x = 42."""
    out, xs = [], True
    for tok in re.findall(r"[MLQZ]|-?[\d.]+", d):
        if tok in "MLQZ":
            out.append(tok)
            xs = True
        else:
            v = float(tok)
            out.append(_num(84 - v) if xs else _num(v))
            xs = not xs
    return " ".join(out)


def tail(fill, tip=None, thick=1.0):
    d = "M57 75 Q73 77 73.5 65 Q74 57 69 53"
    out = [path(d, fill="none", **stroke(OUT, 10 * thick)),
           path(d, fill="none", **stroke(fill, 10 * thick - 5))]
    if tip:
        out.append(path("M72.2 59.5 Q73.2 55.5 69 53", fill="none", **stroke(tip, 5)))
    return out


def body(fill, chest=None, paws=None):
    out = [ellipse(42, 70, 20.5, 12, fill=fill, **stroke(OUT, 3))]
    if chest:
        out.append(ellipse(42, 70.5, 10, 8.5, fill=chest))
    paw = paws or fill
    out += [ellipse(33.5, 77.5, 6.2, 4, fill=paw, **stroke(OUT, 2.4)),
            ellipse(50.5, 77.5, 6.2, 4, fill=paw, **stroke(OUT, 2.4))]
    return out


def ruff(fill):
    """Scalloped fluffy collar under the chin of a long-haired cat."""
    d = ("M17 56 Q12 64 20 67 Q22 75 31 72 Q36 78 42 74 Q48 78 53 72 Q62 75 64 67 "
         "Q72 64 67 56 Z")
    return path(d, fill=fill, **stroke(OUT, 2.6))


def head_fill(fill):
    return ellipse(HX, HY, HRX, HRY, fill=fill)


def head_outline():
    return ellipse(HX, HY, HRX, HRY, fill="none", **stroke(OUT, 3))


def head_patch(a1, a2, inner, fill, bulge=0.0):
    """Patch bounded by the head outline from angle a1 to a2 and a curve back
    through `inner`; stays inside the head so no clipping is needed."""
    p1 = ellipse_point(HX, HY, HRX, HRY, a1)
    p2 = ellipse_point(HX, HY, HRX, HRY, a2)
    large = 1 if (a2 - a1) % 360 > 180 else 0
    return path(f"M{_num(p1[0])} {_num(p1[1])} A{HRX} {HRY} 0 {large} 1 {_num(p2[0])} {_num(p2[1])} "
                f"Q{_num(inner[0])} {_num(inner[1])} {_num(p1[0])} {_num(p1[1])} Z", fill=fill)


def tabby_stripes(color):
    w = dict(fill="none", **stroke(color, 2.8))
    out = [path("M36.5 18.6 L37.6 25.5", **w), path("M42 17.4 L42 26.5", **w), path("M47.5 18.6 L46.4 25.5", **w)]
    for side in (-1, 1):
        for y0, y1 in ((36, 37.5), (42, 42.8)):
            x_edge = HX + side * (HRX * (1 - ((y0 - HY) / HRY) ** 2) ** 0.5 - 0.6)
            out.append(path(f"M{_num(x_edge)} {y0} L{_num(x_edge - side * 7)} {y1}", **w))
    return out


def muzzle(fill):
    return ellipse(42, 51.5, 11.5, 7.5, fill=fill)


def face(iris, blink, line_color=OUT, eye_style="open", odd_iris=None):
    """Eyes, nose, mouth, blush and whiskers of a cat."""
    out = []
    if blink:
        out += eye_closed(EYE_L, EYE_Y, line_color) + eye_closed(EYE_R, EYE_Y, line_color)
    elif eye_style == "sleepy":
        out += eye_sleepy(EYE_L, EYE_Y, -1) + eye_sleepy(EYE_R, EYE_Y, 1)
    else:
        out += eye_open(EYE_L, EYE_Y, iris) + eye_open(EYE_R, EYE_Y, odd_iris or iris)
    out += [
        ellipse(23.5, 50.5, 5, 3, fill=BLUSH, opacity=0.5),
        ellipse(60.5, 50.5, 5, 3, fill=BLUSH, opacity=0.5),
        path("M39 47.2 Q42 46 45 47.2 Q44.2 49.9 42 50.5 Q39.8 49.9 39 47.2 Z", fill=PINK_NOSE, **stroke(OUT, 1.4)),
        path("M37 51 Q39.5 54.6 42 51.2 Q44.5 54.6 47 51", fill="none", **stroke(line_color, 1.8)),
    ]
    return out


def whiskers(color=OUT):
    w = dict(**stroke(color, 1.3), opacity=0.75)
    return [line(19, 46.5, 7.5, 44.5, **w), line(19, 50, 7.5, 51.5, **w),
            line(65, 46.5, 76.5, 44.5, **w), line(65, 50, 76.5, 51.5, **w)]


# --- accessories ------------------------------------------------------------

def scarf():
    red, light = "#e8505b", "#ffe1e1"
    band = "M17 57 Q42 70 67 57 L68 63.5 Q42 77 16 63.5 Z"
    end = "M49 65 L56 80 L63.5 77 L59 63 Z"
    return [path(end, fill=red, **stroke(OUT, 2.4)),
            path("M52.2 71.5 L60.8 68.8 M54.5 76.3 L62.4 73.7", fill="none", **stroke(light, 2)),
            path(band, fill=red, **stroke(OUT, 2.4)),
            path("M27 64.3 L28.5 69.7 M37 66.6 L37.6 72.2 M47 66.6 L46.4 72.2 M57 64.3 L55.5 69.7",
                 fill="none", **stroke(light, 2))]


def bow():
    pink, dark = "#ff7fab", "#e8588b"
    left = "M58 17 Q49 6 46.5 13 Q45 20 57 21 Z"
    right = "M60 17 Q70 5 73 12 Q75 19 61 21 Z"
    return [path(left, fill=pink, **stroke(OUT, 2.2)), path(right, fill=pink, **stroke(OUT, 2.2)),
            path("M49.5 13 Q52 15.5 56 18", fill="none", **stroke(dark, 1.4)),
            path("M70.2 12 Q67 15 62.5 18", fill="none", **stroke(dark, 1.4)),
            circle(59, 18.5, 3.6, fill=dark, **stroke(OUT, 2.2))]


def bell_collar():
    return [path("M20 59 Q42 69 64 59 L65 63 Q42 74 19 63 Z", fill="#e64a5a", **stroke(OUT, 2.2)),
            circle(42, 69.5, 5.2, fill="#ffd23f", **stroke(OUT, 2.2)),
            path("M38.4 68.4 L45.6 68.4", fill="none", **stroke(OUT, 1.3)),
            circle(42, 71.6, 1.1, fill=OUT),
            circle(40.4, 67.6, 1.2, fill="#ffffff", opacity=0.8)]


def nightcap():
    blue, brim = "#7fa6ea", "#fffdf8"
    cone = "M27 22 Q46 2 76 9 Q60 12 58 19 Z"
    out = [path(cone, fill=blue, **stroke(OUT, 2.4))]
    for cx, cy in ((45, 14), (60, 11.5)):
        out.append(path(rounded_poly(star_points(cx, cy, 2.4, 1.1), 0.4), fill="#fff3a6"))
    out += [path("M24 25 Q40 12 60 19 L59.5 24.5 Q41 18 26 30.5 Z", fill=brim, **stroke(OUT, 2.2)),
            circle(76, 9.5, 4.6, fill=brim, **stroke(OUT, 2.2))]
    return out


def zzz():
    z = lambda x, y, s: path(f"M{x} {y} L{x + s} {y} L{x} {y + s} L{x + s} {y + s}",
                             fill="none", **stroke("#7fa6ea", 1.8))
    return [z(6, 14, 5), z(3, 5, 3.6)]


# --- cats -------------------------------------------------------------------

# Each cat: coat, muzzle, inner ear, eye colour and what makes it itself.
CATS = {
    10: dict(name="ginger tabby", coat="#f8b26a", muzzle="#fff3e2", ear="#ffb3a7", iris="#84c75f",
             stripes="#e0843a", tail_tip="#e0843a"),
    12: dict(name="black cat", coat="#4a4458", ear="#f2a0b5", iris="#f7d548", line="#f5e9dc",
             whisker="#e8dff0"),
    14: dict(name="white cat, odd eyes", coat=WHITE, ear="#ffc0cb", iris="#6cb8ff", odd_iris="#f4c542"),
    16: dict(name="grey cat", coat="#b9bfcc", muzzle="#eef0f5", ear="#f7b8c4", iris="#f2b233"),
    18: dict(name="calico", coat=WHITE, ear="#ffc0cb", iris="#8fce5b",
             patches=[(182, 262, (27, 35), "#f6a251"), (282, 352, (57, 33), "#5a4a48")],
             ear_fill=("#f6a251", "#5a4a48"), tail_fill="#f6a251"),
    20: dict(name="siamese", coat="#f8ecd9", ear="#c9a08c", iris="#59a9f0", points="#7b5a48"),
    22: dict(name="tuxedo", coat="#3d3846", ear="#f2a0b5", iris="#a7d94f", line="#f5e9dc",
             tuxedo=WHITE, whisker="#e8dff0"),
    24: dict(name="brown tabby", coat="#c9975f", muzzle="#f6e3c8", ear="#f4b7a6", iris="#e7c14a",
             stripes="#85593a", tail_tip="#85593a"),
    26: dict(name="fluffy cream", coat="#fde3b8", muzzle="#fff8ec", ear="#ffc2b0", iris="#f09a3e", fluffy=True),
    28: dict(name="blue-grey fold", coat="#9aaec4", muzzle="#dfe7f0", ear="#f3b8c8", iris="#8fd36a",
             ear_kind="fold"),
    30: dict(name="spotted", coat="#f3d29b", muzzle="#fff2dc", ear="#f6b59e", iris="#8fce5b",
             spots="#a8683f"),
    32: dict(name="silver striped", coat="#dfe2e8", muzzle="#f8f9fb", ear="#f7b8c4", iris="#5fc2a0",
             stripes="#7a8190", tail_tip="#7a8190"),
    34: dict(name="chocolate with scarf", coat="#9a6d51", muzzle="#f3dcc3", ear="#f0a9a0", iris="#f3c84a",
             scarf=True),
    36: dict(name="lilac with bow", coat="#dccbea", muzzle="#f8f2fc", ear="#ffb8d2", iris="#7ab8f0", bow=True),
    38: dict(name="orange-white with bell", coat="#f7a85c", muzzle=WHITE, ear="#ffb3a7", iris="#66b3ef",
             bicolour=WHITE, bell=True),
    40: dict(name="sleepy peach with nightcap", coat="#f6c5b0", muzzle="#fff1ea", ear="#ff9fb0", iris="#000000",
             sleepy=True),
}


def cat(spec, blink):
    coat = spec["coat"]
    out = [shadow()]
    tail_fill = spec.get("tail_fill", spec.get("points", coat))
    out += tail(tail_fill, spec.get("tail_tip"), 1.45 if spec.get("fluffy") else 1.0)
    chest = spec.get("tuxedo") or spec.get("bicolour") or spec.get("muzzle")
    paws = spec.get("points") or spec.get("tuxedo") or spec.get("bicolour")
    parts = body(coat, chest, paws)
    if spec.get("fluffy"):
        parts.insert(-2, ruff(spec["muzzle"]))
    out += parts
    ear_fills = spec.get("ear_fill", (spec.get("points", coat),) * 2)
    kind = spec.get("ear_kind", "up")
    if not spec.get("sleepy"):
        out += ear(+1, ear_fills[1], spec["ear"], kind)
    out += ear(-1, ear_fills[0], spec["ear"], kind)
    out.append(head_fill(coat))
    for a1, a2, inner, color in spec.get("patches", []):
        out.append(head_patch(a1, a2, inner, color))
    if "stripes" in spec:
        out += tabby_stripes(spec["stripes"])
    if "spots" in spec:
        for cx, cy, rx, ry in ((30, 24, 3.6, 2.6), (52, 23, 3, 2.3), (20, 38, 2.3, 3), (64, 37, 2.4, 3.2), (42, 21, 2, 1.6)):
            out.append(ellipse(cx, cy, rx, ry, fill=spec["spots"]))
    if "points" in spec:
        out.append(ellipse(42, 47, 17, 14, fill=spec["points"], opacity=0.55))
        out.append(ellipse(42, 49, 11, 9.5, fill=spec["points"], opacity=0.6))
    if "tuxedo" in spec:
        out.append(path("M42 27 Q46 38 53 46 Q57 52 50 57.5 Q42 61 34 57.5 Q27 52 31 46 Q38 38 42 27 Z",
                        fill=spec["tuxedo"]))
    if "bicolour" in spec:
        out.append(path(f"M{HX - HRX} {HY + 2} Q28 37 42 41 Q56 37 {HX + HRX} {HY + 2} "
                        f"A{HRX} {HRY} 0 0 1 {HX - HRX} {HY + 2} Z", fill=spec["bicolour"]))
    if "muzzle" in spec and "tuxedo" not in spec and "bicolour" not in spec:
        out.append(muzzle(spec["muzzle"]))
    out.append(head_outline())
    out += face(spec["iris"], blink, spec.get("line", OUT), "sleepy" if spec.get("sleepy") else "open",
                spec.get("odd_iris"))
    out += whiskers(spec.get("whisker", OUT))
    if spec.get("scarf"):
        out += scarf()
    if spec.get("bell"):
        out += bell_collar()
    if spec.get("bow"):
        out += bow()
    if spec.get("sleepy"):
        out += nightcap() + zzz()
    return out


# --- bird, frog, rabbit -----------------------------------------------------

def bird(blink):
    blue, dark, belly, beak = "#7cc8f2", "#4fa6dc", "#fff5d6", "#ffb443"
    out = [shadow(),
           path("M66 50 Q80 44 81 52 Q79 58 68 60 Z", fill=dark, **stroke(OUT, 2.6)),   # tail
           path("M34 72 L32 80 M34 76 L29 79 M50 72 L52 80 M50 76 L55 79", fill="none", **stroke(beak, 2.6)),
           path("M41 19 Q34 12 37 5 Q43 9 43.5 18 Z", fill=dark, **stroke(OUT, 2.2)),  # crest feathers
           path("M43 19 Q45 9 52 8 Q51 15 45 19.5 Z", fill=dark, **stroke(OUT, 2.2)),
           ellipse(42, 46, 29, 28, fill=blue),
           path("M22 54 Q30 38 42 52 Q54 38 62 54 Q60 72 42 73 Q24 72 22 54 Z", fill=belly),
           ellipse(42, 46, 29, 28, fill="none", **stroke(OUT, 3)),
           path("M15 44 Q6 52 13 60 Q20 62 24 54 Z", fill=dark, **stroke(OUT, 2.4)),        # wings
           path("M69 44 Q78 52 71 60 Q64 62 60 54 Z", fill=dark, **stroke(OUT, 2.4)),
           ellipse(24.5, 51, 4.6, 2.8, fill=BLUSH, opacity=0.55),
           ellipse(59.5, 51, 4.6, 2.8, fill=BLUSH, opacity=0.55),
           path("M37 47 Q42 44 47 47 L42 53.5 Z", fill=beak, **stroke(OUT, 1.8))]
    out += (eye_closed(31, 41) + eye_closed(53, 41)) if blink else (eye_dark(31, 41) + eye_dark(53, 41))
    return out


def frog(blink):
    green, dark, belly = "#8fd46b", "#6cb94a", "#e6f7c6"
    out = [shadow(),
           ellipse(27, 76, 9, 4.6, fill=green, **stroke(OUT, 2.4)),
           ellipse(57, 76, 9, 4.6, fill=green, **stroke(OUT, 2.4)),
           circle(27, 31, 12, fill=green, **stroke(OUT, 3)),
           circle(57, 31, 12, fill=green, **stroke(OUT, 3)),
           ellipse(42, 54, 32, 22, fill=green, **stroke(OUT, 3)),
           ellipse(42, 62, 18, 11, fill=belly),
           ellipse(42, 54, 32, 22, fill="none", **stroke(OUT, 3)),
           # the eye bumps sit in front of the head's top edge
           path("M16.5 37 A12 12 0 1 1 37.5 37 Z", fill=green),
           path("M46.5 37 A12 12 0 1 1 67.5 37 Z", fill=green),
           path("M16.2 36 A12 12 0 0 1 37.8 36", fill="none", **stroke(OUT, 3)),
           path("M46.2 36 A12 12 0 0 1 67.8 36", fill="none", **stroke(OUT, 3)),
           circle(36, 62, 1.6, fill=dark), circle(49, 65, 1.3, fill=dark), circle(58, 44, 1.5, fill=dark),
           ellipse(19, 53, 5, 3, fill="#ff7f9c", opacity=0.6),
           ellipse(65, 53, 5, 3, fill="#ff7f9c", opacity=0.6),
           path("M30 51 Q42 60 54 51", fill="none", **stroke(OUT, 2.2)),
           circle(39, 44, 0.9, fill=OUT), circle(45, 44, 0.9, fill=OUT)]
    if blink:
        out += eye_closed(27, 30, s=1.3) + eye_closed(57, 30, s=1.3)
    else:
        for cx in (27, 57):
            out += [circle(cx, 30, 7.6, fill="#ffffff", **stroke(OUT, 1.6))] + eye_dark(cx, 30.5, 1.0)
    return out


def rabbit(blink):
    fur, inner, nose = "#fffaf6", "#ffc3cf", "#f2889c"
    out = [shadow(),
           circle(66, 72, 6.5, fill=fur, **stroke(OUT, 2.4)),                                # tail
           path("M27 32 Q17 4 26 3 Q35 3 36 30 Z", fill=fur, **stroke(OUT, 3)),
           path("M28.5 27 Q23 9 26.5 8.5 Q31 9 32 27 Z", fill=inner),
           path("M48 30 Q50 3 59 4 Q68 6 57 33 Z", fill=fur, **stroke(OUT, 3)),
           path("M51.5 27 Q54 9 58 9.5 Q61.5 11 54.5 28 Z", fill=inner)]
    out += body(fur)[0:1] + [ellipse(33.5, 77.5, 6.2, 4, fill=fur, **stroke(OUT, 2.4)),
                             ellipse(50.5, 77.5, 6.2, 4, fill=fur, **stroke(OUT, 2.4))]
    out += [ellipse(42, 46, 27, 22, fill=fur, **stroke(OUT, 3)),
            ellipse(24.5, 53, 5, 3, fill=BLUSH, opacity=0.55),
            ellipse(59.5, 53, 5, 3, fill=BLUSH, opacity=0.55),
            path("M39.3 50 Q42 49 44.7 50 Q44 52.5 42 53 Q40 52.5 39.3 50 Z", fill=nose, **stroke(OUT, 1.3)),
            path("M42 53 L42 55 M37.5 55 Q40 58 42 55 Q44 58 46.5 55", fill="none", **stroke(OUT, 1.7))]
    out += (eye_closed(32, 45) + eye_closed(52, 45)) if blink else (eye_dark(32, 45) + eye_dark(52, 45))
    return out


NAMES = {4: "bird", 6: "frog", 8: "rabbit", **{k: v["name"] for k, v in CATS.items()}}
KINDS = sorted(NAMES)


def animal_svg(kind, blink):
    s = Svg(SIZE, SIZE)
    if kind == 4:
        s.add(bird(blink))
    elif kind == 6:
        s.add(frog(blink))
    elif kind == 8:
        s.add(rabbit(blink))
    else:
        s.add(cat(CATS[kind], blink))
    return s
