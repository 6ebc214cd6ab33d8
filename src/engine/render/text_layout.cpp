#include "engine/render/text_layout.h"

#include <algorithm>

#include "engine/render/rich_text.h"
#include "engine/render/utf8.h"

// Sections: characters of a text / break rules / wrapping / runs / build.
namespace engine {

namespace {

constexpr char32_t kNoBreakSpace = 0x00A0;

struct Char {
    char32_t cp;
    std::string utf8;  // what is drawn (U+00A0 becomes a space)
    Color color;
    bool tagged;
};
using Chars = std::vector<Char>;

// The text's hard lines, each a list of coloured characters.
std::vector<Chars> splitLines(const TextDraw& draw) {
    std::vector<TextSpan> spans = draw.richText ? RichText::parse(draw.text, draw.color)
                                                : std::vector<TextSpan>{{std::string(draw.text), draw.color}};
    std::vector<Chars> lines(1);
    for (const auto& span : spans) {
        const std::string_view s = span.text;
        for (std::size_t i = 0; i < s.size();) {
            const char32_t cp = utf8::next(s, i);
            if (cp == '\r') {
                if (i < s.size() && s[i] == '\n') ++i;
                lines.emplace_back();
            } else if (cp == '\n') {
                lines.emplace_back();
            } else {
                Char c{cp, {}, span.color, span.tagged};
                utf8::append(c.utf8, cp == kNoBreakSpace ? U' ' : cp);
                lines.back().push_back(std::move(c));
            }
        }
    }
    return lines;
}

// ---- break rules ----

bool closesLine(char32_t cp) {  // may not start a line
    static constexpr std::u32string_view set =
        U"、。，．！？）」』】〕〉》ー・：；ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ),.!?;:]";
    return set.find(cp) != std::u32string_view::npos;
}

bool opensLine(char32_t cp) {  // may not end a line
    static constexpr std::u32string_view set = U"「『（【〈《〔([";
    return set.find(cp) != std::u32string_view::npos;
}

// A katakana word (its long vowel mark included, the middle dot between words not).
bool katakana(char32_t cp) { return (cp >= 0x30A1 && cp <= 0x30FA) || cp == 0x30FC || (cp >= 0x31F0 && cp <= 0x31FF); }
bool kanji(char32_t cp) { return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) || cp == 0x3005; }

// May a wrapped line break between these two characters?
bool breakBetween(char32_t before, char32_t after) {
    if (before == kNoBreakSpace || after == kNoBreakSpace) return false;
    if (after == ' ') return false;  // spaces stay with the word before them
    if (before == ' ' || before == '/') return true;  // a meaning's senses part at "/"
    // A katakana word or a kanji compound moves to the next line whole; it is
    // cut only when it is wider than a whole line.
    if ((katakana(before) && katakana(after)) || (kanji(before) && kanji(after))) return false;
    if (!utf8::isWide(before) && !utf8::isWide(after)) return false;
    return !closesLine(after) && !opensLine(before);
}

// ---- wrapping ----

std::string joined(const Chars& chars, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t k = from; k < to; ++k) s += chars[k].utf8;
    return s;
}

// Splits one hard line into wrapped lines (ranges of its characters; trailing
// spaces at a wrap are left out).
std::vector<Chars> wrapLine(const Chars& line, const FontMetrics& metrics, float px, float maxWidth) {
    std::vector<Chars> out(1);
    float width = 0;      // of out.back(), including trailing spaces
    float trailing = 0;   // width of the spaces at its end
    const auto newLine = [&] {
        while (!out.back().empty() && out.back().back().cp == ' ') out.back().pop_back();
        out.emplace_back();
        width = trailing = 0;
    };
    std::size_t i = 0;
    while (i < line.size()) {
        // One unit: up to the next break opportunity, its trailing spaces included.
        std::size_t end = i + 1;
        while (end < line.size() && !breakBetween(line[end - 1].cp, line[end].cp)) ++end;
        std::size_t core = end;
        while (core > i && line[core - 1].cp == ' ') --core;
        const float coreWidth = metrics.width(joined(line, i, core), px);
        const float spaceWidth = metrics.width(joined(line, core, end), px);

        if (!out.back().empty() && core > i && width + coreWidth > maxWidth) newLine();
        if (out.back().empty() && coreWidth > maxWidth) {
            // Wider than a whole line: cut between letters, at least one per line.
            for (std::size_t k = i; k < core; ++k) {
                const float w = metrics.width(line[k].utf8, px);
                if (!out.back().empty() && width + w > maxWidth) newLine();
                out.back().push_back(line[k]);
                width += w;
            }
            for (std::size_t k = core; k < end; ++k) out.back().push_back(line[k]);
            width += spaceWidth;
            trailing = spaceWidth;
        } else {
            for (std::size_t k = i; k < end; ++k) out.back().push_back(line[k]);
            width += coreWidth + spaceWidth;
            trailing = core < end ? spaceWidth : 0;
        }
        i = end;
    }
    if (out.size() > 1)
        while (!out.back().empty() && out.back().back().cp == ' ') out.back().pop_back();
    return out;
}

// ---- runs ----

TextLine makeLine(const Chars& chars, const FontMetrics& metrics, float px) {
    TextLine line;
    std::size_t i = 0;
    while (i < chars.size()) {
        std::size_t end = i + 1;
        while (end < chars.size() && chars[end].color == chars[i].color && chars[end].tagged == chars[i].tagged) ++end;
        TextRun run{joined(chars, i, end), chars[i].color, chars[i].tagged, line.width, 0};
        run.width = metrics.width(run.text, px);
        line.width += run.width;
        line.runs.push_back(std::move(run));
        i = end;
    }
    return line;
}

float alignFactor(HAlign a) { return a == HAlign::Left ? 0.0f : a == HAlign::Center ? 0.5f : 1.0f; }
float alignFactor(VAlign a) { return a == VAlign::Top ? 0.0f : a == VAlign::Middle ? 0.5f : 1.0f; }

}  // namespace

std::string TextLine::text() const {
    std::string s;
    for (const auto& run : runs) s += run.text;
    return s;
}

TextLayout TextLayout::build(const FontMetrics& metrics, const TextDraw& draw) {
    TextLayout layout;
    layout.hAlign = draw.hAlign;
    layout.vAlign = draw.vAlign;
    const float px = std::max(0.0f, draw.pixelSize);
    layout.lineHeight = metrics.lineHeight(px) * draw.lineSpacing;
    if (draw.text.empty() || px <= 0) return layout;

    const bool wrap = draw.wrap && draw.box.w > 0;
    for (const Chars& hard : splitLines(draw)) {
        if (!wrap) {
            layout.lines.push_back(makeLine(hard, metrics, px));
            continue;
        }
        for (const Chars& soft : wrapLine(hard, metrics, px, draw.box.w))
            layout.lines.push_back(makeLine(soft, metrics, px));
    }
    for (const auto& line : layout.lines) layout.size.x = std::max(layout.size.x, line.width);
    layout.size.y = layout.lineHeight * static_cast<float>(layout.lines.size());
    return layout;
}

Vec2 TextLayout::lineOrigin(std::size_t index, const Rect& box) const {
    const float width = index < lines.size() ? lines[index].width : 0;
    return {box.x + (box.w - width) * alignFactor(hAlign),
            box.y + (box.h - size.y) * alignFactor(vAlign) + lineHeight * static_cast<float>(index)};
}

}  // namespace engine
