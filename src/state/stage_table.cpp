/*
 * Looks up a level in the stage list and turns its text fields into numbers. load splits the text
 * without checking it; row then checks that the level exists, that its row is long enough and that
 * its numbers parse, and returns the first fault with path and line. loadRow runs both steps and
 * loads the table anew on each call.
 */
#include "state/stage_table.h"

#include <charconv>
#include <cstdint>

#include "engine/platform/resources.h"
#include "state/csv_column.h"

namespace {

// Indexed by CSVColumn values in row's error text, so the order here must follow that enum.
constexpr const char* kColumnNames[kCSVColumnCount] = {"level", "neko_sum", "neko1",   "neko2",   "neko3",
                                                       "hand",  "m_letter", "m_score", "timeflg", "time"};

// The white space a decimal field may carry around it: tab, LF, VT, FF, CR, space.
constexpr std::string_view kWhiteSpace = "\t\n\v\f\r ";

}  // namespace

Loaded<StageTable> StageTable::load(std::string_view path) {
    auto text = engine::Resources::loadText(path);
    if (!text) return ContentError{std::string(path), 0, "the stage list is missing"};
    return StageTable(CSVReader::split(*text), std::string(path));
}

Loaded<StageRow> StageTable::loadRow(int32_t level, std::string_view path) {
    auto table = load(path);
    if (!table) return table.error();
    return table->row(level);
}

std::optional<int32_t> StageTable::parseInt(std::string_view field) {
    size_t first = field.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return std::nullopt;
    field = field.substr(first, field.find_last_not_of(kWhiteSpace) - first + 1);
    bool negative = field.front() == '-';
    if (field.front() == '+' || negative) field.remove_prefix(1);
    // from_chars accepts a minus sign of its own; without this digit check "--5" would be read as
    // 5.
    if (field.empty() || field.front() < '0' || field.front() > '9') return std::nullopt;

    // 64 bits, because the magnitude of -2147483648 does not fit an int32_t. The range check below
    // then refuses 2147483648 without a sign.
    int64_t magnitude = 0;
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), magnitude);
    // Digits too many for 64 bits fail through ec; "12a" fails because parsing stops before the
    // end.
    if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
    int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

Loaded<StageRow> StageTable::row(int32_t level) const {
    const int line = level >= 0 && level < INT32_MAX ? level + 1 : 0;  // row n is line n + 1
    // The header takes index 0, so 51 rows hold levels 1 to 50.
    if (level < 1 || static_cast<size_t>(level) >= rows_.size())
        return ContentError{path_, line, "no row for level " + std::to_string(level)};
    const auto& fields = rows_[static_cast<size_t>(level)];
    if (fields.size() < kCSVColumnCount)
        return ContentError{path_, line,
                            "the row of level " + std::to_string(level) + " has " + std::to_string(fields.size()) +
                                " fields, needs " + std::to_string(kCSVColumnCount)};

    int32_t numbers[kCSVColumnCount] = {};
    // Relies on hand to time being consecutive in CSVColumn. The columns before hand are not
    // parsed, so text there does no harm.
    for (int c = static_cast<int>(CSVColumn::hand); c <= static_cast<int>(CSVColumn::time); ++c) {
        auto value = parseInt(fields[static_cast<size_t>(c)]);
        if (!value)
            return ContentError{path_, line,
                                "field " + std::to_string(c) + " (" + kColumnNames[c] + ") is not a number: '" +
                                    fields[static_cast<size_t>(c)] + "'"};
        numbers[c] = *value;
    }
    StageRow row;
    row.level = level;
    row.hand = numbers[static_cast<int>(CSVColumn::hand)];
    row.m_letter = numbers[static_cast<int>(CSVColumn::m_letter)];
    row.m_score = numbers[static_cast<int>(CSVColumn::m_score)];
    row.timeflg = numbers[static_cast<int>(CSVColumn::timeflg)];
    row.time = numbers[static_cast<int>(CSVColumn::time)];
    // Copied untrimmed: white space that parseInt skips stays in these texts.
    row.m_letter_text = fields[static_cast<size_t>(CSVColumn::m_letter)];
    row.m_score_text = fields[static_cast<size_t>(CSVColumn::m_score)];
    return row;
}
