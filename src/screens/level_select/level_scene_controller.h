#pragma once
// LevelSceneController: the level select's totals and the map's opening
// place. On creation it loads the stored progress, hides "NewIcon" unless the
// word book holds unseen words, scrolls the map so the highest open level is
// in view and writes the three totals. Nothing is refreshed while the screen
// stays open; coming back builds it again from storage.
#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

class LevelSceneController : public engine::Component {
public:
    // The map content's vertical position for each openLevel (index openLevel - 1, 1..41).
    static constexpr std::array<int32_t, 41> kScrollPositions = {
        4430,  4430,  4430,  4430,  4430,  3974,  3664,  3403,  3142,  2911,  2714,  2420,  2175,  1940,
        1705,  1590,  1360,  1210,  1077,  656,   340,   190,   -74,   -330,  -595,  -800,  -1105, -1165,
        -1728, -1981, -2186, -2375, -2811, -3128, -3325, -3710, -3950, -4160, -4430, -4430, -4430};

    engine::Handle<engine::Text> WordCountText;   // words in the word book
    engine::Handle<engine::Text> StarCountText;   // stars earned in all
    int wordCountSize_ = 0, starCountSize_ = 0;   // the totals' laid-out font sizes
    engine::Handle<engine::Text> LevelCountText;  // the highest open level
    engine::ObjectHandle ScrollViewContent;       // the level map's scroll content

    // The stop for an open level; a level outside 1..41 (a damaged store) takes the nearest end.
    static int32_t scrollPositionFor(int32_t openLevel);

protected:
    void awake() override;
};
