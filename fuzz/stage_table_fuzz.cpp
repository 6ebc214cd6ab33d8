// The stage list: rows split at every line end, fields at every comma, and
// each level's row checked for its ten fields and its numbers.
#include <string>

#include "fuzz_check.h"
#include "state/csv_reader.h"
#include "state/stage_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const auto text = fuzz::text(data, size);
    CSVReader::Rows rows = CSVReader::split(text);
    for (const auto& row : rows)
        for (const std::string& field : row) {
            FUZZ_CHECK(field.find_first_of(",\r\n") == std::string::npos);
            if (auto n = StageTable::parseInt(field)) FUZZ_CHECK(StageTable::parseInt(std::to_string(*n)) == n);
        }
    const StageTable table(rows, "CSV/StageListData");
    const int32_t levels = static_cast<int32_t>(rows.size()) + 1;
    for (int32_t level : {-1, 0, levels, INT32_MAX})
        FUZZ_CHECK(!table.row(level) || (level > 0 && level < levels));
    for (int32_t level = 1; level < levels && level <= 64; ++level) {
        auto row = table.row(level);
        if (!row) FUZZ_CHECK(row.error().text().rfind("CSV/StageListData", 0) == 0);
    }
    return 0;
}
