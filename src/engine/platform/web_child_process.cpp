// A browser page starts no programs: everything that would run one finds it
// missing and does without (the spoken words stay silent).
#include "engine/platform/child_process.h"

namespace engine {

std::optional<int> ChildProcess::run(const std::vector<std::string>& argv, std::string& error) {
    error = "cannot start " + (argv.empty() ? std::string("a program") : argv[0]) + ": a browser page starts no programs";
    return std::nullopt;
}

std::optional<std::filesystem::path> ChildProcess::find(const std::string&) { return std::nullopt; }

}  // namespace engine
