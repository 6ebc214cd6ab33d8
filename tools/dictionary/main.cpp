// ejdict_builder: makes the game's English-Japanese dictionary from the
// Debian dictionary packages and our own glossary. Prints what it made, how
// much of the common English vocabulary it covers, and how long it took.
#include "ejdict/builder_options.h"
#include "ejdict/coverage_report.h"
#include "ejdict/dictionary_builder.h"
#include "ejdict/dictionary_writer.h"
#include "ejdict/font_coverage.h"
#include "ejdict/license_writer.h"
#include "ejdict/source_file.h"
#include "ejdict/source_loader.h"
#include "engine/render/font_locator.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <unordered_map>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// An empty whole gives 0 instead of dividing by zero, which would print as "nan". 3 of 8 gives
// 37.5.
double percent(size_t part, size_t whole) {
    return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

// Returns the texts in the order of the names, one for each, without merging them;
// lowerCaseWords() receives them as separate lists.
std::vector<std::string> readLists(const std::filesystem::path& dir, std::initializer_list<const char*> names) {
    std::vector<std::string> texts;
    for (const char* name : names) texts.push_back(ejdict::SourceFile::readText(dir / name));
    return texts;
}

// The fonts the game draws with, in its order: the game font, the symbol
// fallback, the kanji fallback.
std::vector<std::filesystem::path> gameFonts(const ejdict::BuilderOptions& options) {
    // Fonts named in the options replace the search altogether; no fallback is added to them.
    if (!options.fonts.empty()) return options.fonts;
    auto main = engine::FontLocator::find();
    // Only the game font is required. This exception ends the run in main() with exit code 1,
    // while a missing fallback merely shortens the list.
    if (!main) throw std::runtime_error("the game font was not found (install fonts-mplus: scripts/setup)");
    std::vector<std::filesystem::path> fonts{*main};
    if (auto symbols = engine::FontLocator::findFallback()) fonts.push_back(*symbols);
    if (auto kanji = engine::FontLocator::findKanjiFallback())
        fonts.push_back(*kanji);
    else
        std::cerr
            << "ejdict: warning: no kanji fallback font (install fonts-ipaexfont-gothic); rare kanji are left out\n";
    return fonts;
}

void reportCoverage(const ejdict::BuilderOptions& options, const std::vector<ejdict::DictionaryRow>& rows,
                    const ejdict::DictionaryBuilder& builder) {
    using ejdict::CoverageReport;
    // Keys are copies, but each value points into rows, so rows must not change or go away while
    // this map is in use. A word that occurs twice keeps its first row.
    std::unordered_map<std::string, const std::string*> means;
    for (const auto& row : rows) means.emplace(row.word, &row.mean);
    auto present = [&](const std::string& w) { return means.count(w) > 0; };
    std::vector<std::string> upTo;
    for (const char* size : {"10", "20", "35"}) {
        // The c_str() pointers belong to temporary strings that last until the end of this whole
        // expression, long enough for readLists() to open the files. Storing the list of names in
        // a variable first would leave them dangling.
        auto words =
            CoverageReport::lowerCaseWords(readLists(options.scowl, {("english-words." + std::string(size)).c_str(),
                                                                     ("american-words." + std::string(size)).c_str()}));
        // Gathers the words of all three sizes for the combined figure after the loop; the British
        // lists are not part of it.
        upTo.insert(upTo.end(), words.begin(), words.end());
        std::cout << "ejdict: coverage "
                  << CoverageReport::measure("size " + std::string(size), words, present).summary(12) << "\n";
    }
    std::cout << "ejdict: coverage " << CoverageReport::measure("sizes 10 to 35", upTo, present).summary(0) << "\n";
    // every spelling a player may make, forms and British spellings included
    for (const char* size : {"10", "20", "35"}) {
        std::string s(size);
        auto words = CoverageReport::lowerCaseWords(readLists(
            options.scowl, {("english-words." + s).c_str(), ("american-words." + s).c_str(), ("british-words." + s).c_str()}));
        // The label is passed empty because this line prints its own, and substr(2) drops the two
        // characters the summary starts with. If summary() changes how it begins, this must change
        // with it.
        std::cout << "ejdict: all forms with a row, size " << s << ": "
                  << CoverageReport::measure("", words, present).summary(12).substr(2) << "\n";
    }

    // the common words a player makes most: how many our own glossary answers
    size_t common = 0, curated = 0;
    for (const auto& word : CoverageReport::lowerCaseWords(readLists(
             options.scowl, {"english-words.10", "american-words.10", "english-words.20", "american-words.20"}))) {
        auto at = means.find(word);
        // A word without a row counts in neither number, so the share is taken over answered words
        // only. With 4 words, 3 of them having a row and 1 of those from the glossary, it prints
        // 33.3%, not 25%.
        if (at == means.end()) continue;
        ++common;
        curated += builder.curated(word);
    }
    // printf and cout are mixed in this function; their lines stay in order as long as the
    // standard streams remain synchronised with stdio, which is the default.
    std::printf(
        "ejdict: curated share: %zu of %zu rows (%.1f%%) written by hand; sizes 10+20: %.1f%% of the words "
        "with a meaning take it from the glossary (%zu of %zu)\n",
        builder.counts().curated, rows.size(), percent(builder.counts().curated, rows.size()), percent(curated, common),
        curated, common);
}

}  // namespace

