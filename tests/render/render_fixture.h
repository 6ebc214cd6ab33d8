/*
 * Gives render tests an engine of their own, a camera in it and a helper that adds plain boxes to
 * the scene. SetUp fills the camera pointers before each test, so they are null until then, and
 * they point at objects made by the engine. The screen settings are shared state, so they are
 * reset both before and after a test.
 */
#pragma once
// A quiet engine with a 540 x 960 screen and a main camera at the origin.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/system_screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clear();
        engine::SystemScreen::reset();
        cameraObject = &e.createObject("Main Camera");
        cameraObject->setTag("MainCamera");
        camera = &cameraObject->addComponent<engine::Camera>();
    }
    void TearDown() override { engine::SystemScreen::reset(); }

    // A flat-coloured sprite of w x h world units at (x, y, z).
    engine::SpriteRenderer& box(const char* name, engine::Color color, float x, float y, float z, float w = 10,
                                float h = 10, engine::GameObject* parent = nullptr) {
        engine::GameObject& o = e.createObject(name, parent);
        o.transform().setLocalPosition({x, y, z});
        return o.addComponent<engine::SpriteRenderer>(engine::Sprite::solid(color, {w, h}));
    }

    // A fixed frame time and seed help each run repeat the same way.
    engine::Engine e{{.frameSeconds = 1.0 / 60, .seed = 1}};
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
};

// Judges by the channel that differs most, alpha included. The default tolerance lets 8-bit values
// differ by 2 but not by 3; the message gives the channels on the 0 to 255 scale.
inline ::testing::AssertionResult colorNear(engine::Color actual, engine::Color expected, float tolerance = 2.5f / 255) {
    const float d = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                              std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << actual.r * 255 << ", " << actual.g * 255 << ", "
                                         << actual.b * 255 << ", " << actual.a * 255 << ") expected ("
                                         << expected.r * 255 << ", " << expected.g * 255 << ", " << expected.b * 255
                                         << ", " << expected.a * 255 << ")";
}
