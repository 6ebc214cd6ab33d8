#pragma once
// The system services SDL provides, behind an SDL-free header: the user's
// preferred locales ("ja_JP", "en"...) and the system's address opener.
#include <string>
#include <vector>

namespace engine::sdl {

std::vector<std::string> preferredLocales();
// True when the system took the address.
bool openUrl(const std::string& url);

// Hands both to SystemLanguage and SystemBrowser.
void connectSystemServices();

}  // namespace engine::sdl
