#pragma once
// StageStatus: the counters of the running stage (animals to rescue and
// rescued per mission slot, moves, score, the two missions and the stars,
// the time limit) and the status bar that shows them. The stage controller
// owns exactly one for the life of the stage.
//
// A review stage has neither mission nor stars: its goal is the due words to
// find, and the letter mission's place shows them found of due ("単語 1/3").
#include <array>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "stage/animal_type.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class StageStatus {
public:
    int AnimalSum = 0;  // still to rescue; the stage is won at 0
    int Animal1OK = 0;
    int Animal1 = 0;
    int Animal2OK = 0;
    int Animal2 = 0;
    int Animal3OK = 0;
    int Animal3 = 0;
    int Hand = 0;  // moves left
    int Score = 0;
    int star = 0;  // 0-3
    std::array<bool, 3> bstar{};  // star icons already lit
    int StarLetter = 0;           // letter mission: one word of at least this many letters
    bool b_letter = false;
    int StarScore = 0;  // score mission
    bool b_score = false;
    bool timeflg = false;
    int time = 0;  // the time limit, seconds
    float currentTime = 0;
    AnimalType AnimalTypeOK1{};
    AnimalType AnimalTypeOK2{};
    AnimalType AnimalTypeOK3{};
    std::array<engine::Handle<engine::GameObject>, 3> StarObjStar{};
    int ReviewWords = 0;  // the words a review asks for; 0 on an ordinary stage
    int ReviewFound = 0;

    // Ends with a status bar refresh in `scene` (none when null: counters only).
    StageStatus(int animsum, int anim1, int anim2, int anim3, int hand, int letter, int starscore, int tflg,
                int _time, engine::Engine* scene = nullptr);

    // Writes every status label, then takes the three star icons.
    void StatusUpdate();
    void ScoreUpdate(int point);
    void HandUpdate();
    // A rescued animal has faded out: the first slot of its kind counts it.
    void AnimalUpdate(AnimalType type);
    // Awards the missions met now (letter: str's length); true when a star came.
    bool StarCheck(std::string_view str);
    void StarClearAdd();
    // The rewarded video: at least 10 moves, the full time, the score from rescues alone.
    void AdRewordUpdate();
    // Makes this a review of `words` due words (none found yet), then refreshes the bar.
    void ReviewGoal(int words);
    void ReviewWordFound();
    bool review() const { return ReviewWords > 0; }

    // "<color='#FFFF99'>" + text + "</color>": a met mission.
    static std::string metMarkup(const std::string& text);
    // The status bar's met goal: dark green with a tick before it.
    static std::string goalMetMarkup(const std::string& text);
    // The same colour without the tick.
    static std::string goalMetColour(const std::string& text);

private:
    void lightStars();
    void showReviewGoal();
    void setLabel(std::string_view name, const std::string& text) const;

    engine::Engine* scene_ = nullptr;
};
