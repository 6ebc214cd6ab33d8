/*
 * Offers a video in exchange for more moves or time. The button asks the ad placement for a video,
 * and update polls DataBase::AdRewordOK, the flag that says the reward is due. Once it is up, the
 * stage's status data is told and the popup closes.
 */
#include "screens/moves0_popup.h"

#include "ads/ad_reward.h"
#include "ads/random_ad.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "stage/puzzle_main.h"
#include "state/data_base.h"

std::string Moves0Popup::offerText(bool japanese) {
    return japanese ? "動画を視聴して、残り回数や\r\n時間を回復しますか？"
                    : "Do you watch videos and\r\nrecover time with Moves?";
}

void Moves0Popup::awake() {
    holdsGamePause = true;  // the stage set bGamePause as it opened the offer
    if (auto* text = RecommendText.get()) text->setText(offerText(DataBase::LangJapanese));
}

void Moves0Popup::AdButton() {
    engine::GameObject* adObject = engine().find(RandomAd::kAdObjectName, true);
    if (AdReward* reward = adObject ? adObject->getComponent<AdReward>() : nullptr) {
        reward->UserOptToWatchAd();
    } else {
        // Without the placement no reward could ever arrive; grant it as when no video is loaded.
        engine::Log::warning("Moves0Popup: no \"AdMob\" object with a rewarded placement; the reward comes at once");
        // The next update picks this up and takes the same path as after a watched video.
        DataBase::AdRewordOK = true;
    }
    // Hidden after the first press so the offer cannot be taken twice; the popup's own child is
    // preferred over a scene-wide search.
    engine::GameObject* yes = gameObject().findChild("YesButton");
    if (!yes) yes = engine().find("YesButton");
    if (yes) yes->setActive(false);
}

void Moves0Popup::update() {
    if (!DataBase::AdRewordOK) return;
    // Lowered before the reward is passed on, so one reward is not paid again on the next frame.
    DataBase::AdRewordOK = false;
    if (engine::GameObject* root = engine().find("GameRoot", true))
        if (auto* stage = root->getComponent<PuzzleMain>(); stage && stage->StatusData)
            stage->StatusData->AdRewordUpdate();
    Close();
}

void Moves0Popup::Close() {
    playCloseAnimation();
    releaseGamePause();
    RemoveBackground();
    startTask(RunPopupDestroy());
}
