// The home screen: the language switch, the share and privacy links, the
// buttons that change scene or open the settings and help popups.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/resources.h"
#include "engine/platform/system_browser.h"
#include "engine/platform/system_language.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/home_scene.h"
#include "screen_test_kit.h"
#include "popups/popup.h"
#include "screens/settings/set_language.h"
#include "screens/settings/tweet_link.h"
#include "state/data_base.h"
#include "state/game_settings.h"

namespace {

namespace fs = std::filesystem;

// Builds the home scene with test settings and a recording browser opener, taps its buttons and
// checks what follows: the addresses opened, the language flag, the active scene or the popup
// created. The fixture prepares files, resource roots and preferences before a scene is loaded,
// and its destructor puts the process-wide parts back. A separate test checks the share address
// without an engine. The constant is the share text in its expected encoded form, used by both
// address tests.
constexpr const char* kEncodedShareText =
    "%e8%8b%b1%e5%8d%98%e8%aa%9e%e3%83%91%e3%82%ba%e3%83%ab%20%23Pellume%20%e3%81%a7%e9%81%8a%e3%82%93%e3%81%a0%e3%82%88%e2%99%aa";

class HomeTest : public ::testing::Test {
protected:
    // The order matters: settings.json is written first, then its folder goes in front of the
    // default roots, and then GameSettings reloads, so the addresses come from this file.
    // Preferences open in the same fresh folder, so no stored value from another run is read.
    HomeTest() {
        engine::Log::setEcho(false);
        engine::Log::clear();
        base = screen_test::freshTestFolder("home_test");
        fs::create_directories(base / "resources");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the reload reads it.
        std::ofstream(base / "resources" / "settings.json")
            << R"({"game_page_url": "https://game.example/pellume", "privacy_policy_url": "https://game.example/privacy"})";
        auto roots = engine::Resources::defaultRoots();
        roots.insert(roots.begin(), base / "resources");
        engine::Resources::setRoots(roots);
        GameSettings::reload();
        engine::DataFolders::setWritable(base);
        engine::Prefs::open(base / "prefs.sqlite3");
        // Records the address instead of launching a browser, and reports success. The lambda
        // holds this fixture's pointer, so the destructor has to take it out again.
        engine::SystemBrowser::setOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        e.scenes().registerScene(home_scene::kSceneName, home_scene::buildHomeScene);
        // The two target scenes are empty, since the tests check just the name of the scene that
        // became active.
        e.scenes().registerScene("LevelScenePortrait", [](engine::Scene&) {});
        e.scenes().registerScene("WordBookScenePortrait", [](engine::Scene&) {});
    }
    // Removes the opener while the list it writes to still exists, then restores roots, settings
    // and language, which would otherwise carry over into later tests in the same process.
    ~HomeTest() override {
        engine::SystemBrowser::setOpener(nullptr);
        engine::Prefs::reset();
        engine::Resources::setRoots(engine::Resources::defaultRoots());
        GameSettings::reload();
        engine::SystemLanguage::setOverride(std::nullopt);
    }

    void showHome() {
        e.scenes().loadScene(home_scene::kSceneName);
        e.stepFrames(2);
    }
    void tap(const char* name) { screen_test::tapCentre(e, name); }
    int popupsOpen() {
        int n = 0;
        // The pointer comparison adds 0 or 1 for each object, which gives the number of popups of
        // any name.
        e.forEachObject([&n](engine::GameObject& o) { n += o.getComponent<Brisel::Popup>() != nullptr; });
        return n;
    }

