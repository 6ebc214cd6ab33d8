#pragma once
// One key press of the keyboard queue, as a plain event.

namespace engine {

enum class Key { Letter, Backspace, Enter, Escape };

struct KeyEvent {
    Key key = Key::Letter;
    char letter = 0;  // 'A' to 'Z' for Key::Letter, else 0

    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

}  // namespace engine
