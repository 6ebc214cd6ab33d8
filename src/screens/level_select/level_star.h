#pragma once
// LevelStar: the stars (0 to 3) a level button shows, set once on creation
// from the stored star digits.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class LevelStar : public engine::Component {
public:
    int32_t level = 1;  // 1-based
    engine::ObjectHandle Star1Obj;
    engine::ObjectHandle Star2Obj;
    engine::ObjectHandle Star3Obj;

    // 0 hides all three, 1 to 3 show that many from the first; any other count changes nothing.
    static void ShowStars(int32_t stars, engine::ObjectHandle& star1, engine::ObjectHandle& star2,
                          engine::ObjectHandle& star3);
    // The stars of a level from DataBase::level_star; 0 for a level outside the table.
    static int32_t starsOf(int32_t level);

protected:
    void awake() override;
};
