/*
 * Loads the stored levels, looks up this level's star count and switches on that many star objects
 * from the first.
 */
#include "screens/level_select/level_star.h"

#include "engine/core/game_object.h"
#include "state/data_base.h"
#include "state/save_data_base.h"

void LevelStar::ShowStars(int32_t stars, engine::ObjectHandle& star1, engine::ObjectHandle& star2,
                          engine::ObjectHandle& star3) {
    if (stars < 0 || stars > 3) return;
    engine::ObjectHandle* all[] = {&star1, &star2, &star3};
    for (int32_t i = 0; i < 3; ++i)
        if (auto* star = all[i]->get()) star->setActive(i < stars);
}

int32_t LevelStar::starsOf(int32_t level) {
    // The range is checked before the subtraction and the cast; otherwise level 0 would become a
    // huge unsigned index.
    if (level < 1 || level > static_cast<int32_t>(DataBase::level_star.size())) return 0;
    return DataBase::level_star[static_cast<std::size_t>(level - 1)];
}

void LevelStar::awake() {
    SaveDataBase::loadAllLevel();
    ShowStars(starsOf(level), Star1Obj, Star2Obj, Star3Obj);
}
