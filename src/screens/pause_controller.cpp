#include "screens/pause_controller.h"

#include "ads/random_ad.h"
#include "screens/stage_reload.h"
#include "state/data_base.h"

void PauseController::awake() { DataBase::bGamePause = true; }

void PauseController::Open() { AddBackground(); }

void PauseController::Close() {
    playCloseAnimation();
    RemoveBackground();
    startTask(RunPopupDestroy());
    DataBase::bGamePause = false;
}

void PauseController::ReloadButton() {
    RandomAd::ShowInterstitial(engine());
    // Cleared before the reload: the new stage must not start paused.
    DataBase::bGamePause = false;
    reloadStage(engine());
}
