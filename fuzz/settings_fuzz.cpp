// settings.json: each value is read, or takes its default when it cannot be.
#include <nlohmann/json.hpp>

#include "fuzz_check.h"
#include "state/game_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const auto text = fuzz::text(data, size);
    const GameSettings s = GameSettings::parse(text, "settings.json");
    if (!nlohmann::json::accept(text)) {
        // nothing readable: no id, no address, ads off
        FUZZ_CHECK(s.applicationId.empty() && s.gamePageUrl.empty() && s.privacyPolicyUrl.empty());
        for (const AdUnitIds* units : {&s.bannerUnits, &s.interstitialUnits, &s.rewardedUnits})
            FUZZ_CHECK(units->production.empty() && units->test.empty());
        FUZZ_CHECK(!s.adsEnabledInFile);
    }
    return 0;
}
