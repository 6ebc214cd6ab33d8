#include "screens/stage_popups/moves0_popup.h"

#include "ads/ad_reward.h"
#include "ads/random_ad.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "stage/puzzle_main.h"
#include "state/data_base.h"
#include "state/texts.h"
#include "state/well_known_names.h"

std::string Moves0Popup::offerText(bool japanese) {
    return texts::get(TextId::OfferQuestion, japanese);
}

std::string Moves0Popup::rewardText(const StageStatus& s, bool japanese) {
    const std::string rescue = std::to_string(300 * (s.Animal1OK + s.Animal2OK + s.Animal3OK));
    if (s.timeflg) return texts::format(TextId::OfferMovesAndTime, japanese, {rescue, std::to_string(s.time - 1)});  // as the start window announced it
    return texts::format(TextId::OfferMoves, japanese, {rescue});
}

void Moves0Popup::awake() {
    holdsGamePause = true;  // the stage set bGamePause as it opened the offer
    if (auto* text = RecommendText.get()) text->setText(offerText(DataBase::LangJapanese));
    // What taking the video does on this stage: the moves, the time when it has a limit, the score.
    if (auto* reward = RewardText.get())
        if (auto* stage = PuzzleMain::find(engine()); stage && stage->StatusData)
            reward->setText(rewardText(*stage->StatusData, DataBase::LangJapanese));
}

void Moves0Popup::AdButton() {
    engine::GameObject* adObject = engine().find(names::kAdMob, true);
    if (AdReward* reward = adObject ? adObject->getComponent<AdReward>() : nullptr) {
        reward->UserOptToWatchAd();
    } else {
        // Without the placement no reward could ever arrive; grant it as when no video is loaded.
        engine::Log::warning("Moves0Popup: no \"AdMob\" object with a rewarded placement; the reward comes at once");
        DataBase::AdRewordOK = true;
    }
    engine::GameObject* yes = gameObject().findChild("YesButton");
    if (!yes) yes = engine().find("YesButton");
    if (yes) yes->setActive(false);
}

void Moves0Popup::update() {
    if (!DataBase::AdRewordOK) return;
    DataBase::AdRewordOK = false;
    if (auto* stage = PuzzleMain::find(engine()); stage && stage->StatusData) stage->StatusData->AdRewordUpdate();
    Close();
}

void Moves0Popup::Close() {
    playCloseAnimation();
    releaseGamePause();
    RemoveBackground();
    startTask(RunPopupDestroy());
}
