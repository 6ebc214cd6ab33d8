#pragma once
// A bare scene with a "Canvas" in which the settings and how-to-play popups
// are opened as the game opens them (a PopupOpener), a fresh data folder and
// preference store per test, and taps and off-screen pictures at the
// screenshot size (540 x 960: half a canvas unit a pixel).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/system_screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/sdl_offscreen.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "scenes/game_scene.h"
#include "scenes/how_to_play_popup.h"
#include "scenes/scene_kit.h"
#include "scenes/settings_popup.h"
#include "popups/popup.h"
#include "popups/popup_opener.h"
#include "state/data_base.h"
#include "support/test_folder.h"

namespace popup_screen_test {

namespace fs = std::filesystem;

inline constexpr const char* kScene = "PopupTestScene";
inline constexpr engine::Vec2 kScreen{540, 960};

class PopupScreenFixture : public ::testing::Test {
protected:
    PopupScreenFixture() {
        engine::Log::setEcho(false);
        engine::Log::clear();
        base = test_support::ownFolder("popup_screen_test");
        fs::remove_all(base);
        fs::create_directories(base / "data");
        engine::DataFolders::setWritable(base / "data");
        engine::Prefs::open(base / "data" / "prefs.sqlite3");
        engine::SystemScreen::setSize(kScreen);
        DataBase::LangJapanese = true;
        DataBase::GameMode_Easy = true;
        DataBase::bGamePause = false;
        // As the app does it: the stage's templates first, so these replace its stand-ins.
        registerGameScenes(e);
        registerHowToPlayTemplate(e);
        registerSettingsTemplates(e);
        e.scenes().registerScene(kScene, [](engine::Scene& scene) {
            scene_kit::canvas(scene, "Canvas", 0);
            scene.createObject("Opener").addComponent<Brisel::PopupOpener>();
        });
        e.scenes().loadScene(kScene);
        e.step();
    }
    ~PopupScreenFixture() override {
        DataBase::bGamePause = false;
        DataBase::LangJapanese = true;
        engine::AudioListener::setVolume(1);
        engine::Prefs::reset();
    }

    // Opens a popup template through an opener and lets it grow open.
    engine::GameObject& open(const char* name) {
        auto* opener = e.find("Opener")->getComponent<Brisel::PopupOpener>();
        opener->popupPrefab = *e.templates().find(name);
        opener->OpenPopup();
        e.stepSeconds(0.5);
        engine::GameObject* popup = e.find(std::string(name) + "(Clone)");
        EXPECT_NE(popup, nullptr) << name;
        return *popup;
    }

    // Removes a popup and its background at once, for the next case of a table.
    void discard(engine::GameObject& popup) {
        if (auto* p = popup.getComponent<Brisel::Popup>(); p && p->m_background) p->m_background->destroy();
        popup.destroy();
        e.step();
    }

    // The centre of an interface object in screen pixels.
    engine::Vec2 screenCentre(const std::string& name) {
        engine::GameObject* object = e.find(name);
        EXPECT_NE(object, nullptr) << name;
        const auto corners = engine::RectTransform::of(*object).worldCorners();
        return engine::Canvas::rootCanvasOf(*object)->canvasToScreen((corners[0] + corners[2]) * 0.5f);
    }
    // A tap as a player makes it: press in one frame, release in the next.
    void tapAt(engine::Vec2 pixel) {
        e.input().injectPress(pixel.x, pixel.y);
        e.step();
        e.input().injectRelease(pixel.x, pixel.y);
        e.step();
    }
    void tap(const std::string& name) { tapAt(screenCentre(name)); }

    // Draws the screen off screen and writes it into the test's folder.
    engine::SdlOffscreen& shoot(const std::string& file) {
        engine::FrameRenderer(e, picture.device()).drawFrame();
        EXPECT_TRUE(picture.savePng((base / file).string())) << file;
        return picture;
    }
    // A canvas point (origin at the centre, y up) as a pixel of the picture.
    static engine::Vec2 pixelOf(engine::Vec2 canvasPoint) {
        return {kScreen.x / 2 + canvasPoint.x / 2, kScreen.y / 2 - canvasPoint.y / 2};
    }

    // The mean colour of a canvas box (corners `from` top-left, `to` bottom-right) in the picture.
    engine::Color average(engine::Vec2 from, engine::Vec2 to) {
        const engine::Vec2 a = pixelOf(from), b = pixelOf(to);
        engine::Color sum{0, 0, 0, 0};
        int n = 0;
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x, ++n) {
                const engine::Color c = picture.pixel(x, y);
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
            }
        return n ? engine::Color{sum.r / n, sum.g / n, sum.b / n, sum.a / n} : sum;
    }

    fs::path base;
    engine::Engine e{engine::EngineSettings{1.0 / 60.0, 7}};
    engine::SdlOffscreen picture{static_cast<int>(kScreen.x), static_cast<int>(kScreen.y)};
};

}  // namespace popup_screen_test
