#pragma once
// Turns a word's weighted glosses into the text of its meaning:
// "〈名〉猫/〈動〉吐く". Parts of speech are joined by "/" (the popup breaks the
// line there), glosses of one part by "、". Weak glosses (far below the best
// one) are left out and the count is capped, so a meaning stays a few lines.
// Within a part of speech Japanese words lead and katakana loans follow
// unless they are far better attested (テレビ, バス).
#include "ejdict/gloss_table.h"

#include <functional>
#include <string>
#include <vector>

namespace ejdict {

struct MeaningLimits {
    size_t maxGlosses = 6;
    size_t maxGroups = 4;
    double keepRatio = 0.3;     // of the best gloss's weight
    size_t maxCodePoints = 90;  // of the composed text
};

struct MeaningGroup {
    PartOfSpeech pos;
    std::vector<std::string> glosses;
};

class MeaningComposer {
public:
    // Extra weight of a part of speech for this word (how common the word is
    // in that use); 1 means none.
    using PosBonus = std::function<double(PartOfSpeech)>;

    static std::vector<MeaningGroup> select(const std::vector<GlossCandidate>& candidates, const PosBonus& bonus,
                                            const MeaningLimits& limits = {});
    static std::string text(const std::vector<MeaningGroup>& groups);
};

}  // namespace ejdict
