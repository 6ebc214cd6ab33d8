#pragma once
// What screen fitting reads and asks of the screen, as an interface so tests
// can stand in a phone (whose size follows a resolution change). system()
// forwards to SystemScreen, which the runners keep up to date.
#include "engine/core/vec2.h"
#include "engine/render/rect.h"

namespace engine {

class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Pixels, origin bottom-left.
    virtual Rect safeArea() const = 0;
    virtual void setResolution(int width, int height, bool fullScreen) = 0;

    static ScreenMetrics& system();
};

}  // namespace engine
