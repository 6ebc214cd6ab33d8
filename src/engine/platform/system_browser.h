#pragma once
// The system's address opener (share and privacy-policy links). Only web
// addresses (http:// and https://) are handed on: an address from a settings
// file must never start a local program or open a local file. Characters
// that may not stand in an address as they are (spaces, Japanese text in a
// share link's query) are percent-encoded first. Headless runs and tests
// install a recorder in place of the system.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SystemBrowser {
public:
    using Opener = std::function<bool(const std::string& url)>;

    // False when the address is refused or the system could not open it (logged).
    static bool open(const std::string& url);
    // Null: the system's opener again.
    static void setOpener(Opener opener);
    // The system's opener, installed by the back end the app starts; none:
    // nothing can be opened.
    static void setSystemOpener(Opener opener);
    static bool isWebAddress(std::string_view url);
    // Bytes outside printable ASCII and the characters " < > \ ^ ` { | } as %XX; the rest as given.
    static std::string encode(std::string_view url);
};

}  // namespace engine
