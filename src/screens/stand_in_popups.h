#pragma once
// Stand-in behaviours of the stage's popups until the full screens replace
// them: they keep the hand-over rules the stage relies on and nothing more.
// They are one unit, replaced together with their templates
// (scenes/stand_in_popup_templates.*), which register the names the stage
// and its openers use ("WinPopup", "LosePopup", "Moves0Popup", "PausePopup",
// "TransPopup", "HowToPlayPopup").
//
//   StandInResultPopup  stage clear / failed: Reload (same level) and Next
//                       (the next level, wrapping after the last)
//   StandInMovesOffer   out of moves or time: the offer text; AdButton grants
//                       the reward at once (no ad network yet) and hides
//                       "YesButton"; a granted reward restores moves and time
//                       before the popup closes and clears bGamePause
//   StandInPausePopup   holds the stage (bGamePause) until Close or ReloadButton
//   StandInHowToPlay    holds the stage while it is open; Close clears it
//   StandInTranslation  shows the word of Word_item_id; its close is Close2
#include <string>

#include "screens/popup.h"

class StandInResultPopup : public Brisel::Popup {
public:
    void Reload();
    void Next();
};

class StandInMovesOffer : public Brisel::Popup {
public:
    static std::string offerText(bool japanese);
    void AdButton();

protected:
    void awake() override;
    void update() override;
};

class StandInPausePopup : public Brisel::Popup {
public:
    void ReloadButton();

protected:
    void awake() override;
};

class StandInHowToPlay : public Brisel::Popup {
protected:
    void awake() override;
};

class StandInTranslation : public Brisel::Popup {
protected:
    void awake() override;
};
