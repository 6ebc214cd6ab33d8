#pragma once
// How many words of a frequency list the dictionary answers: the measure of
// whether the game knows the words players will try.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ejdict {

struct Coverage {
    std::string name;
    size_t listed = 0;
    size_t present = 0;
    std::vector<std::string> missing;  // in list order
    double ratio() const { return listed == 0 ? 1.0 : static_cast<double>(present) / static_cast<double>(listed); }
    std::string summary(size_t missingShown = 20) const;
};

class CoverageReport {
public:
    // Words of lower-case letters only, each once, in order: possessives
    // ("cat's") and names are not what a player spells.
    static std::vector<std::string> lowerCaseWords(const std::vector<std::string>& texts);
    static Coverage measure(std::string name, const std::vector<std::string>& words,
                            const std::function<bool(const std::string&)>& present);
};

}  // namespace ejdict
