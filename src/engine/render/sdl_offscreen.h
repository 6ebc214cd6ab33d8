#pragma once
// An off-screen picture: an ARGB8888 memory surface with a render device
// drawing into it through the software compositor (SDL's software renderer
// on it holds the viewport). Needs no window, no video driver and no GPU, and
// gives the same pixels on every machine (screenshots, pixel tests, the
// benchmark).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/color.h"
#include "engine/render/sdl_render_device.h"

struct SDL_Surface;

namespace engine {

class SdlOffscreen {
public:
    SdlOffscreen(int width, int height, std::optional<std::filesystem::path> font = std::nullopt);
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    // False (with a log line) when the surface or renderer could not be made.
    bool ok() const { return device_ != nullptr; }
    SdlRenderDevice& device() { return *device_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Finishes pending drawing; call before reading pixels.
    void flush();
    Color pixel(int x, int y);
    // PNG via SDL_image; false (logged) on failure.
    bool savePng(const std::string& path);

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderDevice> device_;
};

}  // namespace engine