// Loads the sources, builds the rows, writes the dictionary and then the license file, and only
// then reports. Failures anywhere along the way arrive as exceptions at the one handler below, so
// the steps need no checks of their own.
int main(int argc, char** argv) {
    try {
        auto start = Clock::now();
        auto options = ejdict::BuilderOptions::parse(std::vector<std::string>(argv + 1, argv + argc));

        auto sources = ejdict::SourceLoader::load(options);
        // Looked up before anything is built or written, so a missing game font stops the run with
        // the old output still in place.
        auto fonts = gameFonts(options);
        ejdict::FontCoverage coverage(fonts);
        double loaded = secondsSince(start);
        // The builder asks this callback whether a character can be drawn. It holds coverage by
        // reference, so coverage must be declared before the builder and outlive it.
        ejdict::DictionaryBuilder builder(sources, [&](char32_t c) { return coverage.drawable(c); });
        auto rows = builder.build();
        double built = secondsSince(start);
        // Tested before writing, so that a run without sources does not replace an existing
        // dictionary with an empty one.
        if (rows.empty()) throw std::runtime_error("no rows: are the dictionary packages installed?");
        ejdict::DictionaryWriter::write(options.output, rows);

        // Without an attribution path the text is simply empty; a path that is given is read here,
        // after the dictionary has been written.
        std::string attribution =
            options.attribution.empty() ? std::string() : ejdict::SourceFile::readText(options.attribution);
        // Filled by compose() through the pointer. The missing sources are warned about after the
        // license file is written and do not fail the run.
        std::vector<std::filesystem::path> missing;
        ejdict::LicenseWriter::write(options.licenseOutput,
                                     ejdict::LicenseWriter::compose(attribution, options.licenseSources, &missing));
        for (const auto& path : missing)
            std::cerr << "ejdict: warning: " << path.string() << " not found; the license file only names it\n";
        // Taken before the reports, so the time spent measuring coverage is not in the total.
        double total = secondsSince(start);

        const auto& counts = builder.counts();
        std::printf("ejdict: %zu FreeDict entries, %zu EDICT entries, %zu known spellings, %zu glossary meanings\n",
                    sources.freeDict.size(), sources.edict.size(), sources.realWords.count(), sources.glossary.size());
        // file_size() looks at the file on disk, so this must follow the write. Dividing by 1e6
        // gives decimal megabytes: 2,500,000 bytes print as 2.5 MB.
        std::printf(
            "ejdict: %zu rows, %.1f MB: %zu with a meaning of their own (%zu from the glossary, %zu adverbs "
            "from their adjective), %zu inflected forms shown with their base's meaning (%zu irregular forms "
            "of compounds, %zu rare forms found by reading the rules backwards); %zu spellings share their "
            "British/American partner's meaning\n",
            rows.size(), static_cast<double>(std::filesystem::file_size(options.output)) / 1e6,
            counts.glossWords + counts.derivedAdverbs, counts.curated, counts.derivedAdverbs, counts.inflectedOnly,
            counts.compoundForms, counts.unreachedForms, counts.sharedSpellings);
        reportCoverage(options, rows, builder);
        std::string chain;
        // Joins the file names in drawing order with ", " between them; the empty chain marks the
        // first one, which gets no comma.
        for (const auto& font : fonts) chain += (chain.empty() ? "" : ", ") + font.filename().string();
        std::printf(
            "ejdict: undrawable characters: 0 (fonts: %s); %zu glosses written with a common kanji form, "
            "%zu left out for a character no font has\n",
            chain.c_str(), counts.mendedGlosses, counts.undrawableGlosses);
        // All three times are measured from the start, so each phase is a difference: loaded 1.5,
        // built 4.0 and total 4.6 print as reading 1.5, building 2.5 and writing 0.6. The license
        // file counts as writing.
        std::printf("ejdict: wrote %s in %.2f s (reading %.2f s, building %.2f s, writing %.2f s)\n",
                    options.output.c_str(), total, loaded, built - loaded, total - built);
        return 0;
    } catch (const std::exception& e) {
        // Goes to the error stream, apart from the statistics, and the exit code 1 lets a calling
        // script notice the failure.
        std::cerr << "ejdict_builder: " << e.what() << "\n";
        return 1;
    }
}
