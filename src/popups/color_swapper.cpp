/*
 * Flips the flag on each SwapColor and shows the colour it selects; without an image only the flag
 * changes.
 */
#include "popups/color_swapper.h"

#include "engine/core/game_object.h"

namespace Brisel {

void ColorSwapper::awake() { m_image = getComponent<engine::Image>(); }

void ColorSwapper::SwapColor() {
    m_swapped = !m_swapped;
    if (engine::Image* image = m_image.get()) image->setColor(m_swapped ? enabledColor : disabledColor);
}

}  // namespace Brisel
