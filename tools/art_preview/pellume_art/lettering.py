"""Bubble lettering as paths (the picture reader has no text): each glyph is a
centre line, drawn as a thick outline stroke with a thinner coloured stroke on
top. Glyph boxes: capitals 0..100 high; lower case x-height from 40 to 100."""

from .svg import OUT, g, path, stroke, _num

# centre line, advance width
GLYPHS = {
    "P": ("M0 100 L0 0 L28 0 Q60 0 60 27 Q60 54 28 54 L0 54", 60),
    "C": ("M64 20 Q54 0 34 0 Q0 0 0 50 Q0 100 34 100 Q54 100 64 80", 64),
    "L": ("M0 0 L0 100 L54 100", 54),
    "E": ("M56 0 L0 0 L0 100 L56 100 M0 50 L46 50", 56),
    "A": ("M0 100 L33 0 L66 100 M14 64 L52 64", 66),
    "R": ("M0 100 L0 0 L28 0 Q60 0 60 27 Q60 54 28 54 L0 54 M26 54 L60 100", 60),
    "N": ("M0 100 L0 0 L62 100 L62 0", 62),
    "W": ("M0 0 L19 100 L42 30 L65 100 L84 0", 84),
    "!": ("M0 0 L0 64 M0 99 L0 100", 0),
    "?": ("M0 24 Q0 0 28 0 Q56 0 56 27 Q56 44 28 55 L28 68 M28 99 L28 100", 56),
    "e": ("M3 71 L58 71 Q58 40 30 40 Q0 40 0 70 Q0 100 31 100 Q48 100 57 90", 58),
    "l": ("M0 0 L0 84 Q0 100 14 100", 14),
    "u": ("M0 40 L0 72 Q0 100 27 100 Q54 100 54 72 M54 40 L54 100", 54),
    "m": ("M0 100 L0 40 M0 64 Q0 40 21 40 Q40 40 40 64 L40 100 M40 64 Q40 40 61 40 Q80 40 80 64 L80 100", 80),
}


def _scaled(d, s, dx, dy):
    out, toks, xs = [], d.replace(",", " ").split(), True
    for tok in toks:
        if tok[0].isalpha():
            cmd, rest = tok[0], tok[1:]
            out.append(cmd)
            xs = True
            if not rest:
                continue
            tok = rest
        v = float(tok)
        out.append(_num(v * s + dx) if xs else _num(v * s + dy))
        xs = not xs
    return " ".join(out)


def word_paths(text, x, y, height, thickness, gap=0.0):
    """Centre lines of `text` with its capital top at y; returns (paths, width)."""
    s = height / 100.0
    pen, paths = x, []
    for ch in text:
        d, adv = GLYPHS[ch]
        paths.append(_scaled(d, s, pen, y))
        pen += adv * s + thickness + gap
    return paths, pen - x - thickness - gap


def bubble_text(text, x, y, height, thickness, fill, outline=OUT, outline_width=None,
                shadow=True, gap=0.0, shine=None):
    """Lettering with an outline, an optional drop shadow and an optional shine line."""
    ow = outline_width if outline_width is not None else thickness * 0.45
    paths, width = word_paths(text, x, y, height, thickness, gap)
    layers = []
    if shadow:
        sh = height * 0.06
        layers += [path(p, fill="none", transform=f"translate(0 {_num(sh)})",
                        **stroke("#3a2418", thickness + 2 * ow), opacity=0.25) for p in paths]
    layers += [path(p, fill="none", **stroke(outline, thickness + 2 * ow)) for p in paths]
    layers += [path(p, fill="none", **stroke(fill, thickness)) for p in paths]
    if shine:
        layers += [path(p, fill="none", transform=f"translate({_num(-thickness * 0.12)} {_num(-thickness * 0.16)})",
                        **stroke(shine, thickness * 0.22), opacity=0.55) for p in paths]
    return g(layers), width


def text_width(text, height, thickness, gap=0.0):
    return word_paths(text, 0, 0, height, thickness, gap)[1]
