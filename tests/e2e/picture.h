#pragma once
// A PNG read back with SDL_image, for checking screenshots by their pixels.
#include <SDL.h>

#include <filesystem>
#include <memory>

namespace e2e {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// A rectangle of pixels: left, top, width, height.
struct PixelRect {
    int x, y, w, h;
};

class Picture {
public:
    explicit Picture(const std::filesystem::path& png);

    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb at(int x, int y) const;

    // The share of the rectangle's pixels within `tolerance` of `colour` on every channel.
    double share(const PixelRect& rect, Rgb colour, int tolerance) const;
    // The share of the whole picture taken by its most common colour.
    double largestColourShare() const;
    // Pixels where the two pictures differ by more than `tolerance` on some channel.
    int differingPixels(const Picture& other, int tolerance) const;

private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

}  // namespace e2e
