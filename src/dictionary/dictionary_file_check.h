#pragma once
// Whether a dictionary file on disk is whole: an SQLite file exactly as long
// as its header says, whose pages pass SQLite's quick check, holding table
// items(item_id, word, mean). A copy cut short by a full disk or a crash, or
// damaged later, fails; a healthy copy of another version passes.
#include <filesystem>
#include <string>

class DictionaryFileCheck {
public:
    // True when the file is whole; otherwise false with the reason in `why`.
    static bool whole(const std::filesystem::path& file, std::string& why);
};
