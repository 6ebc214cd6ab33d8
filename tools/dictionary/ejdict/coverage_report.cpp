/*
 * Reduces raw word-list texts to distinct lower-case words, tests each against a caller's
 * predicate, and formats the resulting share together with the first misses.
 */
#include "ejdict/coverage_report.h"

#include "ejdict/text_tools.h"

#include <cstdio>
#include <unordered_set>

namespace ejdict {

std::string Coverage::summary(size_t missingShown) const {
    char figures[96];
    std::snprintf(figures, sizeof figures, "%.2f%% (%zu of %zu)", ratio() * 100.0, present, listed);
    std::string text = name + ": " + figures;
    if (!missing.empty()) {
        text += ", missing:";
        for (size_t i = 0; i < missing.size() && i < missingShown; ++i) text += " " + missing[i];
        // The dots appear only when words were cut off: 25 misses with missingShown 20 print 20
        // words and then " ...".
        if (missing.size() > missingShown) text += " ...";
    }
    return text;
}

std::vector<std::string> CoverageReport::lowerCaseWords(const std::vector<std::string>& texts) {
    std::vector<std::string> words;
    std::unordered_set<std::string> seen;
    for (const auto& text : texts)
        for (auto line : TextTools::splitLines(text)) {
            auto word = TextTools::trim(line);
            // A word enters seen only after passing the letter test, and emplace reports false for
            // a repeat, so the first occurrence fixes the order.
            if (TextTools::isLowerAscii(word) && seen.emplace(word).second) words.emplace_back(word);
        }
    return words;
}

Coverage CoverageReport::measure(std::string name, const std::vector<std::string>& words,
                                 const std::function<bool(const std::string&)>& present) {
    // listed counts duplicates too, so present plus missing.size() equals it.
    Coverage coverage{std::move(name), words.size(), 0, {}};
    for (const auto& w : words) {
        if (present(w)) ++coverage.present;
        else coverage.missing.push_back(w);
    }
    return coverage;
}

}  // namespace ejdict
