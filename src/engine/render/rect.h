#pragma once
// Rect lives with the other value types in engine/math.
#include "engine/math/rect.h"
