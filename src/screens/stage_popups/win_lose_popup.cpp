/*
 * Both buttons end in reloadStage and Close; Next first moves playLevel on, going from MAXSTAGE
 * back to 1.
 */
#include "screens/stage_popups/win_lose_popup.h"

#include "ads/random_ad.h"
#include "screens/stage_popups/stage_reload.h"
#include "state/data_base.h"

void WinLosePopup::Reload() {
    RandomAd::ShowInterstitial(engine());
    reloadStage(engine());
    Close();
}

void WinLosePopup::Next() {
    DataBase::playLevel += 1;
    if (DataBase::playLevel > DataBase::MAXSTAGE) DataBase::playLevel = 1;
    reloadStage(engine());
    Close();
}
