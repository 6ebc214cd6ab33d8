#pragma once
// Confetti: a burst of paper pieces over a screen canvas for a won stage.
// burst() throws kPieces small coloured cards up from below the board; they
// fall under gravity, spin and fade, and are gone after kLength seconds. One
// frame task moves them all; nothing is left and nothing runs afterwards.
// The pieces take their own fixed sequence of throws, so the game's seeded
// draws are not touched and every burst looks the same.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/core/vec2.h"

class Confetti : public engine::Component {
public:
    static constexpr int kPieces = 40;
    static constexpr float kLength = 2.6f;

    // Pieces start at `from` (canvas units, the parent's bottom-centre anchor).
    void burst(engine::Vec2 from);
    // Takes every piece away at once (the player skipped ahead).
    void clear();
    int piecesAlive() const;

private:
    struct Piece {
        engine::ObjectHandle object;
        engine::Vec2 position, velocity;
        float spin = 0;
    };
    engine::Task fly();

    std::vector<Piece> pieces_;
    engine::TaskHandle task_;
};
