/*
 * Draws rectangles, sprites and text runs either through SDL textures or through the software
 * compositor; the constructor settles which. A frame starts with clear(), which also starts the
 * picture cache's frame, and ends with flush(), which makes the compositor carry out what it
 * recorded. Sprites fetch their raster from the picture cache, while text goes to the text
 * renderer, which calls back into drawRun() for each run. Both paths share clip_, and each
 * compositor draw first turns it and the viewport into target pixels with syncClip().
 */
#include "engine/render/sdl_render_device.h"

#include <algorithm>
#include <cmath>

#include "engine/render/letterbox.h"
#include "engine/render/sdl_picture_cache.h"
#include "engine/render/sdl_text_renderer.h"

namespace engine {

namespace {

void setDrawColor(SDL_Renderer* r, Color c) {
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(toByte(c.r)), static_cast<Uint8>(toByte(c.g)),
                           static_cast<Uint8>(toByte(c.b)), static_cast<Uint8>(toByte(c.a)));
}

// Tests the byte SDL will be given and not the float, so the blend mode agrees with the alpha
// really used.
bool opaqueColor(Color c) { return toByte(c.a) == 255; }

// A false result, also for a null surface, leaves the device on the texture path. Surfaces that
// need locking are refused because the compositor holds on to the pixel pointer between draws.
bool compositorFormat(const SDL_Surface* s) {
    return s && (s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888) &&
           !SDL_MUSTLOCK(s);
}

// Bounds of `dest` turned by `degrees` about its pivot (fractions of dest).
Rect turnedBounds(const Rect& dest, float degrees, Vec2 pivot) {
    if (degrees == 0) return dest;
    // Each corner is turned about this point and the extremes are kept. A 100 x 20 box at the
    // origin turned 90 degrees about its middle (50, 10) gets the bounds x 40, y -40, 20 wide and
    // 100 high.
    const float px = dest.x + pivot.x * dest.w, py = dest.y + pivot.y * dest.h;
    const float rad = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto& [cx, cy] : {std::pair{dest.x, dest.y}, {dest.right(), dest.y}, {dest.x, dest.bottom()},
                                 {dest.right(), dest.bottom()}}) {
        // With y pointing down this turns clockwise for positive degrees, the same way as
        // SDL_RenderCopyExF.
        const float qx = px + c * (cx - px) - s * (cy - py), qy = py + s * (cx - px) + c * (cy - py);
        x0 = std::min(x0, qx), x1 = std::max(x1, qx), y0 = std::min(y0, qy), y1 = std::max(y1, qy);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, Vec2 size, std::optional<std::filesystem::path> font,
                                 SDL_Surface* softwareTarget)
    : renderer_(renderer), size_(size) {
    // SDL reads this hint when a texture is created, so it has to be set before the picture cache
    // makes its first ones.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (compositorFormat(softwareTarget)) {
        target_ = softwareTarget;
        // The compositor writes into the surface's own pixels, so the surface must stay alive as
        // long as this device draws. The pitch goes from bytes to pixels: 2560 becomes 640.
        frame_ = SoftwareFrame({static_cast<std::uint32_t*>(target_->pixels), target_->pitch / 4, target_->w,
                                target_->h});
    }
    // Must follow the choice of target_, since rasterRenderer() returns null only once that is
    // set.
    pictures_ = std::make_unique<SdlPictureCache>(rasterRenderer());
    texts_ = std::make_unique<SdlTextRenderer>(std::move(font));
}

// Defined here because the header only declares SdlTextRenderer, and unique_ptr needs the full
// type to delete it.
SdlRenderDevice::~SdlRenderDevice() = default;

const FontMetrics& SdlRenderDevice::fontMetrics() const { return texts_->fonts(); }

// For the software path only, as target_ is used unchecked. It runs at every draw because the
// viewport belongs to the renderer and can change without this device being told.
void SdlRenderDevice::syncClip() {
    SDL_Rect vp{0, 0, 0, 0};
    if (renderer_) SDL_RenderGetViewport(renderer_, &vp);
    // Without a renderer, or with an empty viewport, the whole target is the output.
    if (vp.w <= 0 || vp.h <= 0) vp = {0, 0, target_->w, target_->h};
    viewport_ = vp;
    PixelRect c{vp.x, vp.y, vp.x + vp.w, vp.y + vp.h};
    // The clip is relative to the viewport: with the viewport at x = 100, a clip from 10.4 to 20.2
    // covers target columns 110 up to, not including, 121.
    if (clip_) {
        // Whole pixels covering the clip.
        c = intersect(c, {vp.x + static_cast<int>(std::floor(clip_->x)), vp.y + static_cast<int>(std::floor(clip_->y)),
                          vp.x + static_cast<int>(std::ceil(clip_->right())),
                          vp.y + static_cast<int>(std::ceil(clip_->bottom()))});
    }
    // A viewport may reach past the surface; this keeps drawing inside its pixels.
    clipPixels_ = intersect(c, frame_.bounds());
}

