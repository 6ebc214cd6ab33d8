#pragma once
// Stand-in behaviours of the stage's how-to-play and translation popups
// until their full screens replace them (scenes/stand_in_popup_templates.*
// registers "HowToPlayPopup" and "TransPopup" for them).
//
//   StandInHowToPlay    holds the stage while it is open; Close clears it
//   StandInTranslation  shows the word of Word_item_id; its close is Close2
#include "screens/popup.h"

class StandInHowToPlay : public Brisel::Popup {
protected:
    void awake() override;
};

class StandInTranslation : public Brisel::Popup {
protected:
    void awake() override;
};
