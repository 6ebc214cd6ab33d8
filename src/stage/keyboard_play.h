#pragma once
// Playing with a keyboard on the desktop: a letter key selects a tappable
// block whose text begins with that letter, in either case (the lowest row
// first, then the leftmost),
// Backspace takes back the last letter, Enter presses the word button and
// Escape presses the pause button. Keys follow the same gates as touches.
#include "engine/core/component.h"

class PuzzleMain;
class BlockData;

class KeyboardPlay : public engine::Component {
public:
    // The block a letter key would select, or nullptr.
    static BlockData* blockForLetter(PuzzleMain& stage, char letter);

protected:
    void update() override;

private:
    bool boardTakesKeys(const PuzzleMain& stage) const;
    void pressButton(const char* name);
};
