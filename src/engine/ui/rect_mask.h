#pragma once
// Clips everything below this object to its rectangle, in drawing and in
// touches: give a scroll view's viewport one so rows scrolled out of sight
// neither show nor take taps. Clips nest (the common part counts).
#include "engine/core/component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
