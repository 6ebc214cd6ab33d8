#pragma once
// The primary pointer (first touch or left mouse button) and the keyboard queue.
//
// Back ends and tests inject events; they apply at the input stage of the next
// frame. A frame takes at most one press and one release, so a second tap
// injected in the same frame shows in the following frame instead of being lost.
// Inject from the frame loop's thread; other threads go through MainThreadQueue.
#include <deque>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/input/key_event.h"

namespace engine {

class Input {
public:
    bool pressedThisFrame() const { return pressed_; }
    bool releasedThisFrame() const { return released_; }
    bool held() const { return held_; }
    Vec2 position() const { return position_; }  // screen pixels, last known
    const std::vector<KeyEvent>& keysThisFrame() const { return keys_; }

    void injectPress(float x, float y) { queued_.push_back({Kind::Press, {x, y}, {}}); }
    void injectRelease(float x, float y) { queued_.push_back({Kind::Release, {x, y}, {}}); }
    void injectMove(float x, float y) { queued_.push_back({Kind::Move, {x, y}, {}}); }
    // A press and its release, seen as one tap in the next frame.
    void injectTap(float x, float y) {
        injectPress(x, y);
        injectRelease(x, y);
    }
    // Letters are kept as capitals; anything but a-z or A-Z is ignored.
    void injectLetter(char letter);
    void injectKey(Key key);

    // Called by the engine at the start of each frame.
    void beginFrame();

private:
    enum class Kind { Press, Release, Move, Key };
    struct Event {
        Kind kind;
        Vec2 position;
        KeyEvent key;
    };

    std::deque<Event> queued_;
    std::vector<KeyEvent> keys_;
    Vec2 position_;
    bool pressed_ = false;
    bool released_ = false;
    bool held_ = false;
};

}  // namespace engine
