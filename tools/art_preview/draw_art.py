#!/usr/bin/env python3
"""Draws every picture of the game into resources/ (SVG for SDL_image).

    python3 tools/art_preview/draw_art.py [RESOURCES_DIR]
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pellume_art import animals, atlas, blocks, home, howto, level_map, scenery, ui_icons, ui_panels  # noqa: E402


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    res = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources")
    written = []

    def save(rel, svg):
        full = os.path.join(res, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        svg.save(full)
        written.append(rel)

    for kind in animals.KINDS:
        save(f"Animals/animal_{kind:02d}.svg", animals.animal_svg(kind, False))
        save(f"Animals/animal_{kind:02d}_blink.svg", animals.animal_svg(kind, True))

    for state in blocks.STATES:
        save(f"Block/block_{state}.svg", blocks.block_svg(state))
    save("Block/mask.svg", blocks.mask_svg())

    for name in ui_icons.ICONS:
        save(f"UI/{name}.svg", ui_icons.icon_button_svg(name))
    for name in ui_icons.ROUND_BUTTONS:
        save(f"UI/{name}.svg", ui_icons.round_button_svg(name))
    for name in ui_icons.GLYPHS:
        save(f"UI/{name}.svg", ui_icons.glyph_svg(name))

    for name, make in ui_panels.PICTURES.items():
        save(f"UI/{name}.svg", make())

    for name, make in scenery.PICTURES.items():
        save(f"StageIMG/{name}.svg", make())

    for name, svg in level_map.section_svgs().items():
        save(f"UI/{name}.svg", svg)

    for name, make in home.PICTURES.items():
        save(f"UI/{name}.svg", make())

    save("UI/IconAtlas.svg", atlas.atlas_svg())
    howto.save_pages(save)

    print(f"{len(written)} pictures written under {os.path.normpath(res)}")


if __name__ == "__main__":
    main()
