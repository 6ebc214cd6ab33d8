#pragma once
// PlayPopup: the root of the play popup template (a Popup with its dimmed
// background). SetAchievedStars colours its three star images lit or unlit.
#include <cstdint>

#include "engine/core/handle.h"
#include "engine/render/color.h"
#include "popups/popup.h"

namespace engine {
class Image;
}

class PlayPopup : public Brisel::Popup {
public:
    engine::Color enabledColor = engine::Color::white();
    engine::Color disabledColor{0.35f, 0.35f, 0.35f, 1};
    engine::Handle<engine::Image> leftStarImage;
    engine::Handle<engine::Image> middleStarImage;
    engine::Handle<engine::Image> rightStarImage;

    // 0 to 3 stars lit from the left; any other count changes nothing.
    void SetAchievedStars(int32_t starsObtained);
};
