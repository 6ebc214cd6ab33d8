#pragma once
// WinPopController: fills the stage-clear popup when it is created, after
// the stage has saved its result (so the word counts include this stage):
// an ad break first, then the three missions, each with its own star (a met
// one lit and its line dark green with a tick, the first always met), the
// stars earned, which pop in one by one with a chime, the level, this score and the
// level's best of all its clears, the word counts and the words themselves; and, when the clear
// could not be written to disk, a line that says so. It sits beside the popup's WinLosePopup.
#include <array>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "stage/stage_status.h"

namespace engine {
class Text;
}

class WinPopController : public engine::Component {
public:
    engine::ObjectHandle Star1, Star2, Star3;  // shown or hidden by the stars earned
    std::array<engine::ObjectHandle, 3> MissionStars{};  // lit beside each met mission
    engine::Handle<engine::Text> LevelText;
    engine::Handle<engine::Text> YourScoreText;
    engine::Handle<engine::Text> BestScoreText;
    engine::Handle<engine::Text> Mission1Text, Mission2Text, Mission3Text;
    engine::Handle<engine::Text> WordMadeText;    // words made in this stage
    engine::Handle<engine::Text> WordNowText;     // of them, new to the word book
    engine::Handle<engine::Text> WordRecordText;  // words in the word book in all
    engine::Handle<engine::Text> SaveFailedText;  // shown only when the clear could not be saved
    engine::Handle<engine::Text> WordsText;       // the stage's words with their first meaning, in one line
    // The stage's counters as they were when the popup was created.
    std::optional<StageStatus> StatusData;

    // The earned stars pop in one after another from this many seconds on, this far apart.
    static constexpr float kFirstStar = 0.45f, kStarGap = 0.35f;

    // A mission line: in the met colour, or in the label's own.
    static std::string missionLine(bool met, const std::string& text);

protected:
    void awake() override;
    void update() override;

private:
    void showSaveNote();
    bool saveNoteShown_ = false;
    void showStars(int star);
    void showMissionStars(const std::array<bool, 3>& met);
    engine::Task popStars(int star);
    static int levelBest();
};
