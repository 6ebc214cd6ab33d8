#pragma once
// The SDL back end of the render device: draws onto an SDL renderer (a
// window's, or a software renderer on a surface for screenshots). The
// renderer stays the caller's; destroy this device before it.
//
// The output is the renderer's current viewport (the runner sets it to the
// letterboxed area); size() is its size in pixels.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/render_device.h"

struct SDL_Renderer;

namespace engine {

class SdlPictureCache;
class SdlTextRenderer;

class SdlRenderDevice : public RenderDevice {
public:
    // `font`: the font file; FontLocator's choice when absent.
    SdlRenderDevice(SDL_Renderer* renderer, Vec2 size, std::optional<std::filesystem::path> font = std::nullopt);
    ~SdlRenderDevice() override;

    Vec2 size() const override { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    // Also starts a new frame for the picture cache.
    void clear(Color color) override;
    void fillRect(const Rect& rect, Color color) override;
    void drawSprite(const SpriteDraw& draw) override;
    void drawText(const TextDraw& draw) override;
    const FontMetrics& fontMetrics() const override;

    SDL_Renderer* renderer() const { return renderer_; }
    SdlTextRenderer& texts() { return *texts_; }
    SdlPictureCache& pictures() { return *pictures_; }

protected:
    void applyClip(const std::optional<Rect>& clip) override;

private:
    SDL_Renderer* renderer_;
    Vec2 size_;
    std::unique_ptr<SdlPictureCache> pictures_;
    std::unique_ptr<SdlTextRenderer> texts_;
};

}  // namespace engine
