#pragma once
// Runs another program as a process of its own: no shell, arguments passed
// as they are, its output thrown away. Blocking: call it off the frame thread.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ChildProcess {
public:
    // The program's exit status (0: success); nothing when it could not be
    // started or was killed, with the reason in error.
    static std::optional<int> run(const std::vector<std::string>& argv, std::string& error);
    // The program's path through PATH (or the name itself when it holds a "/"
    // and is executable); nothing when it is not there.
    static std::optional<std::filesystem::path> find(const std::string& program);
};

}  // namespace engine
