/*
 * Builds the handler set whose members each write a log line, and turns a reward amount into text
 * for such a line.
 */
#include "ads/ad_log_handlers.h"

#include <charconv>

#include "engine/core/log.h"

using engine::Log;

AdViewHandlers loggingAdViewHandlers(std::function<void()> afterClosed) {
    AdViewHandlers h;
    h.onAdLoaded = [] { Log::info("HandleAdLoaded event received"); };
    h.onAdFailedToLoad = [](const std::string& message) {
        Log::info("HandleFailedToReceiveAd event received with message: " + message);
    };
    h.onAdOpening = [] { Log::info("HandleAdOpened event received"); };
    // The callback is moved into the closure, which then owns it; an empty one is skipped.
    h.onAdClosed = [afterClosed = std::move(afterClosed)] {
        Log::info("HandleAdClosed event received");
        if (afterClosed) afterClosed();
    };
    h.onAdLeavingApplication = [] { Log::info("HandleAdLeavingApplication event received"); };
    return h;
}

std::string rewardAmountText(double amount) {
    char text[64];
    // to_chars writes no terminating zero, so the string is built from the range ending at end.
    auto [end, error] = std::to_chars(text, text + sizeof text, amount);
    if (error != std::errc()) return "?";
    return std::string(text, end);
}
