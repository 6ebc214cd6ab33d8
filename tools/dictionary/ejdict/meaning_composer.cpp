#include "ejdict/meaning_composer.h"

#include "ejdict/text_encoding.h"

#include <algorithm>

namespace ejdict {

namespace {

struct Scored {
    const GlossCandidate* candidate;
    double weight;
    bool loan;         // katakana only: ハウス, ブック
    size_t rank = 0;   // place among its part of speech's glosses
};

struct Group {
    PartOfSpeech pos;
    std::vector<Scored*> candidates;  // by rank
    std::vector<const Scored*> chosen;
    double score = 0;
    size_t order = 0;
};

bool heavier(const Scored* a, const Scored* b) {
    if (a->weight != b->weight) return a->weight > b->weight;
    return a->candidate->order < b->candidate->order;
}

// Within a part of speech a katakana loan follows every Japanese word that
// outweighs it, and every one EDICT counts as a common word that has at least
// half its weight: 家 before ハウス, 本 before ブック, 寝台 before ベッド; but
// テレビ before 電視 and バス before 乗合自動車 (rare words the dictionaries
// barely attest), パン before 食パン. Candidates come heaviest first.
constexpr double kCommonShare = 0.5;

bool precedesLoan(const Scored* native, const Scored* loan) {
    return native->weight >= loan->weight * (native->candidate->common ? kCommonShare : 1.0);
}

void rankLoansAfterNativeWords(std::vector<Scored*>& candidates) {
    std::vector<Scored*> native, loans, ranked;
    for (auto* c : candidates) (c->loan ? loans : native).push_back(c);
    size_t n = 0, l = 0;
    while (n < native.size() || l < loans.size()) {
        bool nativeFirst = l == loans.size() || (n < native.size() && precedesLoan(native[n], loans[l]));
        ranked.push_back(nativeFirst ? native[n++] : loans[l++]);
    }
    for (size_t i = 0; i < ranked.size(); ++i) ranked[i]->rank = i;
    candidates = std::move(ranked);
}

}  // namespace

std::vector<MeaningGroup> MeaningComposer::select(const std::vector<GlossCandidate>& candidates,
                                                  const PosBonus& bonus, const MeaningLimits& limits) {
    // Fallback glosses count only for a word without any trusted one.
    bool trusted = std::any_of(candidates.begin(), candidates.end(), [](const auto& c) { return c.weight() > 0; });
    std::vector<Scored> scored;
    scored.reserve(candidates.size());
    for (const auto& c : candidates) {
        double weight = trusted ? c.weight() : c.fallbackWeight;
        if (weight > 0) scored.push_back({&c, weight, TextEncoding::isKatakanaWord(c.japanese), 0});
    }
    double top = 0;
    for (const auto& s : scored) top = std::max(top, s.weight);
    if (top <= 0) return {};

    std::vector<Group> groups;
    for (auto& s : scored) {
        if (s.weight < limits.keepRatio * top) continue;
        auto at = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.pos == s.candidate->pos; });
        if (at == groups.end()) {
            groups.push_back({s.candidate->pos, {}, {}, 0, s.candidate->order});
            at = groups.end() - 1;
        }
        at->candidates.push_back(&s);
        at->order = std::min(at->order, s.candidate->order);
    }
    // A part of speech ranks by its best glosses, not by how many it has.
    for (auto& g : groups) {
        std::sort(g.candidates.begin(), g.candidates.end(), heavier);
        double share = 1;
        for (size_t i = 0; i < g.candidates.size() && i < 3; ++i, share /= 2) g.score += share * g.candidates[i]->weight;
        g.score *= bonus ? bonus(g.pos) : 1.0;
        rankLoansAfterNativeWords(g.candidates);
    }
    std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        return a.score != b.score ? a.score > b.score : a.order < b.order;
    });
    if (groups.size() > limits.maxGroups) groups.resize(limits.maxGroups);

    // Every part of speech shows its best gloss; the rest of the room goes
    // to the strongest remaining glosses, while the text stays short.
    size_t length = 0;
    size_t count = 0;
    auto take = [&](Group& g, const Scored* c) {
        size_t extra = TextEncoding::codePointCount(c->candidate->japanese) + 1 + (g.chosen.empty() ? 4 : 0);
        if (count > 0 && (count >= limits.maxGlosses || length + extra > limits.maxCodePoints)) return false;
        g.chosen.push_back(c);
        length += extra;
        ++count;
        return true;
    };
    for (auto& g : groups) take(g, g.candidates.front());
    std::vector<std::pair<Group*, const Scored*>> rest;
    for (auto& g : groups)
        if (!g.chosen.empty())
            for (size_t i = 1; i < g.candidates.size(); ++i) rest.emplace_back(&g, g.candidates[i]);
    std::stable_sort(rest.begin(), rest.end(), [](const auto& a, const auto& b) { return heavier(a.second, b.second); });
    for (auto& [g, c] : rest) take(*g, c);

    std::vector<MeaningGroup> result;
    for (auto& g : groups) {
        if (g.chosen.empty()) continue;
        std::sort(g.chosen.begin(), g.chosen.end(), [](const Scored* a, const Scored* b) { return a->rank < b->rank; });
        MeaningGroup group{g.pos, {}};
        for (const auto* c : g.chosen) group.glosses.push_back(c->candidate->japanese);
        result.push_back(std::move(group));
    }
    return result;
}

std::string MeaningComposer::text(const std::vector<MeaningGroup>& groups) {
    std::string out;
    for (const auto& g : groups) {
        if (!out.empty()) out += "/";
        out += labelOf(g.pos);
        for (size_t i = 0; i < g.glosses.size(); ++i) {
            if (i > 0) out += "、";
            out += g.glosses[i];
        }
    }
    return out;
}

}  // namespace ejdict