Rect SdlRenderDevice::fitPortrait(Vec2 pixels) {
    const Rect box = letterboxPixels(pixels, kPortraitScreen);
    const SDL_Rect viewport{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                            static_cast<int>(box.h)};
    SDL_RenderSetViewport(renderer_, &viewport);
    // Changes together with the viewport, because draw coordinates start at the box's corner and
    // visible() measures against this size.
    size_ = box.size();
    return box;
}

// Output pixels to target pixels: whole pixels covering the rectangle's rounded edges.
PixelRect SdlRenderDevice::toTarget(const Rect& r) const {
    // Edges are rounded, not widths, so neighbours that meet at 10.4 both use column 10 and leave
    // no gap or overlap.
    return {viewport_.x + static_cast<int>(std::lround(r.x)), viewport_.y + static_cast<int>(std::lround(r.y)),
            viewport_.x + static_cast<int>(std::lround(r.right())), viewport_.y + static_cast<int>(std::lround(r.bottom()))};
}

void SdlRenderDevice::flush() {
    if (software()) frame_.finish();
    if (renderer_) SDL_RenderFlush(renderer_);
}

void SdlRenderDevice::clear(Color color) {
    // Comes before the branch so that both back ends renew the budget. If frames were drawn
    // without clear(), the budget would run out and trim() could not drop rasters used since the
    // last one.
    pictures_->beginFrame();
    if (software()) {
        frame_.clear(color);
        return;
    }
    setDrawColor(renderer_, color);
    SDL_RenderClear(renderer_);
}

bool SdlRenderDevice::visible(const Rect& bounds) const {
    // A clip replaces the output's area in this test, so a draw inside the clip but off the output
    // still passes and is cut later.
    const Rect area = clip_ ? *clip_ : Rect{0, 0, size_.x, size_.y};
    return !intersect(area, bounds).empty();
}

void SdlRenderDevice::fillRect(const Rect& rect, Color color) {
    // Written as a negated comparison so that a NaN alpha is turned away too.
    if (rect.empty() || !(color.a > 0)) return;
    if (software()) {
        syncClip();
        frame_.fill(toTarget(rect), clipPixels_, color);
        return;
    }
    // An opaque fill needs no blending (several times cheaper for SDL's software renderer).
    SDL_SetRenderDrawBlendMode(renderer_, opaqueColor(color) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    setDrawColor(renderer_, color);
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderDevice::drawSprite(const SpriteDraw& d) {
    if (!d.sprite || d.sprite->empty() || d.dest.empty() || !(d.tint.a > 0)) return;
    const Sprite& sprite = *d.sprite;
    const Picture& picture = *sprite.picture();
    const Rect region = sprite.region();
    // Also keeps the divisions below from dividing by zero.
    if (region.empty()) return;
    // Nothing of it would show: no rasterising, no drawing.
    if (!visible(turnedBounds(d.dest, d.rotation, d.pivot))) return;
    // The whole picture's size at this draw's scale.
    const float wholeW = d.dest.w * static_cast<float>(picture.width) / region.w;
    // A region 64 high in a picture 256 high, drawn 32 high, asks for the whole picture at 32 *
    // 256 / 64 = 128.
    const float wholeH = d.dest.h * static_cast<float>(picture.height) / region.h;
    const SdlPictureCache::Found found = pictures_->get(picture, wholeW, wholeH);
    if (!found.raster || !*found.raster) return;
    const Color c = d.tint * found.tint;
    // Tested again because a solid picture's own colour can bring the alpha down to zero.
    if (!(c.a > 0)) return;
    SDL_Rect src{0, 0, found.raster->width, found.raster->height};
    const SDL_Rect* srcPtr = nullptr;
    // Moves the region from nominal to raster pixels: x = 64 at scale 0.5 reads from 32. The size
    // stays at least one pixel. At scale 0 srcPtr stays null, which means the whole raster.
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
    if (software()) {
        drawSoftware(d, found, srcPtr, dest, c);
        return;
    }
    SDL_Texture* texture = found.raster->texture.get();
    // Colour, alpha and blend mode stay on the cached texture, which other sprites share, so each
    // draw sets them all anew.
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(toByte(c.r)), static_cast<Uint8>(toByte(c.g)),
                           static_cast<Uint8>(toByte(c.b)));
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(toByte(c.a)));
    SDL_SetTextureBlendMode(texture, found.raster->opaque && opaqueColor(c) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    if (d.rotation == 0 && flip == 0) {
        SDL_RenderCopyF(renderer_, texture, srcPtr, &dest);
    } else {
        // SDL takes the centre relative to the corner of dest, in pixels and not as a fraction.
        const SDL_FPoint center{d.pivot.x * dest.w, d.pivot.y * dest.h};
        SDL_RenderCopyExF(renderer_, texture, srcPtr, &dest, d.rotation, &center, static_cast<SDL_RendererFlip>(flip));
    }
}

// Takes the cheapest route that fits: a plain fill for a flat colour, an unscaled blit for an
// exact raster, and a general placement for whatever is scaled, turned or flipped.
void SdlRenderDevice::drawSoftware(const SpriteDraw& d, const SdlPictureCache::Found& found, const SDL_Rect* src,
                                   const SDL_FRect& dest, Color tint) {
    syncClip();
    const SdlRaster& raster = *found.raster;
    const SDL_Rect whole{0, 0, raster.width, raster.height};
    const SDL_Rect s = src ? *src : whole;
    const bool straight = d.rotation == 0 && !d.flipX && !d.flipY;
    if (found.solid && straight) {
        // fillRect() adds the viewport offset itself, so dest is passed without it.
        fillRect({dest.x, dest.y, dest.w, dest.h}, tint);
        return;
    }
    if (found.exact && straight) {
        // An exact dest was already rounded by drawSprite(), so the casts lose nothing. The source
        // is given by its corners, not by its size.
        frame_.blit(raster.image, {s.x, s.y, s.x + s.w, s.y + s.h}, viewport_.x + static_cast<int>(dest.x),
                    viewport_.y + static_cast<int>(dest.y), clipPixels_, tint);
        return;
    }
    Placement p;
    p.x = static_cast<float>(viewport_.x) + dest.x;
    p.y = static_cast<float>(viewport_.y) + dest.y;
    p.w = dest.w;
    p.h = dest.h;
    p.degrees = d.rotation;
    // Here the pivot is a point on the target, unlike the relative centre given to SDL.
    p.pivotX = p.x + d.pivot.x * dest.w;
    p.pivotY = p.y + d.pivot.y * dest.h;
    p.flipX = d.flipX;
    p.flipY = d.flipY;
    p.smooth = !found.pixelArt;
    frame_.draw(raster.image, {static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.w), static_cast<float>(s.h)},
                p, clipPixels_, tint);
}

