#pragma once
// SDL events to the engine's input: the mouse's left button and the first
// finger on a touch screen both become the primary pointer (the mouse events
// SDL synthesises from touches are skipped, so a touch is one press); letter
// keys, Backspace, Enter and Escape go to the keyboard queue.
//
// Pointer positions are converted from window coordinates (points) to the
// game's screen: drawable pixels (high-DPI), relative to the letterboxed area.
#include <cstdint>
#include <optional>

#include "engine/math/rect.h"
#include "engine/math/vec2.h"

union SDL_Event;

namespace engine {

class Input;

struct PointerMap {
    Vec2 windowSize{540, 960};    // points, as SDL reports mouse positions
    Vec2 drawableSize{540, 960};  // pixels of the renderer's output
    Rect letterbox{0, 0, 540, 960};  // the game's screen inside the drawable, pixels

    Vec2 toScreen(Vec2 windowPoint) const;
};

class SdlInput {
public:
    // Feeds one event; true when it was an input event taken.
    bool feed(Input& input, const SDL_Event& event, const PointerMap& map);

private:
    std::optional<std::int64_t> finger_;  // the finger that is the primary pointer
};

}  // namespace engine
