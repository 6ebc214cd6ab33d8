/*
 * Works out the system language by asking several sources in a fixed order until one gives a
 * usable code. languageOf() reduces a single locale name, and firstOf() applies it to a list for
 * both the environment and the platform's locales. Only the override and the callback are stored,
 * so without an override code() reads the environment at each call.
 */
#include "engine/platform/system_language.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {
std::optional<std::string>& overrideCode() {
    static std::optional<std::string> code;
    return code;
}

SystemLanguage::LocaleSource& platformLocales() {
    static SystemLanguage::LocaleSource source;
    return source;
}
}  // namespace

void SystemLanguage::setOverride(std::optional<std::string> code) {
    // Reduced before it is stored: "ja_JP" is kept as "ja", while a name without a usable
    // language, such as "C", clears the override.
    if (code) code = languageOf(*code);
    overrideCode() = std::move(code);
}

void SystemLanguage::setPlatformLocales(LocaleSource source) { platformLocales() = std::move(source); }

bool SystemLanguage::overridden() { return overrideCode().has_value(); }

std::optional<std::string> SystemLanguage::languageOf(std::string_view locale) {
    std::string lang;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lang.empty() || lang == "c" || lang == "posix") return std::nullopt;
    return lang;
}

std::optional<std::string> SystemLanguage::firstOf(const std::vector<std::string>& locales) {
    for (const auto& l : locales) {
        // LANGUAGE may hold a list: "ja:en".
        std::string_view rest = l;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            // Without a colon, npos makes substr() take all that is left. In "C:ja", "C" gives
            // nothing, the text up to the colon is cut off and "ja" is returned.
            if (auto lang = languageOf(rest.substr(0, colon))) return lang;
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    return std::nullopt;
}

std::optional<std::string> SystemLanguage::fromEnvironment() {
    std::vector<std::string> env;
    // Unset and empty variables are skipped, and "C" does not end the search: LC_ALL=C with
    // LANG=ja_JP.UTF-8 still gives "ja".
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) env.emplace_back(v);
    return firstOf(env);
}

std::string SystemLanguage::code() {
    if (overrideCode()) return *overrideCode();
    // SDL reads LANG before LANGUAGE on Unix; the variables in their own order come first,
    // and the platform's list speaks where none is set.
    if (auto lang = fromEnvironment()) return *lang;
    if (!platformLocales()) return "en";
    return firstOf(platformLocales()()).value_or("en");
}

}  // namespace engine
