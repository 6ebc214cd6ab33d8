/*
 * Fills the level select once, on awake. The stored progress is loaded before anything else
 * because the badge, the map's place and the totals are all read from DataBase; a handle that
 * finds no object is skipped.
 */
#include "screens/level_select/level_scene_controller.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "state/data_base.h"
#include "state/save_data_base.h"
#include "screens/common/count_label.h"

// Level 6 reads entry 5 and gives 3974; 0 is treated as level 1 and gives 4430, and 42 as level
// 41, giving -4430.
int32_t LevelSceneController::scrollPositionFor(int32_t openLevel) {
    const int32_t last = static_cast<int32_t>(kScrollPositions.size());
    return kScrollPositions[static_cast<std::size_t>(std::clamp(openLevel, 1, last) - 1)];
}

void LevelSceneController::awake() {
    SaveDataBase::loadData();
    if (!DataBase::NewWordBook)
        if (auto* icon = engine().find("NewIcon", true)) icon->setActive(false);

    const int32_t open = DataBase::openLevel;
    if (open < 1 || open > static_cast<int32_t>(kScrollPositions.size()))
        engine::Log::warning("level select: open level " + std::to_string(open) +
                             " lies outside 1-41; the map opens at the nearest end");
    if (auto* content = ScrollViewContent.get())
        content->transform().setLocalPosition({0, static_cast<float>(scrollPositionFor(open)), 0});

    const int32_t stars = std::accumulate(DataBase::level_star.begin(), DataBase::level_star.end(), 0);
    // After the last clear the open level is one past the last: the counter
    // stays on the last level rather than name one that does not exist.
    if (auto* t = LevelCountText.get()) t->setText(std::to_string(std::clamp(open, 1, DataBase::MAXSTAGE)));
    // The size member starts at 0, which makes the first write record the label's own font size as
    // the upper limit.
    if (auto* t = WordCountText.get())
        count_label::write(*t, static_cast<long long>(DataBase::WordDataList.size()), wordCountSize_);
    if (auto* t = StarCountText.get()) count_label::write(*t, stars, starCountSize_);
}
