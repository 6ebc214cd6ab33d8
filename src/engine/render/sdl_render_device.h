#pragma once
// The SDL back end of the render device: draws onto an SDL renderer (a
// window's), or, given the renderer's target surface (an off-screen picture),
// straight into that surface's pixels with the software compositor. The
// renderer stays the caller's; destroy this device before it.
//
// The output is the renderer's current viewport (the runner sets it to the
// letterboxed area); size() is its size in pixels.
//
// The compositor records a frame and draws it at flush() (SdlOffscreen
// flushes before its pixels are read), skipping what opaque draws above hide;
// see SoftwareFrame.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/render_device.h"
#include "engine/render/sdl_picture_cache.h"
#include "engine/render/software_frame.h"

namespace engine {

class SdlTextRenderer;

class SdlRenderDevice : public RenderDevice {
public:
    // `font`: the font file; FontLocator's choice when absent. `softwareTarget`:
    // the surface `renderer` draws on, for the compositor; ignored unless it is
    // 32-bit ARGB or XRGB.
    SdlRenderDevice(SDL_Renderer* renderer, Vec2 size, std::optional<std::filesystem::path> font = std::nullopt,
                    SDL_Surface* softwareTarget = nullptr);
    ~SdlRenderDevice() override;

    Vec2 size() const override { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    // Letterboxes the game's 9:16 picture into an output of `pixels`: the
    // renderer's viewport and this device's size become the centred box
    // (returned, in output pixels). The window and the off-screen picture both
    // fit this way; the frame's clear still covers the bars.
    Rect fitPortrait(Vec2 pixels);
    // Also starts a new frame for the picture cache.
    void clear(Color color) override;
    void fillRect(const Rect& rect, Color color) override;
    void drawSprite(const SpriteDraw& draw) override;
    void drawText(const TextDraw& draw) override;
    const FontMetrics& fontMetrics() const override;
    // Draws what is recorded.
    void flush();
    // Software only: the target pixels the last flush changed (empty: the frame was as the last).
    const std::vector<PixelRect>& damage() const { return frame_.damage(); }
    // Software only: the next frame is drawn whole (the target lost its pixels).
    void invalidate() { frame_.invalidate(); }

    bool software() const { return target_ != nullptr; }
    // The compositor's frame (software only): its counts of hidden draws.
    const SoftwareFrame& softwareFrame() const { return frame_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SdlTextRenderer& texts() { return *texts_; }
    SdlPictureCache& pictures() { return *pictures_; }

    // For the text renderer: the renderer rasters are made for (null: span images).
    SDL_Renderer* rasterRenderer() const { return software() ? nullptr : renderer_; }
    // A rendered run into `dest` (output pixels), unscaled when within a pixel of its size.
    void drawRun(const SdlRaster& raster, const Rect& dest, Color tint);

protected:
    void applyClip(const std::optional<Rect>& clip) override;

private:
    // Brings the compositor's clip up to date with the viewport and the clip in force.
    void syncClip();
    PixelRect toTarget(const Rect& r) const;
    bool visible(const Rect& bounds) const;
    void drawSoftware(const SpriteDraw& d, const SdlPictureCache::Found& found, const SDL_Rect* src,
                      const SDL_FRect& dest, Color tint);

    SDL_Renderer* renderer_;
    Vec2 size_;
    std::unique_ptr<SdlPictureCache> pictures_;
    std::unique_ptr<SdlTextRenderer> texts_;

    SDL_Surface* target_ = nullptr;
    SoftwareFrame frame_;
    SDL_Rect viewport_{0, 0, 0, 0};
    std::optional<Rect> clip_;
    PixelRect clipPixels_;  // the clip in force in target pixels
};

}  // namespace engine
