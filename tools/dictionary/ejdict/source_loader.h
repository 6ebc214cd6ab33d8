#pragma once
// Reads the source files named by the options into DictionarySources.
#include "ejdict/builder_options.h"
#include "ejdict/dictionary_sources.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace ejdict {

class SourceLoader {
public:
    // Throws std::runtime_error naming the file that is missing or unreadable.
    static DictionarySources load(const BuilderOptions& options);

    // "word TAB meaning" lines; blank lines and lines starting with "#" are
    // skipped. Throws std::runtime_error with the line number on a bad line.
    static std::vector<GlossaryEntry> parseGlossary(std::string_view text);
    // Every *.tsv file of the folder, in name order. Throws std::runtime_error
    // naming the file and line of a bad line or of a word written twice.
    static std::vector<GlossaryEntry> loadGlossary(const std::filesystem::path& dir);
    // SCOWL files of the kinds that name real spellings, up to maxSize.
    static std::vector<std::pair<std::filesystem::path, int>> scowlFiles(const std::filesystem::path& dir, int maxSize);
};

}  // namespace ejdict
