#pragma once
// GameSettings: what a person may change without a rebuild, read from the
// shipped text resource "settings" (resources/settings.json): the ad
// network's application id, the six ad unit ids (production and test for
// the banner, the interstitial and the rewarded video), whether ads run at
// all, and the two web addresses (the game's page, the privacy policy).
//
// Every value that cannot be read (no file, malformed JSON, a missing key, a
// value of the wrong type) is logged with the resource and the key and takes
// its default: no id, no address, ads off. A unit without an id never loads.
// Main thread only.
#include <string>
#include <string_view>

struct AdUnitIds {
    std::string production;
    std::string test;

    // AdRealTest true: the production unit; false: the test unit.
    const std::string& select(bool realUnits) const { return realUnits ? production : test; }
};

class GameSettings {
public:
    static constexpr std::string_view kResource = "settings";

    std::string applicationId;
    AdUnitIds bannerUnits;
    AdUnitIds interstitialUnits;
    AdUnitIds rewardedUnits;
    bool adsEnabledInFile = false;
    std::string gamePageUrl;
    std::string privacyPolicyUrl;

    // Read from the resource on first use and kept.
    static const GameSettings& get();
    // Drops the kept copy: the next get() reads the resource again.
    static void reload();
    // Settings from JSON text; `source` names it in the log lines.
    static GameSettings parse(std::string_view text, std::string_view source);

    // The run's own switch (--no-ads passes false): off wins over the file;
    // on leaves it to the file.
    static void setAdsEnabled(bool enabled);
    // Ads run: the file allows them and the run has not turned them off.
    static bool adsEnabled();
};
