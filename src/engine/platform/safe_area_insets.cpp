/*
 * Scales the window's insets from points to drawable pixels, clips the remaining rectangle to the
 * picture and turns its y axis over.
 */
#include "engine/platform/safe_area_insets.h"

#include <algorithm>

namespace engine {

Rect safeAreaOfPicture(const SafeAreaInsets& insets, Vec2 windowSize, Vec2 drawableSize, const Rect& box) {
    const float sx = windowSize.x > 0 ? drawableSize.x / windowSize.x : 1;
    const float sy = windowSize.y > 0 ? drawableSize.y / windowSize.y : 1;
    // the safe rectangle in drawable pixels, clipped to the picture
    const float left = std::clamp(insets.left * sx, box.x, box.x + box.w);
    // With left as the lower bound, insets that overlap give a width of 0, not a negative one.
    const float right = std::clamp(drawableSize.x - insets.right * sx, left, box.x + box.w);
    const float top = std::clamp(insets.top * sy, box.y, box.y + box.h);
    const float bottom = std::clamp(drawableSize.y - insets.bottom * sy, top, box.y + box.h);
    // For a box at y 100 with height 800 and a bottom of 850, y becomes 100 + 800 - 850 = 50.
    return {left - box.x, box.y + box.h - bottom, right - left, bottom - top};
}

}  // namespace engine
