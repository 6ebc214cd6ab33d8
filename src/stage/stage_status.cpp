/*
 * Holds the counters of a running stage and pushes them to the status bar. Score, move and rescue
 * updates change their numbers and then call StatusUpdate, which rewrites the bar; StarCheck and
 * AdRewordUpdate write just the labels they affect. New stars go through lightStars, which fires
 * the icons that the last StatusUpdate looked up. A review goal above zero swaps the mission
 * display for a word count and turns star awards off.
 */
#include "stage/stage_status.h"

#include "engine/core/engine.h"
#include "stage/stage_view.h"
#include "state/texts.h"

StageStatus::StageStatus(int animsum, int anim1, int anim2, int anim3, int hand, int letter, int starscore,
                         int tflg, int _time, engine::Engine* scene)
    : AnimalSum(animsum),
      Animal1(anim1),
      Animal2(anim2),
      Animal3(anim3),
      Hand(hand),
      StarLetter(letter),
      StarScore(starscore),
      timeflg(tflg == 1),
      time(_time),
      currentTime(static_cast<float>(_time)),
      scene_(scene) {
    // Runs last because it reads the counters set above and fetches the star icons. The three
    // AnimalTypeOK slots keep their default here and are assigned from outside before AnimalUpdate
    // can match kinds.
    StatusUpdate();
}

namespace {

// "/" + n, written by appending: g++ 12 misreads the operator+ form under -Werror=restrict.
std::string outOf(int n) {
    std::string text = "/";
    text += std::to_string(n);
    return text;
}

}  // namespace

std::string StageStatus::metMarkup(const std::string& text) { return "<color='#FFFF99'>" + text + "</color>"; }

// Dark green on the bar's white pills, with a tick, so a met goal reads at a glance.
std::string StageStatus::goalMetMarkup(const std::string& text) { return goalMetColour("\xE2\x9C\x93" + text); }

std::string StageStatus::goalMetColour(const std::string& text) { return "<color='#1F7A34'>" + text + "</color>"; }

void StageStatus::setLabel(std::string_view name, const std::string& text) const {
    if (scene_) stage_view::setLabel(*scene_, name, text);
}

void StageStatus::StatusUpdate() {
    // Wells first: a hidden well's labels are not written.
    if (scene_) stage_view::layoutAnimalWells(*scene_, {Animal1, Animal2, Animal3});
    setLabel("TextAnimal1", outOf(Animal1));
    setLabel("TextAnimal1OK", std::to_string(Animal1OK));
    setLabel("TextAnimal2", outOf(Animal2));
    setLabel("TextAnimal2OK", std::to_string(Animal2OK));
    setLabel("TextAnimal3", outOf(Animal3));
    setLabel("TextAnimal3OK", std::to_string(Animal3OK));
    if (review()) {
        showReviewGoal();
    } else {
        const std::string letter = std::to_string(StarLetter);
        // The met flag picks the markup again on each refresh, so a later update does not wipe the
        // tick.
        setLabel("Letter Amount", b_letter ? goalMetMarkup(letter) : letter);
        setLabel("Score Star", outOf(StarScore));
    }
    setLabel("CatText", texts::format(TextId::AnimalsLeft, {std::to_string(AnimalSum)}));
    setLabel("Text Moves Amount", std::to_string(Hand));
    const std::string score = std::to_string(Score);
    setLabel("Score Amount", b_score ? goalMetMarkup(score) : score);
    if (!scene_) return;
    StarObjStar[0] = scene_->find("Star 1", true);
    StarObjStar[1] = scene_->find("Star 2", true);
    StarObjStar[2] = scene_->find("Star 3", true);
}

void StageStatus::ScoreUpdate(int point) {
    Score += point;
    StatusUpdate();
}

void StageStatus::HandUpdate() {
    Hand -= 1;
    StatusUpdate();
}

void StageStatus::AnimalUpdate(AnimalType type) {
    if (type == AnimalTypeOK1)
        Animal1OK += 1;
    else if (type == AnimalTypeOK2)
        Animal2OK += 1;
    else if (type == AnimalTypeOK3)
        Animal3OK += 1;
    // Falls even when no slot matches the kind, so the total does not depend on the slots.
    AnimalSum -= 1;
    StatusUpdate();
}

// Each mission pays once, guarded by its flag, and one call can pay both: with goals of 5 letters
// and 1000 points, a 6-letter word at a Score of 1200 adds two stars. Score is read as it stands,
// so the word's points have to be added before this call.
bool StageStatus::StarCheck(std::string_view str) {
    if (review()) return false;
    bool awarded = false;
    if (!b_letter && static_cast<int>(str.size()) >= StarLetter) {
        b_letter = true;
        star += 1;
        setLabel("Letter Amount", goalMetMarkup(std::to_string(StarLetter)));
        awarded = true;
    }
    if (!b_score && Score >= StarScore) {
        b_score = true;
        star += 1;
        setLabel("Score Amount", goalMetMarkup(std::to_string(Score)));
        awarded = true;
    }
    if (!awarded) return false;
    lightStars();
    return true;
}

// Unlike the two missions this has no flag, so each call adds a star.
void StageStatus::StarClearAdd() {
    if (review()) return;
    star += 1;
    lightStars();
}

void StageStatus::lightStars() {
    // Lights the icons from the first up to the star count, skipping those already lit: going from
    // 1 star to 3 fires the second and third. The bound of 3 keeps the index inside the arrays.
    for (int i = 0; i < star && i < 3; ++i) {
        if (bstar[static_cast<size_t>(i)]) continue;
        // Set before the icon is looked at, so a missing icon is not tried again.
        bstar[static_cast<size_t>(i)] = true;
        if (auto* icon = StarObjStar[static_cast<size_t>(i)].get()) stage_view::fireTrigger(*icon, "StarTrigger");
    }
}

void StageStatus::AdRewordUpdate() {
    // Raises the moves to ten but never lowers them: 4 becomes 10, 15 stays.
    if (Hand < 10) Hand = 10;
    currentTime = static_cast<float>(time);
    setLabel("Text Moves Amount", std::to_string(Hand));
    // Points from words are dropped; with 2, 1 and 0 animals rescued the score becomes 900.
    Score = 300 * (Animal1OK + Animal2OK + Animal3OK);
    setLabel("Score Amount", std::to_string(Score));
}

void StageStatus::ReviewGoal(int words) {
    ReviewWords = words;
    ReviewFound = 0;
    StatusUpdate();
}

void StageStatus::ReviewWordFound() {
    // Capped at the goal, so further finds leave the label at "4/4" rather than "5/4".
    if (ReviewFound < ReviewWords) ReviewFound += 1;
    StatusUpdate();
}

// The letter pill counts the words found; the score has no target and no star is to be won.
void StageStatus::showReviewGoal() {
    const std::string found = std::to_string(ReviewFound) + outOf(ReviewWords);
    setLabel("LetterCaption", texts::get(TextId::ReviewWordsCaption));
    // the colour alone: beside its caption the pill has no room for a tick before "4/4"
    setLabel("Letter Amount", ReviewFound >= ReviewWords ? goalMetColour(found) : found);
    setLabel("Score Star", "");
    if (!scene_) return;
    for (const char* name : {"StarSlot 1", "StarSlot 2", "StarSlot 3", "Star 1", "Star 2", "Star 3"})
        if (auto* icon = scene_->find(name, true)) icon->setActive(false);
}
