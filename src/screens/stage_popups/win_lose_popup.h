#pragma once
// WinLosePopup: the stage-clear and stage-failed popups. Both reload the
// game scene directly (no faded transition): Reload plays the same level
// again after a possible ad break, Next plays the following level (after the
// last, the first) without one.
#include "popups/popup.h"

class WinLosePopup : public Brisel::Popup {
public:
    void Reload();
    void Next();
};
