#pragma once
// Comma-separated text as rows of fields: no quoting, no escaping, no
// trimming; every comma splits and empty fields stay.
#include <string>
#include <string_view>
#include <vector>

class CSVReader {
public:
    using Rows = std::vector<std::vector<std::string>>;

    // Rows of the text resource at path ("CSV/StageListData"); none (and a
    // log line) when the resource is missing.
    static Rows import(std::string_view path);
    // Lines end at LF, CR or CRLF; a final line break yields no extra row.
    static Rows split(std::string_view text);
    static std::vector<std::string> splitFields(std::string_view line);
};
