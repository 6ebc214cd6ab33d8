#pragma once
// British and American spellings of one word (colour/color, organise/organize,
// analyse/analyze, centre/center, catalogue/catalog, defence/defense,
// travelled/traveled): the dictionary shows both the same meaning. A British
// spelling is paired with the American spellings its regular differences
// give, where the American word list knows them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ejdict {

struct SpellingPair {
    std::string british;
    std::string american;
    bool operator==(const SpellingPair&) const = default;
};

class SpellingVariants {
public:
    // The American spellings a British one may have, nearest first; never the word itself.
    static std::vector<std::string> americanCandidates(std::string_view british);
    // Pairs each British-only word with the first of its candidates that isAmerican knows.
    static std::vector<SpellingPair> pair(const std::vector<std::string>& britishOnly,
                                          const std::function<bool(const std::string&)>& isAmerican);
};

}  // namespace ejdict
