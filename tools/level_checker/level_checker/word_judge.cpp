#include "level_checker/word_judge.h"

WordJudge::WordJudge(const std::vector<std::string>& headwords, const std::vector<std::string>& refused)
    : headwords_(headwords.begin(), headwords.end()) {
    for (const auto& r : refused)
        if (!r.empty()) refused_.insert(r);
}

bool WordJudge::refused(std::string_view spelled) const {
    return refused_.count(lower(spelled)) || refused_.count(capitalised(spelled)) || refused_.count(upper(spelled));
}

bool WordJudge::accepts(std::string_view spelled) const {
    if (spelled.size() < 2) return false;
    const bool found = headwords_.count(lower(spelled)) || headwords_.count(capitalised(spelled));
    return found && !refused(spelled);
}

std::string WordJudge::lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string WordJudge::upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string WordJudge::capitalised(std::string_view s) {
    std::string out = lower(s);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

std::vector<std::string> WordJudge::splitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}
