#pragma once
// Moves0Popup: the out-of-moves offer, made once per stage attempt while the
// stage is paused. Accepting starts the rewarded video of "AdMob" (or, with
// no video loaded or ads off, grants the reward at once) and hides
// "YesButton" so the offer cannot be taken twice. The reward arrives as the
// global AdRewordOK, polled every frame: moves and time are restored on the
// stage before the popup closes and clears bGamePause, so the stage loop
// never sees itself out of moves and unpaused in between. Declining closes
// the popup; the stage then fails in its next frame.
#include <string>

#include "engine/core/handle.h"
#include "popups/popup.h"
#include "stage/stage_status.h"

namespace engine {
class Text;
}

class Moves0Popup : public Brisel::Popup {
public:
    engine::Handle<engine::Text> RecommendText;  // the offer
    engine::Handle<engine::Text> RewardText;     // what the reward does on this stage

    // The offer's two lines in the player's language, joined by "\r\n".
    static std::string offerText(bool japanese);
    // The moves back to 10, the time back to its limit on a timed stage, the
    // score back to the rescue points: what the reward does to this stage.
    static std::string rewardText(const StageStatus& status, bool japanese);

    void AdButton();
    void Close() override;

protected:
    void awake() override;
    void update() override;
};
