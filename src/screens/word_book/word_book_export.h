#pragma once
// The word book written out for other tools: UTF-8 CSV with a header row
// (word, meaning, IPA, times made, last made, unread), or for a ".txt" or
// ".tsv" file a tab-separated list that Anki imports as notes (front: the
// word and its IPA, back: the meaning), without a header.
// Fields holding the separator, a quote, CR or LF are quoted, quotes doubled;
// rows end in CRLF in CSV (as RFC 4180 has it) and LF in the Anki file.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "state/word_records.h"

struct ExportRow {
    std::string word;
    std::string meaning;
    std::string ipa;
    int32_t count = 0;
    std::string lastMade;  // as stored, "yyyy/MM/dd HH:mm"
    bool unread = false;
};

class WordBookExport {
public:
    enum class Format { Csv, AnkiTsv };

    // ".txt" and ".tsv" (any case) are the Anki file; everything else is CSV.
    static Format formatFor(const std::filesystem::path& file);
    static std::string csv(const std::vector<ExportRow>& rows);
    static std::string ankiTsv(const std::vector<ExportRow>& rows);
    static std::string quoted(const std::string& field, char separator);

    // The rows of a word book, meanings and IPA from the installed dictionary.
    static std::vector<ExportRow> rowsOf(const std::vector<Word>& book);
    // Writes the stored word book to file (through a temporary file beside it,
    // so a failed write leaves an older export whole). Error says why when false.
    static bool write(const std::filesystem::path& file, std::string& error);

    // Where the word book's export button writes: XDG_DOCUMENTS_DIR (from the
    // environment, else from user-dirs.dirs) when that folder exists, else home.
    static std::filesystem::path documentsFolder();
    static constexpr const char* kButtonFileName = "pellume-wordbook.csv";
};
