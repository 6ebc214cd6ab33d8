#pragma once
// Keeps every meaning drawable by the game's fonts. A gloss with a character
// the fonts lack is first written with the common form of that character
// (髙 -> 高, 﨑 -> 崎: variant and compatibility forms of everyday kanji);
// a gloss still undrawable then is left out, since an empty box teaches
// nothing. Without a check every character counts as drawable.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ejdict {

class DrawableText {
public:
    using Check = std::function<bool(char32_t)>;

    DrawableText() = default;
    explicit DrawableText(Check drawable) : drawable_(std::move(drawable)) {}

    bool checks() const { return static_cast<bool>(drawable_); }
    bool drawable(char32_t c) const { return !drawable_ || drawable_(c); }
    // The characters of text that cannot be drawn, each once, in order.
    std::vector<char32_t> undrawable(std::string_view text) const;
    // text with undrawable variants in their common form; none when a
    // character has no drawable form. Counts what it mapped and refused.
    std::optional<std::string> fit(std::string_view text) const;
    // The common form of a variant character; the character itself when it has none.
    static char32_t commonForm(char32_t c);
    static std::string encode(char32_t c);

    size_t mapped() const { return mapped_; }
    size_t refused() const { return refused_; }

private:
    Check drawable_;
    mutable size_t mapped_ = 0;
    mutable size_t refused_ = 0;
};

}  // namespace ejdict
