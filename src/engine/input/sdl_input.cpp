/*
 * Translates SDL events into calls on Input's queue, one event per call to feed. Mouse points go
 * through PointerMap::toScreen, while finger positions are scaled by the letterbox size alone. The
 * one thing remembered between events is finger_, claimed by a finger going down and given up when
 * that same finger lifts. A false result means nothing was queued.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace engine {

// With a window 540 wide, a drawable 1080 wide and letterbox.x 100, x 270 becomes 270 * 2 - 100 =
// 440. Points outside the picture are not clamped, so they can be negative. A zero window size
// falls back to scale 1 instead of dividing by zero.
Vec2 PointerMap::toScreen(Vec2 p) const {
    const float sx = windowSize.x > 0 ? drawableSize.x / windowSize.x : 1;
    const float sy = windowSize.y > 0 ? drawableSize.y / windowSize.y : 1;
    return {p.x * sx - letterbox.x, p.y * sy - letterbox.y};
}

bool SdlInput::feed(Input& input, const SDL_Event& e, const PointerMap& map) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            const Vec2 p = map.toScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            if (e.type == SDL_MOUSEBUTTONDOWN) input.injectPress(p.x, p.y);
            else input.injectRelease(p.x, p.y);
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            const Vec2 p = map.toScreen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            input.injectMove(p.x, p.y);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const std::int64_t id = e.tfinger.fingerId;
            if (e.type == SDL_FINGERDOWN && !finger_) finger_ = id;
            // An empty finger_ differs from every id, so moves and lifts of untracked fingers stop
            // here too.
            if (finger_ != id) return false;
            // SDL's renderer hands touch positions on as fractions of its
            // viewport: the letterboxed picture, not the window.
            const Vec2 p{e.tfinger.x * map.letterbox.w, e.tfinger.y * map.letterbox.h};
            if (e.type == SDL_FINGERDOWN) input.injectPress(p.x, p.y);
            else if (e.type == SDL_FINGERMOTION) input.injectMove(p.x, p.y);
            else {
                input.injectRelease(p.x, p.y);
                // Only a new finger down can claim the pointer now; fingers still resting on the
                // screen stay ignored.
                finger_.reset();
            }
            return true;
        }
        case SDL_KEYDOWN: {
            if (e.key.repeat) return false;
            const SDL_Keycode k = e.key.keysym.sym;
            if (k >= SDLK_a && k <= SDLK_z) input.injectLetter(static_cast<char>('A' + (k - SDLK_a)));
            else if (k == SDLK_BACKSPACE) input.injectKey(Key::Backspace);
            else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) input.injectKey(Key::Enter);
            else if (k == SDLK_ESCAPE) input.injectKey(Key::Escape);
            else return false;
            return true;
        }
        default: return false;
    }
}

}  // namespace engine
