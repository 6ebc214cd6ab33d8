"""Pellume's pictures, drawn in code as SVG that SDL_image's reader understands."""
