/*
 * Copies the shipped level table line by line, swapping in fixture rows, and writes it with the
 * fixture layouts into the test's folder.
 */
#include "e2e/fixture_levels.h"

#include <fstream>
#include <sstream>

namespace e2e {

FixtureLevel oneMoveLevel2() { return {"2,1,1,0,0,1,4,2400,0,999", "+,*,+,+,\nC,A,T,+,\nD,O,G,+,"}; }

FixtureLevel emptyLevel40() { return {"40,0,0,0,0,18,7,11600,0,999", "C,A,T,\nD,O,G,"}; }

std::filesystem::path writeFixtureLevels(const GameFolder& folder, const std::map<int, FixtureLevel>& levels) {
    std::ifstream shipped(std::string(PELLUME_SOURCE_RESOURCES) + "/CSV/StageListData.csv");
    std::ostringstream table;
    std::string line;
    for (int row = 0; std::getline(shipped, line); ++row) {
        // A CRLF table leaves the \r on the line, since getline strips only \n.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto replaced = levels.find(row);
        table << (row > 0 && replaced != levels.end() ? replaced->second.row : line) << "\n";
    }
    folder.write("levels/CSV/StageListData.csv", table.str());
    for (const auto& [level, fixture] : levels)
        folder.write("levels/CSV/stage" + std::to_string(level) + ".csv", fixture.layout);
    return folder.root() / "levels";
}

}  // namespace e2e
