#include "screens/level_select/play_popup_opener.h"

#include "state/data_base.h"

void PlayPopupOpener::OpenPopup() {
    DataBase::playLevel = level;  // before the copy: its content reads playLevel on creation
    Brisel::PopupOpener::OpenPopup();
}
