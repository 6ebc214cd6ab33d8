// The refused-word list: split at every CR and LF, kept as a set, asked
// for each form of a word as the tap's verdict asks.
#include <string>

#include "fuzz_check.h"
#include "stage/ignore_words.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const auto text = fuzz::text(data, size);
    const auto lines = IgnoreWords::split(text);
    size_t breaks = 0;
    for (char c : text) breaks += c == '\r' || c == '\n';
    FUZZ_CHECK(lines.size() == breaks + 1);
    const IgnoreWords::Set refused(lines.begin(), lines.end());
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(refused.count(line) == 1);
    }
    return 0;
}
