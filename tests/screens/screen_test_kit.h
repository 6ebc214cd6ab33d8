#pragma once
// Small pieces the screen tests share (the scene smoke tests use them too):
// an empty folder for the running test and a player's tap on a named object.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/test_folder.h"

namespace screen_test {

// A folder of the running test's own, emptied of whatever it held.
inline std::filesystem::path freshTestFolder(const char* area) {
    auto folder = test_support::ownFolder(area);
    std::filesystem::remove_all(folder);
    return folder;
}

// A finger on the centre of the named object's rectangle: press in one frame, release in the next.
inline void tapCentre(engine::Engine& e, const char* name) {
    engine::GameObject* o = e.find(name);
    ASSERT_NE(o, nullptr) << name;
    auto& rect = *o->getComponent<engine::RectTransform>();
    const auto corners = rect.worldCorners();
    const engine::Vec2 pixel = rect.rootCanvas()->canvasToScreen((corners[0] + corners[2]) * 0.5f);
    e.input().injectPress(pixel.x, pixel.y);
    e.step();
    e.input().injectRelease(pixel.x, pixel.y);
    e.step();
}

}  // namespace screen_test
