#include "engine/platform/safe_area_insets.h"

namespace engine {

// A desktop window is all safe.
SafeAreaInsets windowSafeAreaInsets() { return {}; }

}  // namespace engine
