/*
 * Colours the star images from the left: with 2 stars, left and middle take enabledColor and right
 * takes disabledColor.
 */
#include "screens/level_select/play_popup.h"

#include "engine/ui/image.h"

void PlayPopup::SetAchievedStars(int32_t starsObtained) {
    if (starsObtained < 0 || starsObtained > 3) return;
    engine::Handle<engine::Image>* stars[] = {&leftStarImage, &middleStarImage, &rightStarImage};
    for (int32_t i = 0; i < 3; ++i)
        if (auto* image = stars[i]->get()) image->setColor(i < starsObtained ? enabledColor : disabledColor);
}
