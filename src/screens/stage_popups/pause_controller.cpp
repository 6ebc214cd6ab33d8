/*
 * Pauses the stage from awake on and ends the pause by two ways out: Close takes the popup away,
 * ReloadButton loads the scene again without closing it.
 */
#include "screens/stage_popups/pause_controller.h"

#include "ads/random_ad.h"
#include "screens/stage_popups/stage_reload.h"
#include "state/data_base.h"

void PauseController::awake() {
    DataBase::bGamePause = true;
    holdsGamePause = true;
}

void PauseController::Open() { AddBackground(); }

void PauseController::Close() {
    playCloseAnimation();
    RemoveBackground();
    startTask(RunPopupDestroy());
    releaseGamePause();
}

void PauseController::ReloadButton() {
    RandomAd::ShowInterstitial(engine());
    // Cleared before the reload: the new stage must not start paused.
    DataBase::bGamePause = false;
    reloadStage(engine());
}
