#pragma once
// Owning pointers for SDL textures and surfaces (back-end internals only).
#include <SDL.h>

#include <memory>

namespace engine {

struct SdlTextureDeleter {
    void operator()(SDL_Texture* t) const {
        if (t) SDL_DestroyTexture(t);
    }
};
struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* s) const {
        if (s) SDL_FreeSurface(s);
    }
};
using SdlTexture = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

}  // namespace engine
