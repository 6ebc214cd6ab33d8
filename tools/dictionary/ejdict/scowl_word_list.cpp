/*
 * Collects words from several lists into one map from spelling to size, converting each to UTF-8
 * first so that lookups use one encoding.
 */
#include "ejdict/scowl_word_list.h"

#include "ejdict/text_encoding.h"
#include "ejdict/text_tools.h"

namespace ejdict {

void ScowlWordList::add(std::string_view text, int size) {
    for (auto line : TextTools::splitLines(text)) {
        auto word = TextTools::trim(line);
        if (word.empty()) continue;
        auto [at, inserted] = sizes_.try_emplace(TextEncoding::utf8OrLatin1(word), size);
        if (!inserted && size < at->second) at->second = size;
    }
}

// Relies on 0 meaning "not listed", so lists must be added with sizes above 0.
bool ScowlWordList::contains(std::string_view word) const { return sizeOf(word) > 0; }

int ScowlWordList::sizeOf(std::string_view word) const {
    auto at = sizes_.find(std::string(word));
    return at == sizes_.end() ? 0 : at->second;
}

}  // namespace ejdict