    fs::path base;
    std::vector<std::string> opened;
    // Declared last, so the engine is destroyed before the address list and the folder path.
    engine::Engine e{engine::EngineSettings{1.0 / 60.0, 5}};
};

TEST(TweetLinkAddress, ShareAddressCarriesThePageAndTheEncodedText) {
    // The expected form uses lowercase hex digits and %20 for a space.
    EXPECT_EQ(TweetLink::percentEncode(TweetLink::kShareText), kEncodedShareText);
    const std::string text = std::string("&text=") + kEncodedShareText;
    struct Case {
        const char* page;
        const char* encoded;
    };
    // The page address is encoded as one value. In the second case its own "&text=evil" becomes
    // "%26text%3devil" and stays part of url, so the real text parameter follows once. In the
    // third, each kana becomes its three UTF-8 bytes, and "1+1" becomes "1%2b1", as a bare plus
    // can be read as a space.
    for (const Case c : {Case{"https://pellume.example/", "https%3a%2f%2fpellume.example%2f"},
                         Case{"https://a.example/p?x=1&text=evil#top", "https%3a%2f%2fa.example%2fp%3fx%3d1%26text%3devil%23top"},
                         Case{"https://a.example/ねこ 1+1", "https%3a%2f%2fa.example%2f%e3%81%ad%e3%81%93%201%2b1"}})
        EXPECT_EQ(TweetLink::shareAddress(c.page), std::string("https://twitter.com/share?url=") + c.encoded + text)
            << c.page;
}

TEST_F(HomeTest, LinkButtonsOpenTheShareAndPrivacyAddressesFromTheSettings) {
    showHome();
    tap("ShareButton");
    tap("PrivacyButton");
    // Stops here on a wrong count, because the next lines index the list. The order is that of the
    // taps.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], std::string("https://twitter.com/share?url=https%3a%2f%2fgame.example%2fpellume&text=") +
                             kEncodedShareText);
    // The privacy address is opened exactly as the settings give it, without encoding.
    EXPECT_EQ(opened[1], "https://game.example/privacy");
}

TEST_F(HomeTest, LanguageFollowsTheSystem) {
    struct Case {
        const char* system;
        bool japanese;
        const char* line;
    };
    // French stands for a language that is neither of the two supported ones and falls back to
    // English.
    for (const Case c : {Case{"ja", true, "Jap"}, Case{"en", false, "Eng"}, Case{"fr", false, "Eng"}}) {
        engine::SystemLanguage::setOverride(c.system);
        // Starts from the opposite language, so the flag can be right only if showing the scene
        // sets it.
        DataBase::LangJapanese = !c.japanese;
        // The last two cases expect the same line, so without clearing, the third could pass on
        // what the second logged.
        engine::Log::clear();
        showHome();
        EXPECT_EQ(DataBase::LangJapanese, c.japanese) << c.system;
        EXPECT_TRUE(engine::Log::contains(c.line)) << c.system;
    }
}

TEST_F(HomeTest, SceneButtonsFadeToTheirScenesAndADoubleTapChangesOnce) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (const Case c : {Case{"StartButton", "LevelScenePortrait"}, Case{"WordBookButton", "WordBookScenePortrait"}}) {
        // The previous pass ended in another scene, so home is loaded again before its buttons are
        // looked up.
        showHome();
        tap(c.button);
        // The second tap comes while the first change is still fading and must not start another,
        // so exactly one Transition object may exist.
        tap(c.button);
        int transitions = 0;
        e.forEachObject([&transitions](engine::GameObject& o) { transitions += o.name() == "Transition"; });
        EXPECT_EQ(transitions, 1) << c.button;
        // Time for the fade to finish; the target becomes the active scene by then.
        e.stepSeconds(1.2);
        EXPECT_EQ(e.scenes().activeScene().name(), c.scene) << c.button;
    }
}

TEST_F(HomeTest, PopupButtonsOpenTheirTemplateOnceRegisteredAndOtherwiseNothing) {
    showHome();
    tap("SettingsButton");
    // No template is registered yet, so the press creates nothing and leaves a log line with the
    // popup's name.
    EXPECT_EQ(popupsOpen(), 0);
    EXPECT_TRUE(engine::Log::contains("SettingsPopup"));

    for (const char* name : {home_scene::kSettingsPopup, home_scene::kHowToPlayPopup})
        e.templates().add(name, [name](engine::Scene& scene) -> engine::GameObject& {
            engine::GameObject& root = scene.createObject(name);
            engine::RectTransform::of(root).setSizeDelta({600, 600});
            root.addComponent<engine::Image>();
            root.addComponent<Brisel::Popup>();
            return root;
        });
    tap("SettingsButton");
    // The created object carries the template's name plus "(Clone)", and it hangs under the
    // canvas.
    EXPECT_NE(e.find("SettingsPopup(Clone)"), nullptr);
    EXPECT_EQ(e.find("SettingsPopup(Clone)")->parent()->name(), "Canvas");

    // Loading the scene anew drops the settings popup, which is why the count below is 1 and not
    // 2.
    showHome();
    tap("HowToPlayButton");
    EXPECT_NE(e.find("HowToPlayPopup(Clone)"), nullptr);
    EXPECT_EQ(popupsOpen(), 1);
}

}  // namespace
