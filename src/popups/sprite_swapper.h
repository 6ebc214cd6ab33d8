#pragma once
// SpriteSwapper: toggles the image of its scene object between two sprites.
// It starts as "swapped", so the first SwapSprite shows the disabled sprite
// (a switch shown off), the next one the enabled sprite again.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Brisel {

class SpriteSwapper : public engine::Component {
public:
    engine::Sprite enabledSprite;
    engine::Sprite disabledSprite;
    bool m_swapped = true;
    engine::Handle<engine::Image> m_image;  // of the same scene object, looked up on creation

    void SwapSprite();

protected:
    void awake() override;
};

}  // namespace Brisel
