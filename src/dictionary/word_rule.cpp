/*
 * Decides whether a spelling counts as a word and hands back the form the dictionary holds. The
 * refused list is consulted only after a lookup succeeds, and a refused word gives the same empty
 * result as an unknown one.
 */
#include "dictionary/word_rule.h"

std::optional<std::string> WordRule::judge(std::string_view spelled, const Refused& refusedWords,
                                           const Lookup& lookup) {
    if (spelled.size() < kShortest) return std::nullopt;
    for (std::string& form : lookupForms(spelled))
        if (lookup(form)) {
            // Ending the search here loses nothing: the check covers all casings, so the other
            // form would be refused too.
            if (refused(spelled, refusedWords)) return std::nullopt;
            // The loop keeps the temporary array alive, so its string can be moved out.
            return std::move(form);
        }
    return std::nullopt;
}

bool WordRule::refused(std::string_view spelled, const Refused& refusedWords) {
    return refusedWords.count(lower(spelled)) || refusedWords.count(capitalised(spelled)) ||
           refusedWords.count(upper(spelled));
}

std::array<std::string, 2> WordRule::lookupForms(std::string_view spelled) {
    return {lower(spelled), capitalised(spelled)};
}

std::string WordRule::lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string WordRule::upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string WordRule::capitalised(std::string_view s) {
    std::string out = lower(s);
    // "tOM" becomes "Tom".
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}
