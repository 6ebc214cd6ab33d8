#pragma once
// Reads EDICT backwards: every English gloss that is itself an English
// headword ("cat", "to go") becomes a Japanese gloss of that headword, weighted
// by how central it is to the entry: common entries and first glosses count
// most; archaic, slang, vulgar, derogatory and children's senses are skipped.
// Only the entry's first sense is trusted to name what the Japanese word
// means: 犬 is first "dog", and only later "informer", so it is no trusted
// gloss of "informer". Later and colloquial senses are fallback glosses.
#include "ejdict/edict_reader.h"
#include "ejdict/gloss_table.h"

#include <functional>
#include <string>
#include <string_view>

namespace ejdict {

class EdictInverter {
public:
    using KnownWord = std::function<bool(std::string_view word)>;
    using HasPos = std::function<bool(std::string_view word, PartOfSpeech pos)>;

    EdictInverter(KnownWord known, HasPos hasPos);

    // Number of glosses added.
    size_t add(const EdictEntry& entry, GlossTable& table) const;

    struct Headword {
        std::string text;
        bool verb = false;     // the gloss read "to ..."
        bool trimmed = false;  // a parenthesised remark was taken off
    };
    // "to go (somewhere)" -> {"go", verb, trimmed}
    static Headword headwordOf(std::string_view gloss);
    // 0 for senses to skip, else the factor the sense's tags give.
    static double tagFactor(const EdictSense& sense);
    static GlossTier tierOf(const EdictSense& sense, size_t senseIndex);

private:
    KnownWord known_;
    HasPos hasPos_;
};

}  // namespace ejdict
