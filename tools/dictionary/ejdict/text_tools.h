#pragma once
// Small string helpers shared by the source readers.
#include <string>
#include <string_view>
#include <vector>

namespace ejdict {

class TextTools {
public:
    // Lines end at LF or CRLF; a final line break yields no extra line.
    static std::vector<std::string_view> splitLines(std::string_view text);
    static std::vector<std::string_view> split(std::string_view text, char separator);
    static std::vector<std::string_view> split(std::string_view text, std::string_view separator);
    static std::string_view trim(std::string_view text);
    static bool startsWith(std::string_view text, std::string_view prefix);
    static bool endsWith(std::string_view text, std::string_view suffix);
    static bool isLowerAscii(std::string_view word);  // a-z only, not empty
    static std::string toLowerAscii(std::string_view text);
};

}  // namespace ejdict
