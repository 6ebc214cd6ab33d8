#pragma once
// PlayPopupOpener: on a level button. Pressing it stores the level to play in
// DataBase::playLevel and then opens the play popup as any opener does, so
// the popup's content is filled for that level.
#include <cstdint>

#include "popups/popup_opener.h"

class PlayPopupOpener : public Brisel::PopupOpener {
public:
    int32_t starsObtained = 0;  // kept for the scene data; nothing reads it
    int32_t level = 1;

    void OpenPopup() override;
};
