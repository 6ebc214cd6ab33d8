#pragma once
// The device's system language, as a lower-case language code ("ja", "en").
// Order: an override (the --lang option), the LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG variables, then the platform's preferred locales; "en" when none says.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SystemLanguage {
public:
    static std::string code();
    static bool isJapanese() { return code() == "ja"; }
    // Nothing clears it.
    static void setOverride(std::optional<std::string> code);
    // The --lang option was given: it wins over the player's stored choice too.
    static bool overridden();

    // The language part of a locale name: "ja_JP.UTF-8" and "ja-JP" give "ja";
    // "C" and "POSIX" give nothing.
    static std::optional<std::string> languageOf(std::string_view locale);
    // The first usable language of LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order.
    static std::optional<std::string> fromEnvironment();
    // The first usable language of the list.
    static std::optional<std::string> firstOf(const std::vector<std::string>& locales);

    // The platform's preferred locales ("ja_JP", "en"...), asked when no
    // variable says; the back end the app starts installs it. None: "en".
    using LocaleSource = std::function<std::vector<std::string>()>;
    static void setPlatformLocales(LocaleSource source);
};

}  // namespace engine
