/*
 * Checks the platform helpers: language detection, opening web addresses, and the screen's size
 * and safe area. They keep process-wide state, so each test that sets an override, an opener or a
 * screen size puts it back afterwards. Language is tested from the bottom up: first parsing one
 * locale string, then choosing among several, then reading the real environment. The browser tests
 * swap in an opener that records or refuses, so nothing is launched.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/system_browser.h"
#include "engine/platform/system_language.h"
#include "engine/platform/system_screen.h"

namespace {

struct LocaleCase {
    const char* locale;
    std::optional<std::string> language;
};

class LanguageOfTest : public ::testing::TestWithParam<LocaleCase> {};

// The language ends at the first separator and is lowercased, so EN_us gives en. C and POSIX name
// no language and must give nullopt, not a made-up code.
TEST_P(LanguageOfTest, TakesTheLanguagePart) {
    EXPECT_EQ(engine::SystemLanguage::languageOf(GetParam().locale), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Locales, LanguageOfTest,
                         ::testing::Values(LocaleCase{"ja_JP.UTF-8", "ja"}, LocaleCase{"ja-JP", "ja"},
                                           LocaleCase{"EN_us", "en"}, LocaleCase{"C.UTF-8", std::nullopt},
                                           LocaleCase{"POSIX", std::nullopt}, LocaleCase{"", std::nullopt}));

TEST(SystemLanguage, FirstUsableEntryAndOverrideWin) {
    // "C" yields no language, so the search moves on to "ja:en", a colon-separated list whose
    // first name wins.
    EXPECT_EQ(engine::SystemLanguage::firstOf({"C", "ja:en"}), "ja");
    EXPECT_EQ(engine::SystemLanguage::firstOf({"C"}), std::nullopt);
    engine::SystemLanguage::setOverride("ja_JP");
    EXPECT_TRUE(engine::SystemLanguage::isJapanese());
    engine::SystemLanguage::setOverride("en");
    EXPECT_FALSE(engine::SystemLanguage::isJapanese());
    // Drops the override, which would otherwise outrank the environment in later tests.
    engine::SystemLanguage::setOverride(std::nullopt);
}

// LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, whatever the others say.
TEST(SystemLanguage, VariablesAreReadInTheirPosixOrder) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        bool japanese;
    };
    // Rows set variables against each other: in the third, LC_MESSAGES en_GB beats LANG
    // ja_JP.UTF-8, and in the fifth LANGUAGE en beats three Japanese values.
    const Case cases[] = {
        {"", "ja_JP", "", "en_US", true},          {"ja", "", "", "en_US", true},
        {"", "", "en_GB", "ja_JP.UTF-8", false},   {"", "", "", "ja_JP.UTF-8", true},
        {"en", "ja_JP", "ja_JP", "ja_JP", false},
        {"", "", "ja_JP", "en_US", true},
    };
    const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // Values are copied because a pointer from getenv may go stale once setenv runs. nullopt marks
    // a variable that was not set, which is different from one set to nothing.
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* v = std::getenv(name);
        saved.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
    // An override left in place would answer before any variable is looked at.
    engine::SystemLanguage::setOverride(std::nullopt);
    for (const Case& c : cases) {
        const char* values[] = {c.language, c.lcAll, c.lcMessages, c.lang};
        std::string trace;
        for (int i = 0; i < 4; ++i) {
            ::setenv(names[i], values[i], 1);
            trace += std::string(names[i]) + "=" + values[i] + " ";
        }
        // Adds the four settings to a failure message, since the row itself is not otherwise
        // named.
        SCOPED_TRACE(trace);
        // EXPECT rather than ASSERT: a failing row must not leave the test before the environment
        // is restored below.
        EXPECT_EQ(engine::SystemLanguage::isJapanese(), c.japanese);
    }
    for (int i = 0; i < 4; ++i) {
        if (saved[i])
            ::setenv(names[i], saved[i]->c_str(), 1);
        else
            ::unsetenv(names[i]);
    }
}

class SystemBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clear();
        // The lambda holds the fixture's this pointer, so TearDown has to replace it before the
        // fixture is destroyed.
        engine::SystemBrowser::setOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override { engine::SystemBrowser::setOpener(nullptr); }
    std::vector<std::string> opened;
};

TEST_F(SystemBrowserTest, OpensOnlyWebAddressesAndEncodesTheRest) {
    // Characters outside ASCII are escaped byte by byte in UTF-8 (ね becomes %E3%81%AD) and the
    // space becomes %20, while the address's own punctuation stays.
    EXPECT_TRUE(engine::SystemBrowser::open("https://twitter.com/intent/tweet?url=https://x.y/&text=ねこ 3匹"));
    EXPECT_TRUE(engine::SystemBrowser::open("HTTP://example.com/privacy?a=%20b"));
    // Other schemes, a bare path, and web addresses without a host are refused before the opener
    // is reached, hence two opened addresses against six log lines.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "https://", "https:///x", ""})
        EXPECT_FALSE(engine::SystemBrowser::open(refused)) << refused;
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "https://twitter.com/intent/tweet?url=https://x.y/&text=%E3%81%AD%E3%81%93%203%E5%8C%B9");
    EXPECT_EQ(opened[1], "HTTP://example.com/privacy?a=%20b");  // already encoded: unchanged
    EXPECT_EQ(engine::Log::entries().size(), 6u);                // one line per refusal
}

TEST_F(SystemBrowserTest, FailureOfTheSystemIsReported) {
    // Replaces the fixture's recording opener. Its false must come back through open and also
    // leave a log line.
    engine::SystemBrowser::setOpener([](const std::string&) { return false; });
    EXPECT_FALSE(engine::SystemBrowser::open("https://example.com"));
    EXPECT_TRUE(engine::Log::contains("could not open"));
}

TEST(SystemScreen, ResizeResetsTheSafeAreaAndIgnoresEmptySizes) {
    engine::SystemScreen::reset();
    // This safe area belongs to the old size. After the resize it would be wrong, so it must
    // become the whole new screen.
    engine::SystemScreen::setSafeArea({0, 40, 540, 880});
    engine::SystemScreen::setSize({1080, 1920});
    EXPECT_EQ(engine::SystemScreen::safeArea(), (engine::Rect{0, 0, 1080, 1920}));
    engine::SystemScreen::setSize({0, 0});  // a minimised window
    EXPECT_EQ(engine::SystemScreen::size(), (engine::Vec2{1080, 1920}));
    engine::SystemScreen::setResolution(1080, 1920, true);
    EXPECT_EQ(engine::SystemScreen::size(), (engine::Vec2{1080, 1920}));
    // The request is kept apart from the size, so its full-screen flag can be read back here.
    EXPECT_TRUE(engine::SystemScreen::lastResolutionRequest().fullScreen);
    engine::SystemScreen::reset();
}

}  // namespace
