/*
 * Collects Japanese glosses for English words and merges the evidence for each. A gloss is cleaned
 * and checked, then passed through the font and refused-list filters when the table has them, and
 * only then stored. One already held for the same word and part of speech has its evidence merged;
 * a new one gets the next order number, counted across all words.
 */
#include "ejdict/gloss_table.h"

#include "ejdict/text_encoding.h"
#include "ejdict/text_tools.h"

#include <algorithm>

namespace ejdict {

namespace {
constexpr size_t kMaxGlossLength = 20;  // code points: longer ones are explanations, not glosses
}

namespace {

// Full-width Latin letters and digits as the game font writes them: Ｂ細胞 ->
// B細胞. The full-width slash stays: as "/" it would split the meaning.
std::string halfWidthLatin(std::string_view text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        size_t start = at;
        char32_t c = TextEncoding::decode(text, at);
        // U+FF22 (Ｂ) minus 0xFF01 plus 0x21 is 0x42, ASCII B. decode has moved at past the
        // character, so the else branch copies its bytes unchanged.
        if (c >= 0xFF01 && c <= 0xFF5E && c != 0xFF0F) out += static_cast<char>(c - 0xFF01 + 0x21);
        else out.append(text.substr(start, at - start));
    }
    return out;
}

}  // namespace

std::optional<std::string> GlossTable::cleanJapanese(std::string_view raw) {
    const std::string narrowed = halfWidthLatin(TextTools::trim(raw));
    std::string_view gloss = narrowed;
    if (gloss.empty() || !TextEncoding::hasJapanese(gloss)) return std::nullopt;
    // Runs after the narrowing, so a full-width ＜ or ＋ is caught here in its ASCII form, while ／
    // passes.
    if (gloss.find_first_of("/<>+|\t") != std::string_view::npos) return std::nullopt;
    if (gloss.find("〈") != std::string_view::npos || gloss.find("〉") != std::string_view::npos) return std::nullopt;
    if (!TextEncoding::isValidUtf8(gloss) || TextEncoding::codePointCount(gloss) > kMaxGlossLength) return std::nullopt;
    return std::string(gloss);
}

bool GlossTable::add(std::string_view word, PartOfSpeech pos, std::string_view japanese,
                     const GlossEvidence& evidence) {
    auto gloss = cleanJapanese(japanese);
    if (gloss && drawable_) gloss = drawable_->fit(*gloss);
    // The refused list is asked about the fitted spelling, the one that would be stored.
    if (!gloss || word.empty() || evidence.weight <= 0 || (refused_ && refused_->refuses(*gloss))) return false;
    auto& candidates = words_[std::string(word)];
    auto at = std::find_if(candidates.begin(), candidates.end(),
                           [&](const GlossCandidate& c) { return c.pos == pos && c.japanese == *gloss; });
    if (at == candidates.end()) {
        candidates.push_back({pos, *gloss, 0, 0, 0, next_++, false});
        at = candidates.end() - 1;
    }
    bool trusted = evidence.tier == GlossTier::Trusted;
    double& slot = !trusted                                   ? at->fallbackWeight
                   : evidence.source == GlossSource::FreeDict ? at->freeDictWeight
                                                              : at->edictWeight;
    // Weights 2 then 5 from one source leave 5; FreeDict 2 and EDICT 5 sit in separate slots and
    // total 7 in weight().
    slot = std::max(slot, evidence.weight);
    at->common |= trusted && evidence.common;
    return true;
}

const std::vector<GlossCandidate>* GlossTable::find(std::string_view word) const {
    auto at = words_.find(std::string(word));
    return at == words_.end() ? nullptr : &at->second;
}

}  // namespace ejdict
