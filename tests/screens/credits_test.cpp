// The credits: a line on the settings popup opens them over it, in the
// player's language, naming the dictionary's sources and their licence.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/system_language.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "scenes/credits_popup.h"
#include "scenes/home_scene.h"
#include "scenes/settings_popup.h"
#include "screen_test_kit.h"
#include "state/data_base.h"

namespace {

namespace fs = std::filesystem;

// Runs the home scene with its settings templates on new preferences in a folder of its own,
// without the game scene or the fixture dictionary.
class CreditsTest : public ::testing::Test {
protected:
    CreditsTest() {
        engine::Log::setEcho(false);
        base = screen_test::freshTestFolder("credits_test");
        engine::DataFolders::setWritable(base);
        engine::Prefs::open(base / "prefs.sqlite3");
        e.scenes().registerScene(home_scene::kSceneName, home_scene::buildHomeScene);
        registerSettingsTemplates(e);
    }
    // Preferences and the language override are global, so both are put back for the tests that
    // follow.
    ~CreditsTest() override {
        engine::Prefs::reset();
        engine::SystemLanguage::setOverride(std::nullopt);
    }

    fs::path base;
    engine::Engine e{engine::EngineSettings{1.0 / 60.0, 5}};
};

TEST_F(CreditsTest, TheSettingsLineOpensTheCreditsInThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* title;
        const char* inBody;
    };
    for (const Case c : {Case{"ja", "クレジット", "辞書"}, Case{"en", "Credits", "Dictionary"}}) {
        // Set before the load, so the scene and the popups opened from it are made in this
        // language. The load in the second pass also starts over from a home scene without the
        // first pass's popups.
        engine::SystemLanguage::setOverride(c.language);
        e.scenes().loadScene(home_scene::kSceneName);
        e.stepFrames(2);
        screen_test::tapCentre(e, "SettingsButton");
        // Lets the settings popup finish opening before the credits line on it is tapped.
        e.stepSeconds(0.6);
        screen_test::tapCentre(e, credits_popup::kButtonName);
        e.stepSeconds(0.6);

        engine::GameObject* credits = e.find("CreditsPopup(Clone)");
        // An ASSERT, because the title and body are read through this pointer.
        ASSERT_NE(credits, nullptr) << c.language;
        EXPECT_NE(e.find("SettingsPopup(Clone)"), nullptr) << "the settings stay under the credits";
        EXPECT_EQ(credits->findChild("Title")->getComponent<engine::Text>()->text(), c.title);
        const std::string body = credits->findChild("Body")->getComponent<engine::Text>()->text();
        // Only the first part depends on the language; the other four have to appear in the
        // Japanese and the English text alike.
        for (const char* part : {c.inBody, "CC BY-SA 3.0", "EDICT", "SQLite", "MIT"})
            EXPECT_NE(body.find(part), std::string::npos) << c.language << " credits name " << part;
    }
}

}  // namespace
