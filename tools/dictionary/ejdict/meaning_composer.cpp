#include "ejdict/meaning_composer.h"

#include "ejdict/text_encoding.h"

#include <algorithm>

namespace ejdict {

namespace {

struct Group {
    PartOfSpeech pos;
    std::vector<const GlossCandidate*> candidates;  // best first
    std::vector<const GlossCandidate*> chosen;
    double score = 0;
    size_t order = 0;
};

bool better(const GlossCandidate* a, const GlossCandidate* b) {
    if (a->weight() != b->weight()) return a->weight() > b->weight();
    return a->order < b->order;
}

}  // namespace

std::vector<MeaningGroup> MeaningComposer::select(const std::vector<GlossCandidate>& candidates,
                                                  const PosBonus& bonus, const MeaningLimits& limits) {
    double top = 0;
    for (const auto& c : candidates) top = std::max(top, c.weight());
    if (top <= 0) return {};

    std::vector<Group> groups;
    for (const auto& c : candidates) {
        if (c.weight() < limits.keepRatio * top) continue;
        auto at = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.pos == c.pos; });
        if (at == groups.end()) {
            groups.push_back({c.pos, {}, {}, 0, c.order});
            at = groups.end() - 1;
        }
        at->candidates.push_back(&c);
        at->order = std::min(at->order, c.order);
    }
    // A part of speech ranks by its best glosses, not by how many it has.
    for (auto& g : groups) {
        std::sort(g.candidates.begin(), g.candidates.end(), better);
        double share = 1;
        for (size_t i = 0; i < g.candidates.size() && i < 3; ++i, share /= 2) g.score += share * g.candidates[i]->weight();
        g.score *= bonus ? bonus(g.pos) : 1.0;
    }
    std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        return a.score != b.score ? a.score > b.score : a.order < b.order;
    });
    if (groups.size() > limits.maxGroups) groups.resize(limits.maxGroups);

    // Every part of speech shows its best gloss; the rest of the room goes
    // to the strongest remaining glosses, while the text stays short.
    size_t length = 0;
    size_t count = 0;
    auto take = [&](Group& g, const GlossCandidate* c) {
        size_t extra = TextEncoding::codePointCount(c->japanese) + 1 + (g.chosen.empty() ? 4 : 0);
        if (count > 0 && (count >= limits.maxGlosses || length + extra > limits.maxCodePoints)) return false;
        g.chosen.push_back(c);
        length += extra;
        ++count;
        return true;
    };
    for (auto& g : groups) take(g, g.candidates.front());
    std::vector<std::pair<Group*, const GlossCandidate*>> rest;
    for (auto& g : groups)
        if (!g.chosen.empty())
            for (size_t i = 1; i < g.candidates.size(); ++i) rest.emplace_back(&g, g.candidates[i]);
    std::stable_sort(rest.begin(), rest.end(), [](const auto& a, const auto& b) { return better(a.second, b.second); });
    for (auto& [g, c] : rest) take(*g, c);

    std::vector<MeaningGroup> result;
    for (auto& g : groups) {
        if (g.chosen.empty()) continue;
        std::sort(g.chosen.begin(), g.chosen.end(), better);
        MeaningGroup group{g.pos, {}};
        for (const auto* c : g.chosen) group.glosses.push_back(c->japanese);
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
