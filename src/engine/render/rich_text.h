#pragma once
// Colour markup of text labels: <color='#FFFF99'>met</color>.
//
// Accepted opening tags: <color=#..>, <color='#..'>, <color="#.."> with the hex
// forms of Color::fromHex. Tags nest (the innermost colour wins) and an
// unclosed tag colours the rest of the text. Anything else that looks like a
// tag, a malformed colour or a </color> with no open tag, stays as text, so a
// typo shows on screen instead of silently eating letters.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace engine {

struct TextSpan {
    std::string text;
    Color color;
    bool tagged = false;  // coloured by a tag (else the base colour)

    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

class RichText {
public:
    // Runs of one colour, in order; neighbouring runs of the same colour are
    // merged and empty runs dropped. Tag colours take the base colour's alpha
    // as a factor, so a fading label fades its coloured runs too (see tint()).
    static std::vector<TextSpan> parse(std::string_view text, Color base);
    // The text with its markup removed.
    static std::string strip(std::string_view text);
    // The colour a run shows with another base colour: the base itself for
    // untagged runs, the tag's colour with the base's alpha as a factor else.
    static Color tint(Color runColor, bool tagged, Color base) {
        return tagged ? runColor.withAlpha(runColor.a * base.a) : base;
    }
};

}  // namespace engine
