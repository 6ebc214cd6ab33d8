#include "engine/render/sdl_text_renderer.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/render/rich_text.h"

namespace engine {

SdlTextRenderer::SdlTextRenderer(std::optional<std::filesystem::path> font) : fonts_(std::move(font)) {}

const TextLayout& SdlTextRenderer::layout(const TextDraw& d) {
    const float wrapWidth = d.wrap ? d.box.w : -1;
    LayoutKey key{std::string(d.text), d.pixelSize, wrapWidth, static_cast<int>(d.hAlign),
                  static_cast<int>(d.vAlign), d.richText, d.lineSpacing};
    if (TextLayout* found = layouts_.find(key)) return *found;
    TextDraw white = d;
    white.color = Color::white();  // run colours are re-tinted with the real base colour
    return layouts_.insert(key, TextLayout::build(fonts_, white));
}

SdlTextRenderer::RunTexture* SdlTextRenderer::run(SDL_Renderer* renderer, const std::string& text, int size) {
    RunKey key{text, size};
    if (RunTexture* found = runs_.find(key)) return found;
    RunTexture made;
    if (TTF_Font* font = fonts_.font(size)) {
        SdlSurface surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
        if (surface) {
            made.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
            made.width = surface->w;
            made.height = surface->h;
            if (made.texture) SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
        }
    }
    // A run that failed to render is cached empty, so it is not retried every frame.
    return &runs_.insert(key, std::move(made));
}

void SdlTextRenderer::draw(SDL_Renderer* renderer, const TextDraw& d) {
    if (!fonts_.available() || d.text.empty() || !(d.pixelSize >= 0.5f) || !(d.color.a > 0)) return;
    const TextLayout& lay = layout(d);
    const int size = SdlFonts::rasterSize(d.pixelSize);
    const float scale = d.pixelSize / static_cast<float>(size);
    for (std::size_t i = 0; i < lay.lines.size(); ++i) {
        const Vec2 origin = lay.lineOrigin(i, d.box);
        for (const TextRun& r : lay.lines[i].runs) {
            if (r.text.empty()) continue;
            RunTexture* t = run(renderer, r.text, size);
            if (!t->texture) continue;
            const Color c = RichText::tint(r.color, r.tagged, d.color);
            if (!(c.a > 0)) continue;
            SDL_SetTextureColorMod(t->texture.get(), static_cast<Uint8>(toByte(c.r)), static_cast<Uint8>(toByte(c.g)),
                                   static_cast<Uint8>(toByte(c.b)));
            SDL_SetTextureAlphaMod(t->texture.get(), static_cast<Uint8>(toByte(c.a)));
            SDL_FRect dest{origin.x + r.x, origin.y, static_cast<float>(t->width) * scale,
                           static_cast<float>(t->height) * scale};
            if (scale == 1) dest.x = std::round(dest.x), dest.y = std::round(dest.y);  // an unscaled blit
            SDL_RenderCopyF(renderer, t->texture.get(), nullptr, &dest);
        }
    }
}

SdlTextRenderer::Stats SdlTextRenderer::stats() const {
    return {layouts_.hits(), layouts_.misses(), runs_.hits(), runs_.misses()};
}

void SdlTextRenderer::clear() {
    layouts_.clear();
    runs_.clear();
}

}  // namespace engine
