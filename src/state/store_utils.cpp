/*
 * Logs a malformed stored value unless the same text was the last one reported for its key.
 */
#include "state/store_utils.h"

#include <functional>
#include <map>

#include "engine/core/log.h"

void StoreUtils::reportMalformed(std::string_view key, std::string_view raw, std::string_view why) {
    static std::map<std::string, size_t, std::less<>> reported;  // key -> hash of the text last reported
    size_t hash = std::hash<std::string_view>{}(raw);
    auto it = reported.find(key);
    if (it != reported.end() && it->second == hash) return;
    // Replaces the older hash, so one key reading A, A, B logs twice.
    reported.insert_or_assign(std::string(key), hash);
    engine::Log::warning("stored value of " + std::string(key) + " does not have its form (" + std::string(why) +
                         "); it is read as absent");
}
