/*
 * Turns the stored word book into a CSV or Anki text file and picks the folder for the export
 * button. write() reads the book from storage, rowsOf() joins each word with its dictionary
 * details, and the file's extension decides which formatter builds the text. The finished text
 * goes to a temporary file first and replaces the target only once it is fully written. The folder
 * lookup is separate: the caller joins its result with a file name and passes that to write().
 */
#include "screens/word_book/word_book_export.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "dictionary/dictionary_queries.h"
#include "dictionary/word_details.h"
#include "engine/platform/file_replace.h"
#include "state/save_data_base.h"
#include "state/store_utils.h"

namespace {

// The extension keeps its dot, so "book.TSV" gives ".tsv".
std::string lowerExtension(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// "$HOME/Documents" style values of user-dirs.dirs.
std::string expandHome(std::string value, const std::string& home) {
    // Only a leading "$HOME" is replaced: with home "/h", "$HOME/Documents" becomes
    // "/h/Documents".
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    return value;
}

std::optional<std::filesystem::path> userDirsDocuments(const std::string& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // An empty XDG_CONFIG_HOME counts as unset. If the file cannot be opened, the loop below reads
    // no line and the result is nullopt.
    std::filesystem::path file = (config && *config) ? std::filesystem::path(config) : std::filesystem::path(home) / ".config";
    std::ifstream in(file / "user-dirs.dirs");
    for (std::string line; std::getline(in, line);) {
        const std::string key = "XDG_DOCUMENTS_DIR=";
        // The key must start the line, which also skips lines commented out with '#'; the first
        // match wins.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return std::filesystem::path(expandHome(value, home));
    }
    return std::nullopt;
}

}  // namespace

WordBookExport::Format WordBookExport::formatFor(const std::filesystem::path& file) {
    const std::string ext = lowerExtension(file);
    return ext == ".txt" || ext == ".tsv" ? Format::AnkiTsv : Format::Csv;
}

std::string WordBookExport::quoted(const std::string& field, char separator) {
    // A field without special characters is returned unchanged. Otherwise it is wrapped and its
    // quotes doubled, so say "hi" becomes "say ""hi""".
    if (field.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) return field;
    std::string out = "\"";
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string WordBookExport::csv(const std::vector<ExportRow>& rows) {
    std::string out = "word,meaning,ipa,times_made,last_made,unread\r\n";
    out.reserve(rows.size() * 96);
    for (const ExportRow& r : rows) {
        out += quoted(r.word, ',') + ',' + quoted(r.meaning, ',') + ',' + quoted(r.ipa, ',') + ',' +
               std::to_string(r.count) + ',' + quoted(r.lastMade, ',') + ',' + (r.unread ? "1" : "0") + "\r\n";
    }
    return out;
}

std::string WordBookExport::ankiTsv(const std::vector<ExportRow>& rows) {
    std::string out;
    out.reserve(rows.size() * 80);
    for (const ExportRow& r : rows) {
        // Without an IPA the slashes are left out, so the front is the bare word.
        std::string front = r.ipa.empty() ? r.word : r.word + " /" + r.ipa + "/";
        out += quoted(front, '\t') + '\t' + quoted(r.meaning, '\t') + '\n';
    }
    return out;
}

std::vector<ExportRow> WordBookExport::rowsOf(const std::vector<Word>& book) {
    std::vector<int32_t> ids;
    ids.reserve(book.size());
    for (const Word& w : book) ids.push_back(w.item_id);
    SqliteDatabase db(DictionaryQueries::kFileName);
    // One lookup for all ids; a word the dictionary lacks still gets its row below, with empty
    // meaning and IPA, so rows match the book in number and order.
    auto details = WordDetails::byIds(db, ids);
    std::vector<ExportRow> rows;
    rows.reserve(book.size());
    for (const Word& w : book) {
        auto it = details.find(w.item_id);
        rows.push_back(ExportRow{w.word, it == details.end() ? std::string() : it->second.mean,
                                 it == details.end() ? std::string() : it->second.ipa, w.count, w.savetime, w.badge});
    }
    return rows;
}

bool WordBookExport::write(const std::filesystem::path& file, std::string& error) {
    auto book = StoreUtils::GetObject<CreateWordList>(SaveDataBase::CREATE_WORD);
    // With no stored book the export still succeeds: the CSV then holds only its header and the
    // Anki file is empty.
    std::vector<ExportRow> rows = rowsOf(book ? book->WordList : std::vector<Word>{});
    const std::string text = formatFor(file) == Format::AnkiTsv ? ankiTsv(rows) : csv(rows);
    std::filesystem::path temp = file;
    // Appends to the whole name, so "a.csv" becomes "a.csv.part" in the same folder.
    temp += ".part";
    {
        // Binary mode keeps the CRLF and LF row ends exactly as the formatters wrote them.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing before the test flushes the buffer, so one check covers a failed open, write or
        // flush.
        out.close();
        if (!out) {
            error = "cannot write " + temp.string();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    return engine::replaceWithTemp(temp, file, error);
}

std::filesystem::path WordBookExport::documentsFolder() {
    const char* homeEnv = std::getenv("HOME");
    const std::string home = homeEnv ? homeEnv : ".";
    std::optional<std::filesystem::path> documents;
    // A non-empty variable settles the choice: if it names no existing folder, the result is home
    // and user-dirs.dirs is not consulted.
    if (const char* env = std::getenv("XDG_DOCUMENTS_DIR"); env && *env) documents = expandHome(env, home);
    else documents = userDirsDocuments(home);
    std::error_code ec;
    // With an error code, a path that cannot be examined gives false instead of throwing.
    if (documents && std::filesystem::is_directory(*documents, ec)) return *documents;
    return home;
}
