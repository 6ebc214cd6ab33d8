#pragma once
// ColorSwapper: toggles the colour of its scene object's image between two
// colours. It starts as "swapped", so the first SwapColor shows the disabled
// colour, the next one the enabled colour again.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"

namespace Brisel {

class ColorSwapper : public engine::Component {
public:
    engine::Color enabledColor = engine::Color::white();
    engine::Color disabledColor = engine::Color::white();
    bool m_swapped = true;
    engine::Handle<engine::Image> m_image;  // of the same scene object, looked up on creation

    void SwapColor();

protected:
    void awake() override;
};

}  // namespace Brisel
