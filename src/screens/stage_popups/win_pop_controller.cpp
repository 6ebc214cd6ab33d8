/*
 * Copies the running stage's counters into StatusData and writes them, with the word counts of
 * DataBase, into the popup's labels and stars. awake does the whole fill once. After it two things
 * go on: the popStars task scales the earned stars over the following frames, and update asks for
 * the save result until it is settled. A label or star whose handle gives nothing is skipped.
 */
#include "screens/stage_popups/win_pop_controller.h"

#include <algorithm>

#include "ads/random_ad.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/stage_popups/save_failed_notice.h"
#include "screens/stage_popups/stage_words.h"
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
    return met ? StageStatus::goalMetMarkup(text) : text;
}

void WinPopController::awake() {
    RandomAd::ShowInterstitial(engine());

    // The status is copied, so what the stage does to its own object afterwards no longer changes
    // the popup.
    if (auto* stage = PuzzleMain::find(engine()); stage && stage->StatusData) StatusData.emplace(*stage->StatusData);
    if (StatusData) {
        const StageStatus& s = *StatusData;
        write(Mission1Text, missionLine(true, texts::get(TextId::MissionClear)));
        write(Mission2Text, missionLine(s.b_letter, texts::format(TextId::MissionLetter, {std::to_string(s.StarLetter)})));
        write(Mission3Text, missionLine(s.b_score, texts::format(TextId::MissionScore, {std::to_string(s.StarScore)})));
        showStars(s.star);
        showMissionStars({true, s.b_letter, s.b_score});
        // The score reads green once its mission is met, red while it is still short.
        if (auto* score = YourScoreText.get(); score && s.b_score)
            score->setColor(engine::Color::bytes(0x1F, 0x7A, 0x34));
        startTask(popStars(s.star));
    } else {
        engine::Log::warning("WinPopController: no stage on \"GameRoot\"; the missions, stars and score stay as laid out");
    }

    write(LevelText, texts::format(TextId::StageLevel, {std::to_string(DataBase::playLevel)}));
    if (StatusData) write(YourScoreText, std::to_string(StatusData->Score));
    write(BestScoreText, std::to_string(levelBest()));
    write(WordMadeText, std::to_string(DataBase::WordIDAddList.size()));
    write(WordNowText, std::to_string(DataBase::newword_count));
    write(WordRecordText, std::to_string(DataBase::RecordWord));
    write(WordsText, stage_words::lines(3, "   "));

    showSaveNote();
}

// The clear is written off the frame: the note waits for the writer's report.
void WinPopController::update() {
    if (!saveNoteShown_) showSaveNote();
}

void WinPopController::showSaveNote() {
    engine::Text* note = SaveFailedText.get();
    if (!note) {
        // Without a label there is nothing to wait for, so this ends the polling in update.
        saveNoteShown_ = true;
        return;
    }
    const bool failed = SaveDataBase::saveFailed();
    if (failed) note->setText(std::string(saveFailedNotice(DataBase::LangJapanese)));
    note->gameObject().setActive(failed);
    if (auto* words = WordsText.get()) words->gameObject().setActive(!failed);  // the note takes their place
    // Stays false while the save is pending, so update comes back each frame and a failure
    // reported late still swaps the words for the note.
    saveNoteShown_ = SaveDataBase::saveSettled();
}

// BestScore holds this clear's score alone (every stage start zeroes it); the
// level's best is the stored best of all its clears, this one included.
int WinPopController::levelBest() {
    // Taken before loadLevel, which brings the stored best into the same field. With 900 now and
    // 1200 stored the result is 1200; with 700 stored it is 900, even if this clear has not been
    // written yet.
    const int thisClear = DataBase::BestScore;
    SaveDataBase::loadLevel(DataBase::playLevel);
    DataBase::BestScore = std::max(DataBase::BestScore, thisClear);
    return DataBase::BestScore;
}

void WinPopController::showMissionStars(const std::array<bool, 3>& met) {
    // met and MissionStars both have three entries in the same order (clear, letters, score), so
    // one index serves both.
    for (size_t i = 0; i < met.size(); ++i)
        if (auto* star = MissionStars[i].get())
            if (auto* image = star->getComponent<engine::Image>())
                image->setSprite(engine::Sprites::get(met[i] ? "UI/star_on" : "UI/star_outline"));
}

// The stars stay shown as earned (the result reads at once); their size pops them in one by one.
engine::Task WinPopController::popStars(int star) {
    std::array<engine::ObjectHandle*, 3> stars{&Star1, &Star2, &Star3};
    // Keeps the index inside the array of three. With 0 no star is touched and the loop below just
    // runs out its 0.75 seconds.
    const int count = std::clamp(star, 0, 3);
    // Scaled to nothing before the first wait, or the stars would flash at full size before their
    // pop.
    for (int i = 0; i < count; ++i)
        if (auto* s = stars[static_cast<size_t>(i)]->get()) s->transform().setLocalScale({0, 0, 1});
    float t = 0;
    int chimed = 0;
    // For three stars the limit is 0.45 + 3 * 0.35 + 0.3 = 1.8 seconds, while the last star starts
    // at 1.15 and settles at 1.45. The final pass is therefore past the end of each pop and leaves
    // the scale at exactly 1.
    while (chimed < count || t < kFirstStar + kStarGap * static_cast<float>(count) + 0.3f) {
        co_await engine::endOfFrame();
        t += engine().time().deltaTime();
        for (int i = 0; i < count; ++i) {
            const float since = t - kFirstStar - kStarGap * static_cast<float>(i);
            // Each star chimes once and in order. After a long frame several can chime in one
            // pass, because chimed moves on before the next star is checked.
            if (since >= 0 && chimed == i) {
                ++chimed;
                if (auto* voice = getComponent<engine::AudioSource>())
                    if (auto clip = engine::AudioClips::get("SOUND/SE/Harp")) voice->playOneShot(clip);
            }
            // Grows to 1.35 in 0.15 seconds, then settles back to 1 by 0.3: at 0.075 the scale is
            // 0.675, at 0.225 it is 1.175.
            const float k = since <= 0      ? 0
                            : since < 0.15f ? 1.35f * since / 0.15f
                            : since < 0.3f  ? 1.35f - 0.35f * (since - 0.15f) / 0.15f
                                            : 1;
            if (auto* s = stars[static_cast<size_t>(i)]->get()) s->transform().setLocalScale({k, k, 1});
        }
    }
}

// Any count but 1 to 3 leaves the stars as the template has them.
void WinPopController::showStars(int star) {
    if (star < 1 || star > 3) return;
    show(Star1, true);
    // Stars fill from the first: 2 shows Star1 and Star2 and hides Star3.
    show(Star2, star >= 2);
    show(Star3, star >= 3);
}
