/*
 * Decides whether a gloss must be kept out of the meanings. parse turns each pattern line into a
 * bare word and two flags for its open ends, and refuses picks the comparison from those flags,
 * stopping at the first pattern that matches.
 */
#include "ejdict/refused_glosses.h"

#include "ejdict/text_encoding.h"
#include "ejdict/text_tools.h"

#include <stdexcept>

namespace ejdict {

RefusedGlosses RefusedGlosses::parse(std::string_view text) {
    RefusedGlosses refused;
    auto lines = TextTools::splitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = TextTools::trim(lines[i]);
        if (line.empty() || line.front() == '#') continue;
        Pattern pattern;
        if (line.front() == '*') {
            pattern.openStart = true;
            line.remove_prefix(1);
        }
        // A line of one "*" is empty by now, and back() must not be called on an empty view.
        if (!line.empty() && line.back() == '*') {
            pattern.openEnd = true;
            line.remove_suffix(1);
        }
        line = TextTools::trim(line);
        if (line.empty() || !TextEncoding::isValidUtf8(line))
            throw std::runtime_error("refused glosses line " + std::to_string(i + 1) +
                                     ": expected a word, optionally with * at either end");
        pattern.word = std::string(line);
        refused.patterns_.push_back(std::move(pattern));
    }
    return refused;
}

bool RefusedGlosses::refuses(std::string_view gloss) const {
    // Comparison is by bytes: "*くそ" refuses "犬のくそ" but not "くそったれ", which goes on after the word.
    for (const auto& p : patterns_) {
        bool match = p.openStart && p.openEnd ? gloss.find(p.word) != std::string_view::npos
                     : p.openStart            ? TextTools::endsWith(gloss, p.word)
                     : p.openEnd              ? TextTools::startsWith(gloss, p.word)
                                              : gloss == p.word;
        if (match) return true;
    }
    return false;
}

}  // namespace ejdict
