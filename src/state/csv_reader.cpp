/*
 * Turns a text resource into rows of fields, cutting lines first and commas second. A resource
 * that does not load gives the same empty rows as an empty text.
 */
#include "state/csv_reader.h"

#include "engine/platform/resources.h"

CSVReader::Rows CSVReader::import(std::string_view path) {
    auto text = engine::Resources::loadText(path);
    return text ? split(*text) : Rows{};
}

CSVReader::Rows CSVReader::split(std::string_view text) {
    Rows rows;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        rows.push_back(splitFields(text.substr(start, end - start)));
        // CRLF counts as one break, so it adds no row; a blank line still gives a row with one
        // empty field, which keeps row numbers equal to line numbers.
        bool crlf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
        start = end + (crlf ? 2 : 1);
    }
    return rows;
}

std::vector<std::string> CSVReader::splitFields(std::string_view line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t comma; (comma = line.find(',', start)) != std::string_view::npos; start = comma + 1)
        fields.emplace_back(line.substr(start, comma - start));
    fields.emplace_back(line.substr(start));
    return fields;
}
