/*
 * Builds the address for a link button and opens it on a press. LinkBitton asks address, which
 * picks by `twitter` and for sharing goes through shareAddress and percentEncode.
 */
#include "screens/settings/tweet_link.h"

#include "engine/platform/system_browser.h"
#include "state/game_settings.h"

std::string TweetLink::percentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char ch : text) {
        // Unsigned, because char may be signed: a UTF-8 byte above 0x7F would otherwise turn
        // negative and index kHex out of range.
        const auto byte = static_cast<unsigned char>(ch);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            // High half first, then low: "&" is 0x26 and becomes "%26".
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

std::string TweetLink::shareAddress(std::string_view gamePageUrl) {
    // the page address is a query value too: its own "&", "#" or "?" must not end the url or start a key
    return std::string(kShareEndpoint) + "?url=" + percentEncode(gamePageUrl) + "&text=" + percentEncode(kShareText);
}

std::string TweetLink::address() const {
    const GameSettings& settings = GameSettings::get();
    return twitter ? shareAddress(settings.gamePageUrl) : settings.privacyPolicyUrl;
}

void TweetLink::LinkBitton() { engine::SystemBrowser::open(address()); }
