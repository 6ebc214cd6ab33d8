#pragma once
// Vec2 lives with the other value types in engine/math.
#include "engine/math/vec2.h"
