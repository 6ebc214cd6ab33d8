/*
 * Gathers all the dictionary sources in one pass. load reads each file through SourceFile, hands
 * the text to the parser for its format, and then derives the British and American spelling pairs
 * from the word lists it has just filled. The glossary and the refused words are optional: an
 * empty path leaves them out. Parsers that know only line numbers have their errors rethrown with
 * the file's path in front.
 */
#include "ejdict/source_loader.h"

#include "ejdict/source_file.h"
#include "ejdict/text_encoding.h"
#include "ejdict/text_tools.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace ejdict {

namespace {

constexpr std::array<std::string_view, 3> kScowlRegions{"english", "american", "british"};
constexpr std::array<std::string_view, 5> kScowlKinds{"words", "upper", "proper-names", "abbreviations",
                                                      "contractions"};
// Used by index together with WordNetLexicon::kParts, so both must keep the same order.
constexpr std::array<std::string_view, 4> kWordNetNames{"noun", "verb", "adj", "adv"};

}  // namespace

std::vector<std::pair<std::filesystem::path, int>> SourceLoader::scowlFiles(const std::filesystem::path& dir,
                                                                           int maxSize) {
    std::vector<std::pair<std::filesystem::path, int>> files;
    if (!std::filesystem::is_directory(dir)) throw std::runtime_error("SCOWL folder not found: " + dir.string());
    for (const auto& item : std::filesystem::directory_iterator(dir)) {
        std::string name = item.path().filename().string();
        size_t dot = name.rfind('.');
        // The first dash and the last dot cut the name: "english-proper-names.50" gives region
        // "english", kind "proper-names" and size 50.
        size_t dash = name.find('-');
        if (dot == std::string::npos || dash == std::string::npos || dash > dot) continue;
        std::string_view region = std::string_view(name).substr(0, dash);
        std::string_view kind = std::string_view(name).substr(dash + 1, dot - dash - 1);
        int size = 0;
        try {
            size = std::stoi(name.substr(dot + 1));
        } catch (const std::exception&) {
            // An ending that does not start with a number is no word list; the file is passed
            // over, not reported.
            continue;
        }
        bool wanted = std::find(kScowlRegions.begin(), kScowlRegions.end(), region) != kScowlRegions.end() &&
                      std::find(kScowlKinds.begin(), kScowlKinds.end(), kind) != kScowlKinds.end();
        if (wanted && size <= maxSize) files.emplace_back(item.path(), size);
    }
    std::sort(files.begin(), files.end());  // directory order is not stable
    return files;
}

std::vector<GlossaryEntry> SourceLoader::parseGlossary(std::string_view text) {
    std::vector<GlossaryEntry> entries;
    auto lines = TextTools::splitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Trimming comes before the search for the TAB, so a word followed only by a TAB has no
        // separator left and is reported as a line without a meaning.
        auto line = TextTools::trim(lines[i]);
        if (line.empty() || line[0] == '#') continue;
        size_t tab = line.find('\t');
        std::string_view word = tab == std::string_view::npos ? line : TextTools::trim(line.substr(0, tab));
        std::string_view mean = tab == std::string_view::npos ? std::string_view{} : TextTools::trim(line.substr(tab + 1));
        // The whole line is checked, so bad bytes in either the word or the meaning are caught
        // here.
        if (word.empty() || mean.empty() || !TextEncoding::isValidUtf8(line))
            throw std::runtime_error("line " + std::to_string(i + 1) + ": expected word TAB meaning");
        if (mean.find('\t') != std::string_view::npos)
            throw std::runtime_error("line " + std::to_string(i + 1) + ": one TAB only, between word and meaning");
        entries.push_back({std::string(word), std::string(mean)});
    }
    return entries;
}

std::vector<GlossaryEntry> SourceLoader::loadGlossary(const std::filesystem::path& dir) {
    if (!std::filesystem::is_directory(dir)) throw std::runtime_error("glossary folder not found: " + dir.string());
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(dir))
        if (item.path().extension() == ".tsv") files.push_back(item.path());
    // Name order fixes the order of the entries and also which of two files is reported as holding
    // the second copy of a word.
    std::sort(files.begin(), files.end());
    std::vector<GlossaryEntry> all;
    std::unordered_map<std::string, std::string> firstSeen;  // word -> file
    for (const auto& file : files) {
        std::vector<GlossaryEntry> entries;
        try {
            entries = parseGlossary(SourceFile::readText(file));
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(file.string() + ": " + e.what());
        }
        for (auto& entry : entries) {
            // The word is copied into the map here, so the entry can still be moved into the
            // result below. Words are compared exactly, case included, and a repeat within one
            // file is caught as well.
            auto [at, fresh] = firstSeen.emplace(entry.word, file.filename().string());
            if (!fresh)
                throw std::runtime_error(file.string() + ": \"" + entry.word + "\" is written twice (also in " +
                                         at->second + ")");
            all.push_back(std::move(entry));
        }
    }
    return all;
}

DictionarySources SourceLoader::load(const BuilderOptions& options) {
    DictionarySources sources;
    sources.freeDict = FreeDictReader::parse(SourceFile::readText(options.freeDictIndex),
                                             SourceFile::readGzip(options.freeDictData));
    sources.edict = EdictReader::parse(TextEncoding::eucJpToUtf8(SourceFile::readText(options.edict)));
    for (size_t i = 0; i < kWordNetNames.size(); ++i) {
        std::string name(kWordNetNames[i]);
        sources.wordNet.addIndex(WordNetLexicon::kParts[i], SourceFile::readText(options.wordNet / ("index." + name)));
        sources.wordNet.addExceptions(WordNetLexicon::kParts[i], SourceFile::readText(options.wordNet / (name + ".exc")));
        sources.wordNet.addData(WordNetLexicon::kParts[i], SourceFile::readText(options.wordNet / ("data." + name)));
    }
    // Every list goes into realWords, but only the "words" kind of the two regions goes into these
    // sets as well; "british-upper", for example, adds to realWords alone.
    ScowlWordList british, american;  // the spellings of one side only
    for (const auto& [path, size] : scowlFiles(options.scowl, options.scowlMaxSize)) {
        std::string text = SourceFile::readText(path);
        sources.realWords.add(text, size);
        std::string name = path.filename().string();
        if (TextTools::startsWith(name, "british-words."))
            british.add(text, size);
        else if (TextTools::startsWith(name, "american-words."))
            american.add(text, size);
    }
    std::vector<std::string> britishOnly;
    for (const auto& [word, size] : british.all())
        if (TextTools::isLowerAscii(word)) britishOnly.push_back(word);
    // The map has no fixed order; sorting makes the pairs come out the same on each run.
    std::sort(britishOnly.begin(), britishOnly.end());
    sources.spellingPairs = SpellingVariants::pair(britishOnly, [&](const std::string& w) {
        // A candidate counts when an American list has it, or when some other list has it and the
        // British one does not. The last test keeps a word from being paired with another spelling
        // known only as British.
        return american.contains(w) || (sources.realWords.contains(w) && !british.contains(w));
    });
    if (!options.glossary.empty()) sources.glossary = loadGlossary(options.glossary);
    if (!options.refused.empty()) {
        try {
            sources.refused = RefusedGlosses::parse(SourceFile::readText(options.refused));
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(options.refused.string() + ": " + e.what());
        }
    }
    return sources;
}

}  // namespace ejdict
