/*
 * Queues injected events and turns them into per-frame state. beginFrame() clears the last frame's
 * presses, releases and keys, then applies events in order until a second press or release comes
 * up; the rest stays queued.
 */
#include "engine/input/input.h"

namespace engine {

// Letters are stored in upper case, so 'b' arrives as 'B'; other characters are dropped.
void Input::injectLetter(char letter) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return;
    // The position is only a filler here: key events do not move the pointer.
    queued_.push_back({Kind::Key, position_, {Key::Letter, letter}});
}

void Input::injectKey(Key key) {
    if (key == Key::Letter) return;  // letters come with injectLetter
    queued_.push_back({Kind::Key, position_, {key, 0}});
}

void Input::beginFrame() {
    pressed_ = false;
    released_ = false;
    keys_.clear();
    // Two quick taps take two frames: the first applies press and release, leaving both flags set
    // and held_ false, and the second press waits.
    while (!queued_.empty()) {
        const Event& event = queued_.front();
        // A second press or release waits for the next frame.
        if (event.kind == Kind::Press && pressed_) break;
        if (event.kind == Kind::Release && released_) break;
        switch (event.kind) {
            case Kind::Press:
                pressed_ = true;
                held_ = true;
                position_ = event.position;
                break;
            case Kind::Release:
                released_ = true;
                held_ = false;
                position_ = event.position;
                break;
            case Kind::Move: position_ = event.position; break;
            case Kind::Key: keys_.push_back(event.key); break;
        }
        // Popped last, because event refers to the front element.
        queued_.pop_front();
    }
}

}  // namespace engine
