/*
 * Adapts SDL's locale list and address opener to plain C++ types; connectSystemServices() installs
 * both as callbacks, to be called when needed.
 */
#include "engine/platform/sdl_system.h"

#include <SDL.h>

#include "engine/platform/system_browser.h"
#include "engine/platform/system_language.h"

namespace engine::sdl {

std::vector<std::string> preferredLocales() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    // SDL ends the list with an entry whose language is null. The list is a single allocation,
    // freed once after the walk.
    for (const SDL_Locale* l = locales; l->language; ++l) {
        std::string tag = l->language;
        if (l->country) tag += std::string("_") + l->country;
        out.push_back(std::move(tag));
    }
    SDL_free(locales);
    return out;
}

bool openUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

void connectSystemServices() {
    SystemLanguage::setPlatformLocales(preferredLocales);
    SystemBrowser::setSystemOpener(openUrl);
}

}  // namespace engine::sdl
