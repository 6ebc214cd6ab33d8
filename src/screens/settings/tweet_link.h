#pragma once
// TweetLink: a link button. With `twitter` set it opens Twitter's share page
// with the game's web page and the share text; otherwise the privacy-policy
// page. Both addresses come from the shipped settings; the page opens through
// the system's address opener, whose result the game does not look at.
#include <string>
#include <string_view>

#include "engine/core/component.h"

class TweetLink : public engine::Component {
public:
    static constexpr const char* kShareEndpoint = "https://twitter.com/share";
    static constexpr const char* kShareText = "英単語パズル #Pellume で遊んだよ♪";

    bool twitter = true;  // true: share link; false: privacy-policy link

    void LinkBitton();

    // The address this button opens, from the settings.
    std::string address() const;
    // The share page for the game's page address: the encoded url first, then the encoded text.
    static std::string shareAddress(std::string_view gamePageUrl);
    // UTF-8 bytes as %xx (lower-case hex), ASCII letters, digits and "-._~" as they are.
    static std::string percentEncode(std::string_view text);
};
