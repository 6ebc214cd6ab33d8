/*
 * Fills the popup's labels and stars once in awake, from a copy of the stage's status and from
 * DataBase. Only the save note needs later frames: update repeats showSaveNote until the save has
 * settled. Handles that give nothing are skipped, so a template may leave labels out.
 */
#include "screens/win_pop_controller.h"

#include <algorithm>

#include "ads/random_ad.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "screens/save_failed_notice.h"
#include "stage/puzzle_main.h"
#include "state/data_base.h"
#include "state/save_data_base.h"
#include "state/texts.h"

namespace {

void write(engine::Handle<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->setText(text);
}

void show(engine::ObjectHandle& star, bool on) {
    if (auto* s = star.get()) s->setActive(on);
}

}  // namespace

std::string WinPopController::missionLine(bool met, const std::string& text) {
    return met ? StageStatus::metMarkup(text) : text;
}

void WinPopController::awake() {
    RandomAd::ShowInterstitial(engine());

    // StatusData stays empty when no stage or no status is found; the mission lines, stars and
    // score are then left alone, while the level, best score and word counts are still written.
    if (auto* stage = PuzzleMain::find(engine()); stage && stage->StatusData) StatusData.emplace(*stage->StatusData);
    if (StatusData) {
        const StageStatus& s = *StatusData;
        write(Mission1Text, missionLine(true, texts::get(TextId::MissionClear)));
        write(Mission2Text, missionLine(s.b_letter, texts::format(TextId::MissionLetter, {std::to_string(s.StarLetter)})));
        write(Mission3Text, missionLine(s.b_score, texts::format(TextId::MissionScore, {std::to_string(s.StarScore)})));
        showStars(s.star);
    } else {
        engine::Log::warning("WinPopController: no stage on \"GameRoot\"; the missions, stars and score stay as laid out");
    }

    write(LevelText, texts::format(TextId::StageLevel, {std::to_string(DataBase::playLevel)}));
    if (StatusData) write(YourScoreText, std::to_string(StatusData->Score));
    write(BestScoreText, std::to_string(levelBest()));
    write(WordMadeText, std::to_string(DataBase::WordIDAddList.size()));
    write(WordNowText, std::to_string(DataBase::newword_count));
    write(WordRecordText, std::to_string(DataBase::RecordWord));

    showSaveNote();
}

// The clear is written off the frame: the note waits for the writer's report.
void WinPopController::update() {
    if (!saveNoteShown_) showSaveNote();
}

void WinPopController::showSaveNote() {
    engine::Text* note = SaveFailedText.get();
    if (!note) {
        // Counts as shown when the template has no such label, which stops update from asking
        // again.
        saveNoteShown_ = true;
        return;
    }
    const bool failed = SaveDataBase::saveFailed();
    if (failed) note->setText(std::string(saveFailedNotice(DataBase::LangJapanese)));
    note->gameObject().setActive(failed);
    // While the write is still pending this is false and the note stays hidden unless a failure is
    // already known; the next frame asks again.
    saveNoteShown_ = SaveDataBase::saveSettled();
}

// BestScore holds this clear's score alone (every stage start zeroes it); the
// level's best is the stored best of all its clears, this one included.
int WinPopController::levelBest() {
    // loadLevel reuses BestScore for the stored value, so this clear's score must be set aside
    // first. A clear of 500 against a stored 800 gives 800, and against a stored 300 gives 500.
    const int thisClear = DataBase::BestScore;
    SaveDataBase::loadLevel(DataBase::playLevel);
    DataBase::BestScore = std::max(DataBase::BestScore, thisClear);
    return DataBase::BestScore;
}

// Any count but 1 to 3 leaves the stars as the template has them.
void WinPopController::showStars(int star) {
    if (star < 1 || star > 3) return;
    show(Star1, true);
    // Both later stars are set either way, so a count of 1 also hides any that the template shows.
    show(Star2, star >= 2);
    show(Star3, star >= 3);
}