void SdlRenderDevice::drawText(const TextDraw& d) { texts_->draw(*this, d); }

void SdlRenderDevice::drawRun(const SdlRaster& raster, const Rect& dest, Color tint) {
    const auto w = static_cast<float>(raster.width), h = static_cast<float>(raster.height);
    // A run 100 pixels wide meant for 100.6 is drawn as it is, moved by 0.3 before rounding to
    // stay centred. This keeps glyphs sharp where scaling would only blur them.
    const bool unscaled = std::fabs(dest.w - w) < 1 && std::fabs(dest.h - h) < 1;
    // Unscaled, centred on where the scaled run would be.
    const float ux = std::round(dest.x + (dest.w - w) / 2), uy = std::round(dest.y + (dest.h - h) / 2);
    if (!visible(unscaled ? Rect{ux, uy, w, h} : dest)) return;
    if (software()) {
        syncClip();
        if (unscaled) {
            frame_.blit(raster.image, {0, 0, raster.width, raster.height}, viewport_.x + static_cast<int>(ux),
                        viewport_.y + static_cast<int>(uy), clipPixels_, tint);
        } else {
            Placement p;
            p.x = static_cast<float>(viewport_.x) + dest.x;
            p.y = static_cast<float>(viewport_.y) + dest.y;
            p.w = dest.w;
            p.h = dest.h;
            frame_.draw(raster.image, {0, 0, w, h}, p, clipPixels_, tint);
        }
        return;
    }
    SDL_Texture* t = raster.texture.get();
    // Runs are rendered in white, so multiplying by the tint gives the text its colour, and one
    // cached raster serves all colours.
    SDL_SetTextureColorMod(t, static_cast<Uint8>(toByte(tint.r)), static_cast<Uint8>(toByte(tint.g)),
                           static_cast<Uint8>(toByte(tint.b)));
    SDL_SetTextureAlphaMod(t, static_cast<Uint8>(toByte(tint.a)));
    const SDL_FRect r = unscaled ? SDL_FRect{ux, uy, w, h} : SDL_FRect{dest.x, dest.y, dest.w, dest.h};
    SDL_RenderCopyF(renderer_, t, nullptr, &r);
}

void SdlRenderDevice::applyClip(const std::optional<Rect>& clip) {
    // Kept for both back ends, as visible() reads it as well.
    clip_ = clip;
    if (software()) return;  // the compositor reads clip_ at each draw
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Whole pixels covering the clip; an empty clip must still clip everything.
    const int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
    const int x1 = static_cast<int>(std::ceil(clip->right())), y1 = static_cast<int>(std::ceil(clip->bottom()));
    const SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) {
        // Clip coordinates start at the viewport's corner, so a pixel at -2 is outside everything
        // drawn there.
        const SDL_Rect outside{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &outside);
    } else {
        SDL_RenderSetClipRect(renderer_, &r);
    }
}

}  // namespace engine
