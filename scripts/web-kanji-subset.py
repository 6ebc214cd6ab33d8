#!/usr/bin/python3
# The browser build's kanji fallback font: only the characters of the texts
# given (the dictionary, the game's texts) that the game font lacks, cut out
# of the fallback font. The whole fallback font is 4 MB gzipped; the cut-out
# a few kilobytes.
#   web-kanji-subset.py GAME_FONT FALLBACK_FONT OUT TEXT_FILE...
# A TEXT_FILE of "-" reads more file names from standard input, one a line.
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def main():
    game_font, fallback_font, out, *texts = sys.argv[1:]
    if "-" in texts:
        texts = [t for t in texts if t != "-"] + [line.strip() for line in sys.stdin if line.strip()]
    wanted = set()
    for path in texts:
        with open(path, encoding="utf-8", errors="ignore") as f:
            wanted.update(ord(c) for c in f.read() if ord(c) > 0x7F)
    have = set(TTFont(game_font).getBestCmap())
    fallback = TTFont(fallback_font)
    missing = sorted(c for c in wanted - have if c in fallback.getBestCmap())
    options = subset.Options()
    options.layout_features = []
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=missing or [0x3000])
    cutter.subset(fallback)
    fallback.save(out)
    print(f"web-kanji-subset: {len(missing)} characters the game font lacks", file=sys.stderr)


if __name__ == "__main__":
    main()
