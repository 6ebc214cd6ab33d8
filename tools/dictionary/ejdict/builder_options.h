#pragma once
// Where the builder reads its sources and writes its output. Every path has
// the Debian default, so a bare run needs only --output.
#include <filesystem>
#include <string>
#include <vector>

namespace ejdict {

struct BuilderOptions {
    std::filesystem::path freeDictIndex = "/usr/share/dictd/freedict-eng-jpn.index";
    std::filesystem::path freeDictData = "/usr/share/dictd/freedict-eng-jpn.dict.dz";
    std::filesystem::path edict = "/usr/share/edict/edict";
    std::filesystem::path wordNet = "/usr/share/wordnet";
    std::filesystem::path scowl = "/usr/share/dict/scowl";
    int scowlMaxSize = 70;  // beyond this SCOWL lists rarities such as "runned"
    std::filesystem::path glossary;    // optional: folder of *.tsv files, word TAB meaning
    std::filesystem::path refused;     // optional: Japanese glosses to leave out
    std::filesystem::path attribution;  // optional: text put first in the license file
    // Copyright files copied into the license file, in order.
    std::vector<std::filesystem::path> licenseSources{
        "/usr/share/doc/dict-freedict-eng-jpn/copyright", "/usr/share/doc/edict/copyright",
        "/usr/share/doc/wordnet-base/copyright", "/usr/share/doc/scowl/copyright"};
    // The fonts every meaning must be drawable with, in the game's order;
    // empty: the chain the game itself finds (FontLocator).
    std::vector<std::filesystem::path> fonts;
    std::filesystem::path output = "ejdict.sqlite3";
    std::filesystem::path licenseOutput;  // default: output + ".LICENSE.txt"

    // Throws std::invalid_argument with a usage hint on a bad command line.
    static BuilderOptions parse(const std::vector<std::string>& args);
    static std::string usage();
};

}  // namespace ejdict
