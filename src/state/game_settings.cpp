/*
 * Reads the settings from JSON once and answers from the kept copy until a reload. Each value is
 * looked up by its dotted path and checked for type on its own, so one bad entry costs only
 * itself. The run's ad switch lives apart from the kept copy and is combined with the file's flag
 * only when asked.
 */
#include "state/game_settings.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace {

using nlohmann::json;

// Starts true, so the file alone decides unless the run says otherwise; reload() leaves it as it
// is.
bool runAllowsAds = true;

// Empty means not read yet; get() fills it and reload() empties it.
std::optional<GameSettings>& kept() {
    static std::optional<GameSettings> settings;
    return settings;
}

void complain(std::string_view source, const std::string& key, std::string_view what) {
    engine::Log::error(std::string(source) + ": \"" + key + "\" " + std::string(what));
}

// The JSON value at a dotted path, or nullptr.
const json* at(const json& root, const std::string& path) {
    const json* node = &root;
    std::size_t from = 0;
    while (true) {
        const std::size_t dot = path.find('.', from);
        // "ad_units.banner.test" is walked as "ad_units", "banner", "test"; the last part has no
        // dot after it, and its node is the result.
        const std::string part = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
        // A path that runs through a string, number or array counts as missing.
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string::npos) return node;
        from = dot + 1;
    }
}

std::string readString(const json& root, const std::string& key, std::string_view source) {
    const json* value = at(root, key);
    if (!value) {
        complain(source, key, "is missing; it stays empty");
        return {};
    }
    if (!value->is_string()) {
        complain(source, key, "should be a string; it stays empty");
        return {};
    }
    return value->get<std::string>();
}

bool readBool(const json& root, const std::string& key, std::string_view source) {
    const json* value = at(root, key);
    if (!value) {
        complain(source, key, "is missing; it counts as false");
        return false;
    }
    if (!value->is_boolean()) {
        complain(source, key, "should be true or false; it counts as false");
        return false;
    }
    return value->get<bool>();
}

AdUnitIds readUnits(const json& root, const std::string& placement, std::string_view source) {
    const std::string base = "ad_units." + placement + ".";
    return AdUnitIds{readString(root, base + "production", source), readString(root, base + "test", source)};
}

}  // namespace

GameSettings GameSettings::parse(std::string_view text, std::string_view source) {
    GameSettings settings;
    // The false turns exceptions off: malformed text comes back as a discarded value, tested on
    // the next line.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::error(std::string(source) +
                           ": not a JSON object; ads are off and the web addresses are empty");
        return settings;
    }
    settings.applicationId = readString(root, "application_id", source);
    settings.adsEnabledInFile = readBool(root, "ads_enabled", source);
    settings.bannerUnits = readUnits(root, "banner", source);
    settings.interstitialUnits = readUnits(root, "interstitial", source);
    settings.rewardedUnits = readUnits(root, "rewarded", source);
    settings.gamePageUrl = readString(root, "game_page_url", source);
    settings.privacyPolicyUrl = readString(root, "privacy_policy_url", source);
    return settings;
}

// The reference points into the kept copy, so it must not be held across reload().
const GameSettings& GameSettings::get() {
    auto& settings = kept();
    if (!settings) {
        if (auto text = engine::Resources::loadText(kResource)) {
            settings = parse(*text, kResource);
        } else {
            engine::Log::error(std::string(kResource) +
                               ": the settings file is missing (resources/settings.json); ads are off "
                               "and the web addresses are empty");
            // The defaults are kept too, so a missing file is logged once and not at every call.
            settings = GameSettings{};
        }
    }
    return *settings;
}

void GameSettings::reload() { kept().reset(); }

void GameSettings::setAdsEnabled(bool enabled) { runAllowsAds = enabled; }

// The run's switch is tested first; when it is off, the settings are not even read.
bool GameSettings::adsEnabled() { return runAllowsAds && get().adsEnabledInFile; }
