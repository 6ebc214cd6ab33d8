/*
 * Loads a PNG into one RGBA surface and measures its colours for the screenshot tests. The counts
 * all read their pixels through at(), which does not check coordinates against the picture's size.
 * A failed load leaves no surface, so ok() has to be true before anything else is called.
 */
#include "e2e/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace e2e {

Picture::Picture(const std::filesystem::path& png) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return;
    // One fixed byte order, whatever the PNG held, is what lets at() read four bytes per pixel.
    surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(loaded);
}

Rgb Picture::at(int x, int y) const {
    // Rows are pitch bytes apart, which can be more than four times the width.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
}

double Picture::share(const PixelRect& rect, Rgb colour, int tolerance) const {
    int near = 0, all = 0;
    for (int y = rect.y; y < rect.y + rect.h; ++y)
        for (int x = rect.x; x < rect.x + rect.w; ++x) {
            const Rgb c = at(x, y);
            ++all;
            near += std::abs(c.r - colour.r) <= tolerance && std::abs(c.g - colour.g) <= tolerance &&
                    std::abs(c.b - colour.b) <= tolerance;
        }
    // An empty rectangle gives 0 instead of a division by zero.
    return all ? static_cast<double>(near) / all : 0;
}

double Picture::largestColourShare() const {
    std::unordered_map<uint32_t, int> counts;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            const Rgb c = at(x, y);
            ++counts[static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b)];
        }
    int largest = 0;
    for (const auto& [colour, n] : counts) largest = std::max(largest, n);
    return static_cast<double>(largest) / (width() * height());
}

int Picture::differingPixels(const Picture& other, int tolerance) const {
    // Pictures of different sizes count as differing in every pixel of this one.
    if (width() != other.width() || height() != other.height()) return width() * height();
    int differing = 0;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            const Rgb a = at(x, y), b = other.at(x, y);
            differing += std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance ||
                         std::abs(a.b - b.b) > tolerance;
        }
    return differing;
}

}  // namespace e2e
