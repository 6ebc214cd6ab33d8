#pragma once
// The three kinds of ad the network serves.
#include <string_view>

enum class AdFormat { Banner, Interstitial, RewardedVideo };

constexpr std::string_view adFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::RewardedVideo: return "rewarded";
    }
    return "?";
}
