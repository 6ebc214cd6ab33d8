/*
 * Forwards each screen query and resolution request straight to SystemScreen and keeps no copy of
 * its own.
 */
#include "engine/ui/screen_metrics.h"

#include "engine/platform/system_screen.h"

namespace engine {

namespace {

class SystemScreenMetrics : public ScreenMetrics {
public:
    int width() const override { return SystemScreen::width(); }
    int height() const override { return SystemScreen::height(); }
    Rect safeArea() const override { return SystemScreen::safeArea(); }
    void setResolution(int width, int height, bool fullScreen) override {
        SystemScreen::setResolution(width, height, fullScreen);
    }
};

}  // namespace

ScreenMetrics& ScreenMetrics::system() {
    // Built on the first call and shared by later callers, which is harmless as it holds no state.
    static SystemScreenMetrics metrics;
    return metrics;
}

}  // namespace engine
