#pragma once
// How the game judges a spelled word, for the stage, the level checker and
// the word-book op of the automation seam alike: a word has at least two
// letters; its lower-case form is looked up first, then its capitalised form
// ("tom" is no headword, "Tom" is; an acronym held only in capitals is never
// found); a word whose lower-case, capitalised or upper-case form is in the
// refused list ("ignore_word", compared case included) never counts.
// Letters come off the blocks in capitals; any case may be passed in.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

class WordRule {
public:
    using Refused = std::unordered_set<std::string>;
    // Answers whether the dictionary holds this exact spelling (case included).
    using Lookup = std::function<bool(const std::string& form)>;

    static constexpr std::size_t kShortest = 2;

    // The form the dictionary held (lower case, else capitalised), or nothing
    // for a word that is too short, not held, or refused. lookup is asked in
    // that order and not again once it says yes.
    static std::optional<std::string> judge(std::string_view spelled, const Refused& refused, const Lookup& lookup);

    static bool refused(std::string_view spelled, const Refused& refused);
    // The forms looked up, in order.
    static std::array<std::string, 2> lookupForms(std::string_view spelled);

    // ASCII only: the dictionary's headwords and the blocks' letters are.
    static std::string lower(std::string_view s);
    static std::string upper(std::string_view s);
    static std::string capitalised(std::string_view s);

    WordRule() = delete;
};
