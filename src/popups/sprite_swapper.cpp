/*
 * Flips the flag on each SwapSprite and shows the sprite it selects; without an image only the
 * flag changes.
 */
#include "popups/sprite_swapper.h"

#include "engine/core/game_object.h"

namespace Brisel {

void SpriteSwapper::awake() { m_image = getComponent<engine::Image>(); }

void SpriteSwapper::SwapSprite() {
    m_swapped = !m_swapped;
    if (engine::Image* image = m_image.get()) image->setSprite(m_swapped ? enabledSprite : disabledSprite);
}

}  // namespace Brisel
