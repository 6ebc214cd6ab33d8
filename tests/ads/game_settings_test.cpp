// The shipped settings file and what a damaged one falls back to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "state/game_settings.h"
#include "support/test_folder.h"

namespace {

// "ca-app-pub-" then 16 digits, the separator, 10 digits: the ad network's id shape.
bool adIdShape(std::string_view id, char separator) {
    // The 27 characters after the prefix are 16 digits, 1 separator and 10 digits. The length is
    // compared first, and && stops there on a mismatch, so the substr calls and the index below
    // stay in range.
    constexpr std::string_view prefix = "ca-app-pub-";
    // The parameter is unsigned char because isdigit is undefined for negative char values. all_of
    // is true for an empty range, so the length check has to come before it.
    auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    return id.size() == prefix.size() + 27 && id.substr(0, prefix.size()) == prefix &&
           digits(id.substr(prefix.size(), 16)) && id[prefix.size() + 16] == separator &&
           digits(id.substr(prefix.size() + 17));
}

TEST(AdIdShape, TakesOnlyTheNetworksShape) {
    EXPECT_TRUE(adIdShape("ca-app-pub-1234567890123456~1234567890", '~'));
    EXPECT_TRUE(adIdShape("ca-app-pub-1234567890123456/1234567890", '/'));
    // Each string breaks the shape in one way, such as the other separator, 15 digits before it,
    // 11 digits after it, a letter among the digits or a wrong first letter in the prefix.
    for (const char* wrong : {"ca-app-pub-1234567890123456/1234567890", "ca-app-pub-123456789012345~1234567890",
                              "ca-app-pub-1234567890123456~12345678901", "ca-app-pub-12345678901234x6~1234567890",
                              "xa-app-pub-1234567890123456~1234567890", ""})
        EXPECT_FALSE(adIdShape(wrong, '~')) << wrong;
}

// The settings and the run switch are static and outlive a test, so both are put back before and
// after each one. The log is cleared too, since the tests search it for fragments.
class GameSettingsTest : public ::testing::Test {
protected:
    GameSettingsTest() {
        engine::Log::setEcho(false);
        engine::Log::clear();
        GameSettings::reload();
        GameSettings::setAdsEnabled(true);
    }
    ~GameSettingsTest() override {
        GameSettings::reload();
        GameSettings::setAdsEnabled(true);
    }
};

TEST_F(GameSettingsTest, ShippedFileHoldsEveryIdInItsShape) {
    const GameSettings& s = GameSettings::get();
    // Read after get() on purpose: that call loads the file, and an error line about it would
    // contain this word.
    EXPECT_FALSE(engine::Log::contains("settings"));
    EXPECT_TRUE(s.adsEnabledInFile);
    EXPECT_TRUE(GameSettings::adsEnabled());
    EXPECT_TRUE(adIdShape(s.applicationId, '~')) << s.applicationId;
    for (const AdUnitIds* units : {&s.bannerUnits, &s.interstitialUnits, &s.rewardedUnits}) {
        EXPECT_TRUE(adIdShape(units->production, '/')) << units->production;
        EXPECT_TRUE(adIdShape(units->test, '/')) << units->test;
        EXPECT_NE(units->production, units->test);
    }
    EXPECT_EQ(s.gamePageUrl.rfind("https://", 0), 0u);
    EXPECT_EQ(s.privacyPolicyUrl.rfind("https://", 0), 0u);
}

struct Damaged {
    const char* name;
    const char* text;
    const char* logged;  // a fragment of the error line
    bool adsEnabled;
    const char* bannerProduction;
};

// Inherits the log reset, so a fragment found by a case was logged by that case's own parse.
class DamagedSettingsTest : public GameSettingsTest, public ::testing::WithParamInterface<Damaged> {};

TEST_P(DamagedSettingsTest, LogsTheKeyAndFallsBack) {
    const Damaged& c = GetParam();
    // The second argument is the name that opens the error lines, as in "settings: not a JSON
    // object".
    const GameSettings s = GameSettings::parse(c.text, "settings");
    EXPECT_TRUE(engine::Log::contains(c.logged)) << (engine::Log::entries().empty() ? "" : engine::Log::entries()[0].text);
    EXPECT_EQ(s.adsEnabledInFile, c.adsEnabled);
    EXPECT_EQ(s.bannerUnits.production, c.bannerProduction);
}

// Serves two cases. The number 7 is the wrong type for banner.production, and there is no
// interstitial entry at all. Both leave the banner id empty, while the valid ads_enabled stays
// true: one bad key does not spoil the others.
const char* const kWrongType = R"({"application_id": "a", "ads_enabled": true,
  "ad_units": {"banner": {"production": 7, "test": "t"}},
  "game_page_url": "https://pellume.example/", "privacy_policy_url": "https://pellume.example/privacy"})";
// The reverse case: the missing switch counts as false, but the unit "p" is still read.
const char* const kNoSwitch = R"({"ad_units": {"banner": {"production": "p"}}})";

// The last argument makes each case's name part of the test name, so the names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSettingsTest,
    ::testing::Values(Damaged{"NotJson", "{\"ads_enabled\": tru", "settings: not a JSON object; ads are off", false, ""},
                      Damaged{"NotAnObject", "[1, 2]", "settings: not a JSON object", false, ""},
                      Damaged{"WrongType", kWrongType, "\"ad_units.banner.production\" should be a string", true, ""},
                      Damaged{"MissingUnit", kWrongType, "\"ad_units.interstitial.production\" is missing", true, ""},
                      Damaged{"MissingSwitch", kNoSwitch, "\"ads_enabled\" is missing; it counts as false", false, "p"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(GameSettingsTest, MissingFileTurnsAdsOff) {
    // The constructor's reload() left the file unread, so the get() below looks for it with this
    // folder as the only root.
    engine::Resources::setRoots({test_support::ownFolder("no_settings")});
    const GameSettings& s = GameSettings::get();
    // Put back at once, before the checks, so that a failing one cannot leave the wrong roots for
    // later tests. The result of get() is kept, which is why ads still count as off below.
    engine::Resources::setRoots(engine::Resources::defaultRoots());
    EXPECT_TRUE(engine::Log::contains("the settings file is missing"));
    EXPECT_FALSE(GameSettings::adsEnabled());
    EXPECT_TRUE(s.applicationId.empty());
    EXPECT_TRUE(s.privacyPolicyUrl.empty());
}

// Ads need both the file and the run switch. Here the file says yes and the switch no; in the
// missing file test it is the other way round, and both end up off.
TEST_F(GameSettingsTest, RunSwitchTurnsAdsOffWhateverTheFileSays) {
    GameSettings::setAdsEnabled(false);
    EXPECT_TRUE(GameSettings::get().adsEnabledInFile);
    EXPECT_FALSE(GameSettings::adsEnabled());
    GameSettings::setAdsEnabled(true);
    EXPECT_TRUE(GameSettings::adsEnabled());
}

}  // namespace
