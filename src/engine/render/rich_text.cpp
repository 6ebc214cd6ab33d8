/*
 * Splits marked-up text into coloured runs in one pass from left to right. The parser keeps a
 * stack of open tag colours and the start of the pending run; a recognised tag flushes that run in
 * the colour in force before the stack changes. Stripping reuses the same parse, so both agree on
 * what counts as a tag.
 */
#include "engine/render/rich_text.h"

#include <optional>

namespace engine {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

struct OpenTag {
    Color color;
    std::size_t length;  // bytes of the whole tag
};

// A well-formed opening colour tag at the start of `s`, if there is one.
std::optional<OpenTag> readOpenTag(std::string_view s) {
    if (!s.starts_with(kOpen)) return std::nullopt;
    const std::size_t end = s.find('>', kOpen.size());
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view value = s.substr(kOpen.size(), end - kOpen.size());
    // The size check keeps a lone quote from being taken as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"')) {
        if (value.back() != value.front()) return std::nullopt;
        value = value.substr(1, value.size() - 2);
    }
    const auto color = Color::fromHex(value);
    if (!color) return std::nullopt;
    // For <color='#FFFF99'> the '>' is at index 16, so the length is 17.
    return OpenTag{*color, end + 1};
}

void appendRun(std::vector<TextSpan>& spans, std::string_view text, Color color, bool tagged) {
    if (text.empty()) return;
    // The tagged flag must match too: an untagged run follows a later base colour through tint(),
    // a tagged one keeps its own.
    if (!spans.empty() && spans.back().color == color && spans.back().tagged == tagged) {
        spans.back().text += text;
    } else {
        spans.push_back({std::string(text), color, tagged});
    }
}

}  // namespace

std::vector<TextSpan> RichText::parse(std::string_view text, Color base) {
    std::vector<TextSpan> spans;
    std::vector<Color> open;  // colours of the tags in force, innermost last
    std::size_t runStart = 0;
    std::size_t i = 0;
    const auto current = [&] { return open.empty() ? base : RichText::tint(open.back(), true, base); };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (auto tag = readOpenTag(rest)) {
            appendRun(spans, text.substr(runStart, i - runStart), current(), !open.empty());
            open.push_back(tag->color);
            i += tag->length;
            runStart = i;
        } else if (rest.starts_with(kClose) && !open.empty()) {
            appendRun(spans, text.substr(runStart, i - runStart), current(), !open.empty());
            open.pop_back();
            i += kClose.size();
            runStart = i;
        } else {
            // Not a tag: runStart stays put, so the '<' remains in the pending run as plain text.
            ++i;
        }
    }
    appendRun(spans, text.substr(runStart), current(), !open.empty());
    return spans;
}

std::string RichText::strip(std::string_view text) {
    std::string out;
    for (const auto& span : parse(text, Color::white())) out += span.text;
    return out;
}

}  // namespace engine
