/*
 * Fills the popup's labels once, at creation, from the level number held in DataBase. The level's
 * stored record is loaded first, then the stage list is imported and the level's row supplies the
 * letter and score missions. A label that is not wired up is skipped, and a missing row blanks two
 * missions without stopping the stars.
 */
#include "screens/level_select/start_game_popup_controller.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "screens/level_select/level_star.h"
#include "state/data_base.h"
#include "state/save_data_base.h"
#include "state/texts.h"

namespace {

void write(engine::Handle<engine::Text>& label, std::string text) {
    if (auto* t = label.get()) t->setText(std::move(text));
}

}  // namespace

void StartGamePopupController::awake() {
    const int level = DataBase::playLevel;
    write(HeadlineText, texts::format(TextId::PlayLevel, {std::to_string(level)}));
    // Must run before the next line, which reads DataBase::BestScore for this level.
    SaveDataBase::loadLevel(level);
    write(BestScoreText, texts::format(TextId::BestScoreLine, {std::to_string(DataBase::BestScore)}));
    csvDatas = CSVReader::import(kStageList);
    fillMissions(level);
    LevelStar::ShowStars(LevelStar::starsOf(level), Star1Obj, Star2Obj, Star3Obj);
}

void StartGamePopupController::fillMissions(int level) {
    write(Mission1Text, texts::get(TextId::MissionClear));
    // A table without the level's row is a content fault: the two missions stay blank.
    const bool hasRow = level >= 1 && static_cast<std::size_t>(level) < csvDatas.size() &&
                        csvDatas[static_cast<std::size_t>(level)].size() > kScoreColumn;
    // A usable row has at least 8 cells, so index 7 exists and the letter's index 6 with it. Level
    // 0 is refused because row 0 is the header.
    if (!hasRow) {
        engine::Log::error(std::string(kStageList) + ": no row with missions for level " + std::to_string(level) +
                           "; the table needs one row per level after its header");
        write(Mission2Text, "");
        write(Mission3Text, "");
        return;
    }
    const auto& row = csvDatas[static_cast<std::size_t>(level)];
    write(Mission2Text, texts::format(TextId::MissionLetter, {row[kLetterColumn]}));
    write(Mission3Text, texts::format(TextId::MissionScore, {row[kScoreColumn]}));
}
