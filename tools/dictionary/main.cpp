// ejdict_builder: makes the game's English-Japanese dictionary from the
// Debian dictionary packages. Prints what it made, how much of the common
// English vocabulary it covers, and how long it took.
#include "ejdict/builder_options.h"
#include "ejdict/coverage_report.h"
#include "ejdict/dictionary_builder.h"
#include "ejdict/dictionary_writer.h"
#include "ejdict/license_writer.h"
#include "ejdict/source_file.h"
#include "ejdict/source_loader.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <unordered_set>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::vector<std::string> readLists(const std::filesystem::path& dir, std::initializer_list<const char*> names) {
    std::vector<std::string> texts;
    for (const char* name : names) texts.push_back(ejdict::SourceFile::readText(dir / name));
    return texts;
}

void reportCoverage(const ejdict::BuilderOptions& options, const std::vector<ejdict::DictionaryRow>& rows) {
    using ejdict::CoverageReport;
    std::unordered_set<std::string> words;
    for (const auto& row : rows) words.insert(row.word);
    auto present = [&](const std::string& w) { return words.count(w) > 0; };
    auto size10 = CoverageReport::lowerCaseWords(readLists(options.scowl, {"english-words.10", "american-words.10"}));
    auto size20 = CoverageReport::lowerCaseWords(readLists(options.scowl, {"english-words.20", "american-words.20"}));
    auto upTo20 = CoverageReport::lowerCaseWords(
        readLists(options.scowl, {"english-words.10", "american-words.10", "english-words.20", "american-words.20"}));
    std::cout << "ejdict: coverage " << CoverageReport::measure("size-10", size10, present).summary() << "\n"
              << "ejdict: coverage " << CoverageReport::measure("size-20 (the 20 lists alone)", size20, present).summary()
              << "\n"
              << "ejdict: coverage " << CoverageReport::measure("sizes 10+20", upTo20, present).summary(0) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    try {
        auto start = Clock::now();
        auto options = ejdict::BuilderOptions::parse(std::vector<std::string>(argv + 1, argv + argc));

        auto sources = ejdict::SourceLoader::load(options);
        double loaded = secondsSince(start);
        ejdict::DictionaryBuilder builder(sources);
        auto rows = builder.build();
        double built = secondsSince(start);
        if (rows.empty()) throw std::runtime_error("no rows: are the dictionary packages installed?");
        ejdict::DictionaryWriter::write(options.output, rows);

        std::string attribution =
            options.attribution.empty() ? std::string() : ejdict::SourceFile::readText(options.attribution);
        std::vector<std::filesystem::path> missing;
        ejdict::LicenseWriter::write(options.licenseOutput,
                                     ejdict::LicenseWriter::compose(attribution, options.licenseSources, &missing));
        for (const auto& path : missing)
            std::cerr << "ejdict: warning: " << path.string() << " not found; the license file only names it\n";
        double total = secondsSince(start);

        const auto& counts = builder.counts();
        std::printf("ejdict: %zu FreeDict entries, %zu EDICT entries, %zu known spellings\n", sources.freeDict.size(),
                    sources.edict.size(), sources.realWords.count());
        std::printf("ejdict: %zu rows (%zu with glosses, %zu inflected forms only, %zu from the supplement), %.1f MB\n",
                    rows.size(), counts.glossWords, counts.inflectedOnly, counts.supplemented,
                    static_cast<double>(std::filesystem::file_size(options.output)) / 1e6);
        reportCoverage(options, rows);
        std::printf("ejdict: wrote %s in %.2f s (reading %.2f s, building %.2f s, writing %.2f s)\n",
                    options.output.c_str(), total, loaded, built - loaded, total - built);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "ejdict_builder: " << e.what() << "\n";
        return 1;
    }
}
