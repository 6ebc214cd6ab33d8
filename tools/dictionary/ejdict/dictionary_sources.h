#pragma once
// Everything the builder reads, already parsed: filled from the Debian files
// by SourceLoader, or by hand in tests.
#include "ejdict/edict_reader.h"
#include "ejdict/freedict_reader.h"
#include "ejdict/refused_glosses.h"
#include "ejdict/scowl_word_list.h"
#include "ejdict/spelling_variants.h"
#include "ejdict/wordnet_lexicon.h"

#include <string>
#include <vector>

namespace ejdict {

// A meaning of our core glossary, written by hand: used as written.
struct GlossaryEntry {
    std::string word;
    std::string mean;
};

struct DictionarySources {
    std::vector<FreeDictEntry> freeDict;
    std::vector<EdictEntry> edict;
    WordNetLexicon wordNet;
    ScowlWordList realWords;  // the spellings inflected forms must have
    std::vector<GlossaryEntry> glossary;      // our own meanings; they replace generated ones
    std::vector<SpellingPair> spellingPairs;  // British and American spellings of one word
    RefusedGlosses refused;  // Japanese no generated meaning may show
};

}  // namespace ejdict
