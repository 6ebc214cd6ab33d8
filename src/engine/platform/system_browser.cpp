/*
 * Checks and encodes an address, then passes it to an installed callback. open() prefers the
 * callback from setOpener() and turns to the one from setSystemOpener() when the first is empty.
 * Both are kept in function statics and start out empty.
 */
#include "engine/platform/system_browser.h"

#include <cctype>

#include "engine/core/log.h"

namespace engine {

namespace {
SystemBrowser::Opener& opener() {
    static SystemBrowser::Opener o;
    return o;
}

SystemBrowser::Opener& systemOpener() {
    static SystemBrowser::Opener o;
    return o;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool SystemBrowser::isWebAddress(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (startsWithNoCase(url, "http://")) rest = url.substr(7);
    else return false;
    return !rest.empty() && rest.front() != '/';  // needs a host
}

std::string SystemBrowser::encode(std::string_view url) {
    static constexpr char hex[] = "0123456789ABCDEF";
    static constexpr std::string_view unsafe = "\"<>\\^`{|}";
    std::string out;
    for (char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        // The percent sign is not in the set, so "%20" in an already encoded address stays as it
        // is, while a space becomes "%20".
        if (c <= 0x20 || c >= 0x7F || unsafe.find(ch) != std::string_view::npos) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

void SystemBrowser::setOpener(Opener o) { opener() = std::move(o); }

void SystemBrowser::setSystemOpener(Opener o) { systemOpener() = std::move(o); }

bool SystemBrowser::open(const std::string& url) {
    if (!isWebAddress(url)) {
        Log::warning("not opening \"" + url + "\": only http:// and https:// addresses are opened");
        return false;
    }
    const std::string encoded = encode(url);
    const Opener& use = opener() ? opener() : systemOpener();
    // Neither callback may be installed; calling an empty std::function would throw, so that case
    // counts as a failure to open.
    const bool opened = use && use(encoded);
    if (!opened) Log::warning("the system could not open \"" + encoded + "\"");
    return opened;
}

}  // namespace engine
