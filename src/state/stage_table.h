#pragma once
// The stage list "CSV/StageListData": row n describes level n, row 0 is a
// header that is never read. A level's row is checked when it is asked for,
// so a fault in one row refuses only that level.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/content_error.h"
#include "state/csv_reader.h"
#include "state/stage_row.h"

class StageTable {
public:
    static constexpr const char* kPath = "CSV/StageListData";

    // The table read with CSVReader; an error when the resource is missing.
    static Loaded<StageTable> load(std::string_view path = kPath);
    // The checked row of one level, straight from the resource.
    static Loaded<StageRow> loadRow(int32_t level, std::string_view path = kPath);

    StageTable(CSVReader::Rows rows, std::string path) : rows_(std::move(rows)), path_(std::move(path)) {}

    const CSVReader::Rows& rows() const { return rows_; }
    // Errors: no row for the level, fewer than 10 fields, a column 5-9 that is no number.
    Loaded<StageRow> row(int32_t level) const;

    // A decimal int32 with optional sign and surrounding white space; nothing otherwise.
    static std::optional<int32_t> parseInt(std::string_view field);

private:
    CSVReader::Rows rows_;
    std::string path_;
};
