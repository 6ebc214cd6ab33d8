#pragma once
// PauseController: the pause popup. It holds the stage (bGamePause: no taps
// reach the board and a loss waits; the time limit still runs) from its
// creation until Close or ReloadButton.
#include "popups/popup.h"

class PauseController : public Brisel::Popup {
public:
    // Lays the dimmed background.
    void Open() override;
    // Shrinks and goes; the stage runs again.
    void Close() override;
    // Retry: a possible ad break, then the stage again (the popup goes with the scene).
    void ReloadButton();

protected:
    void awake() override;
};
