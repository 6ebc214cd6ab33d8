/*
 * Holds the headwords and refused words as sets and hands both to WordRule::judge, which decides;
 * any result at all counts as acceptance.
 */
#include "level_checker/word_judge.h"

WordJudge::WordJudge(const std::vector<std::string>& headwords, const std::vector<std::string>& refused)
    : headwords_(headwords.begin(), headwords.end()) {
    for (const auto& r : refused)
        if (!r.empty()) refused_.insert(r);
}

bool WordJudge::accepts(std::string_view spelled) const {
    return WordRule::judge(spelled, refused_, [this](const std::string& form) { return headwords_.count(form) > 0; })
        .has_value();
}
