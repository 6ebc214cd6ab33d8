#include "engine/render/sdl_render_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/sdl_picture_cache.h"
#include "engine/render/sdl_text_renderer.h"

namespace engine {

namespace {

void setDrawColor(SDL_Renderer* r, Color c) {
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(toByte(c.r)), static_cast<Uint8>(toByte(c.g)),
                           static_cast<Uint8>(toByte(c.b)), static_cast<Uint8>(toByte(c.a)));
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, Vec2 size, std::optional<std::filesystem::path> font)
    : renderer_(renderer), size_(size) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    pictures_ = std::make_unique<SdlPictureCache>(renderer_);
    texts_ = std::make_unique<SdlTextRenderer>(std::move(font));
}

SdlRenderDevice::~SdlRenderDevice() = default;

const FontMetrics& SdlRenderDevice::fontMetrics() const { return texts_->fonts(); }

void SdlRenderDevice::clear(Color color) {
    pictures_->beginFrame();
    setDrawColor(renderer_, color);
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::fillRect(const Rect& rect, Color color) {
    if (rect.empty() || !(color.a > 0)) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    setDrawColor(renderer_, color);
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderDevice::drawSprite(const SpriteDraw& d) {
    if (!d.sprite || d.sprite->empty() || d.dest.empty() || !(d.tint.a > 0)) return;
    const Sprite& sprite = *d.sprite;
    const Picture& picture = *sprite.picture();
    const Rect region = sprite.region();
    if (region.empty()) return;
    // The whole picture's size at this draw's scale.
    const float wholeW = d.dest.w * static_cast<float>(picture.width) / region.w;
    const float wholeH = d.dest.h * static_cast<float>(picture.height) / region.h;
    const SdlPictureCache::Found found = pictures_->get(picture, wholeW, wholeH);
    if (!found.texture) return;
    const Color c = d.tint * found.tint;
    if (!(c.a > 0)) return;
    SDL_SetTextureColorMod(found.texture, static_cast<Uint8>(toByte(c.r)), static_cast<Uint8>(toByte(c.g)),
                           static_cast<Uint8>(toByte(c.b)));
    SDL_SetTextureAlphaMod(found.texture, static_cast<Uint8>(toByte(c.a)));
    SDL_Rect src;
    const SDL_Rect* srcPtr = nullptr;
    if (found.scale > 0) {
        src = {static_cast<int>(std::lround(region.x * found.scale)), static_cast<int>(std::lround(region.y * found.scale)),
               std::max(1, static_cast<int>(std::lround(region.w * found.scale))),
               std::max(1, static_cast<int>(std::lround(region.h * found.scale)))};
        srcPtr = &src;
    }
    SDL_FRect dest{d.dest.x, d.dest.y, d.dest.w, d.dest.h};
    if (found.exact) {
        // Whole pixels of the raster's own size: an unscaled blit.
        dest = {std::round(d.dest.x), std::round(d.dest.y), static_cast<float>(src.w), static_cast<float>(src.h)};
    }
    const int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    if (d.rotation == 0 && flip == 0) {
        SDL_RenderCopyF(renderer_, found.texture, srcPtr, &dest);
    } else {
        const SDL_FPoint center{d.pivot.x * dest.w, d.pivot.y * dest.h};
        SDL_RenderCopyExF(renderer_, found.texture, srcPtr, &dest, d.rotation, &center,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlRenderDevice::drawText(const TextDraw& d) { texts_->draw(renderer_, d); }

void SdlRenderDevice::applyClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Whole pixels covering the clip; an empty clip must still clip everything.
    const int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
    const int x1 = static_cast<int>(std::ceil(clip->right())), y1 = static_cast<int>(std::ceil(clip->bottom()));
    const SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) {
        const SDL_Rect outside{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &outside);
    } else {
        SDL_RenderSetClipRect(renderer_, &r);
    }
}

}  // namespace engine
