#pragma once
// Japanese words no meaning may show: slurs and vulgar words, which the
// dictionaries give for some senses of everyday words ("dog" -> ぶす).
// One pattern a line; "#" starts a comment line. A bare word refuses a gloss
// that is exactly it; a "*" at either end lets the gloss go on there:
//   ぶす      only "ぶす" ("いぶす", to smoke, stays)
//   *くそ*    any gloss holding "くそ" ("くそったれ", "犬のくそ")
//   ちくしょう*  any gloss starting with it
#include <string>
#include <string_view>
#include <vector>

namespace ejdict {

class RefusedGlosses {
public:
    // Throws std::runtime_error naming the line of a pattern that is empty
    // (it would refuse everything) or not UTF-8.
    static RefusedGlosses parse(std::string_view text);

    bool refuses(std::string_view gloss) const;
    bool empty() const { return patterns_.empty(); }

private:
    struct Pattern {
        std::string word;
        bool openStart = false;  // "*" in front: anything may come before
        bool openEnd = false;    // "*" at the end: anything may follow
    };
    std::vector<Pattern> patterns_;
};

}  // namespace ejdict
