// The page's safe-area insets: a hidden element padded by CSS's
// env(safe-area-inset-*) (web_shell.html) tells them, in CSS pixels.
#include <emscripten.h>


#include "engine/platform/safe_area_insets.h"

EM_JS(double, pellume_safe_inset, (int side), {
    var probe = document.getElementById('safe-area');
    if (!probe) return 0;
    var style = getComputedStyle(probe);
    var value = [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft][side];
    return parseFloat(value) || 0;
});

namespace engine {

SafeAreaInsets windowSafeAreaInsets() {
    return {static_cast<float>(pellume_safe_inset(0)), static_cast<float>(pellume_safe_inset(1)),
            static_cast<float>(pellume_safe_inset(2)), static_cast<float>(pellume_safe_inset(3))};
}

}  // namespace engine
