#pragma once
// Writes the rows as the game reads them: table items (item_id, word, mean)
// with two indexes on word, a binary one for the exact, case-sensitive
// lookup and a NOCASE one that lets LIKE 'ca%' seek instead of scan.
#include "ejdict/dictionary_builder.h"

#include <filesystem>
#include <vector>

namespace ejdict {

class DictionaryWriter {
public:
    // Written to a temporary file beside path and renamed over it at the end,
    // so a failed run never leaves a half-written dictionary that looks done.
    // Throws std::runtime_error with SQLite's message.
    static void write(const std::filesystem::path& path, const std::vector<DictionaryRow>& rows);
};

}  // namespace ejdict
