/*
 * Checks the word book's export mainly by reading its text back, so quoting is judged by the
 * fields a reader gets. The CSV and the Anki text are made from the same rows, which hold commas,
 * quotes, a tab and a line break, and go through one parser with the matching separator. Further
 * tests cover the quoting of single fields, the format chosen from a file name and the folder
 * offered for saving, which depends on environment variables and a settings file.
 */
#include "screens/word_book/word_book_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/test_folder.h"

namespace fs = std::filesystem;

namespace {

// A small RFC 4180 reader (quotes, doubled quotes, separators and line breaks
// inside quotes), as a spreadsheet or Anki reads the file.
std::vector<std::vector<std::string>> parse(const std::string& text, char sep) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    // `any` marks a row that has begun. It lets a last row without a line break still be stored,
    // while a text ending in a line break gains no empty row.
    bool inQuotes = false, any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inQuotes) {
            // The doubled quote is tested before the closing one: it adds a single quote and skips
            // its twin. Tested the other way round, the first of the pair would end the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') field += '"', ++i;
            else if (c == '"') inQuotes = false;
            else field += c;
            // Separators and line breaks inside quotes stop here, so they never split a field or a
            // row.
            continue;
        }
        if (c == '"') inQuotes = true, any = true;
        else if (c == sep) row.push_back(field), field.clear(), any = true;
        else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        else if (c == '\n') row.push_back(field), rows.push_back(row), row.clear(), field.clear(), any = false;
        else field += c, any = true;
    }
    if (any) row.push_back(field), rows.push_back(row);
    return rows;
}

// The second row needs quoting in CSV for its comma, quotes and line break; the third has a tab,
// which matters only in the Anki text, and an empty IPA.
const std::vector<ExportRow> kRows = {
    {"cat", "猫 / (…を)むちで打つ", "kˈæt", 3, "2026/12/25 10:00", true},
    {"say", "言う,\"話す\"\n述べる", "sˈeɪ", 1, "2026/12/24 09:00", false},
    {"tab", "タブ\tの文字", "", 2, "2026/12/20 08:00", false},
};

TEST(WordBookExport, CsvReadsBackFieldForFieldWhateverTheMeaningHolds) {
    auto rows = parse(WordBookExport::csv(kRows), ',');
    // One row more than the data, for the header; the Anki text has none.
    ASSERT_EQ(rows.size(), kRows.size() + 1);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"word", "meaning", "ipa", "times_made", "last_made", "unread"}));
    for (size_t i = 0; i < kRows.size(); ++i) {
        const ExportRow& r = kRows[i];
        EXPECT_EQ(rows[i + 1], (std::vector<std::string>{r.word, r.meaning, r.ipa, std::to_string(r.count), r.lastMade,
                                                         r.unread ? "1" : "0"}));
    }
}

TEST(WordBookExport, AnkiFileHasTheWordAndIpaInFrontAndTheMeaningBehind) {
    auto rows = parse(WordBookExport::ankiTsv(kRows), '\t');
    ASSERT_EQ(rows.size(), kRows.size());
    EXPECT_EQ(rows[0], (std::vector<std::string>{"cat /kˈæt/", kRows[0].meaning}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"say /sˈeɪ/", kRows[1].meaning}));
    // An empty IPA drops the slashes and the space too, leaving the bare word.
    EXPECT_EQ(rows[2], (std::vector<std::string>{"tab", kRows[2].meaning}));
}

TEST(WordBookExport, QuotesOnlyWhatNeedsItAndPicksTheFormatByExtension) {
    // Only the separator in use forces quotes: "a,b" is quoted for a comma and left alone for a
    // tab. Quotes, line feeds and a lone carriage return force them too.
    struct Case {
        std::string field;
        char sep;
        std::string out;
    } cases[] = {
        {"plain", ',', "plain"},         {"a,b", ',', "\"a,b\""},     {"a,b", '\t', "a,b"},
        {"a\tb", '\t', "\"a\tb\""},       {"say \"hi\"", ',', "\"say \"\"hi\"\"\""},
        {"two\nlines", '\t', "\"two\nlines\""}, {"cr\r", ',', "\"cr\r\""},
    };
    for (const Case& c : cases) EXPECT_EQ(WordBookExport::quoted(c.field, c.sep), c.out) << c.field;
    using F = WordBookExport::Format;
    // The last extension decides, whatever its case, so "book.tsv.csv" is CSV; a name without one
    // falls back to CSV.
    for (auto [name, format] : {std::pair{"book.csv", F::Csv}, {"book.TSV", F::AnkiTsv}, {"book.txt", F::AnkiTsv},
                                {"book", F::Csv}, {"book.tsv.csv", F::Csv}})
        EXPECT_EQ(WordBookExport::formatFor(name), format) << name;
}

TEST(WordBookExport, DocumentsFolderIsTheXdgOneWhenItExistsElseHome) {
    fs::path home = test_support::ownFolder("export_home");
    fs::create_directories(home / "Docs");
    const char* oldHome = std::getenv("HOME");
    // Copied, because the setenv calls below may invalidate the pointer getenv returned.
    std::string keepHome = oldHome ? oldHome : "";
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    // Docs exists, but nothing names it yet, so the result is the home folder.
    EXPECT_EQ(WordBookExport::documentsFolder(), home);
    fs::create_directories(home / "config");
    std::ofstream(home / "config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n";
    EXPECT_EQ(WordBookExport::documentsFolder(), home / "Docs");
    // The variable wins over the settings file, and as its folder does not exist the result is
    // home, not Docs.
    setenv("XDG_DOCUMENTS_DIR", (home / "missing").c_str(), 1);
    EXPECT_EQ(WordBookExport::documentsFolder(), home);
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_CONFIG_HOME");
    // The environment is shared by the whole process, so later tests would otherwise get this
    // test's folder as HOME.
    setenv("HOME", keepHome.c_str(), 1);
}

}  // namespace
