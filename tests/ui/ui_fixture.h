#pragma once
// Shared pieces of the UI tests: a quiet engine at a fixed step, a screen of
// the reference size (one pixel per canvas unit: canvas (0, 0) is pixel
// (540, 960)), a canvas and helpers to build rectangles and touch them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/system_screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"

namespace ui_test {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        engine::Log::setEcho(false);
        engine::Log::clear();
        engine::SystemScreen::setSize({1080, 1920});
        canvasObject = &engine.createObject("Canvas");
        canvas = &canvasObject->addComponent<engine::Canvas>();
    }
    ~UiTest() override { engine::SystemScreen::reset(); }

    // A rectangle under `parent` (the canvas when null), centre-anchored unless set later.
    RectTransform& rect(const std::string& name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = engine.createObject(name, parent ? parent : canvasObject);
        RectTransform& r = RectTransform::of(o);
        r.setSizeDelta(size);
        r.setAnchoredPosition(position);
        return r;
    }
    engine::Image& image(const std::string& name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
        return rect(name, position, size, parent).gameObject().addComponent<engine::Image>();
    }

    static Vec2 pixel(Vec2 canvasPoint) { return {540 + canvasPoint.x, 960 - canvasPoint.y}; }
    void press(Vec2 at) { engine.input().injectPress(pixel(at).x, pixel(at).y); }
    void move(Vec2 to) { engine.input().injectMove(pixel(to).x, pixel(to).y); }
    void release(Vec2 at) { engine.input().injectRelease(pixel(at).x, pixel(at).y); }
    void tap(Vec2 at) {
        engine.input().injectTap(pixel(at).x, pixel(at).y);
        engine.step();
    }
    engine::UiEvents& events() { return engine::UiEvents::of(engine); }

    engine::Engine engine{engine::EngineSettings{1.0 / 60.0, 7}};
    GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace ui_test
