#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    std::optional<std::string> script;      // "-" for standard input
    std::optional<std::string> screenshot;  // PNG written after the script
    std::optional<std::string> dataDir;
    std::optional<std::string> resources;
    std::optional<uint64_t> seed;
    std::optional<std::string> lang;  // "ja" or "en"
    std::optional<std::string> exportWordbook;  // write the word book to this file and stop
    bool noAds = false;
    bool verbose = false;  // echo every log line, not only warnings and errors
    bool help = false;
    bool version = false;

    // Parses argv; on a bad argument returns nothing and sets error.
    static std::optional<CommandLine> parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
    // What --help prints: the usage and every option, in Japanese or English.
    static std::string helpText(bool japanese);
    // What --version prints: "pellume 0.1".
    static std::string versionLine();
};
