/*
 * Starts a program with posix_spawnp and waits for it to end, and looks programs up along PATH.
 * run reports failure to start, a lost child and death by signal through error, while a nonzero
 * exit status is still a normal result. The two functions share no state.
 */
#include "engine/platform/child_process.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace engine {

std::optional<int> ChildProcess::run(const std::vector<std::string>& argv, std::string& error) {
    if (argv.empty()) {
        error = "no program given";
        return std::nullopt;
    }
    std::vector<char*> args;
    // These pointers borrow the strings in argv, which must stay unchanged until the spawn call
    // returns. The cast is there because the spawn interface takes non-const char pointers.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input is redirected too, so a child that reads it gets end of file at once instead
    // of waiting.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number directly, so the message uses that and not errno.
    if (spawned != 0) {
        error = "cannot start " + argv[0] + ": " + std::strerror(spawned);
        return std::nullopt;
    }
    int status = 0;
    // A signal handled by this process can interrupt the wait; the child is still running then, so
    // wait again.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            error = std::string("lost ") + argv[0] + ": " + std::strerror(errno);
            return std::nullopt;
        }
    }
    if (!WIFEXITED(status)) {
        error = argv[0] + " was stopped by a signal";
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

std::optional<std::filesystem::path> ChildProcess::find(const std::string& program) {
    if (program.empty()) return std::nullopt;
    if (program.find('/') != std::string::npos)
        return ::access(program.c_str(), X_OK) == 0 ? std::optional<std::filesystem::path>(program) : std::nullopt;
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    // The bound includes dirs.size() so that an empty last entry is visited: in "/usr/bin:" the
    // second round starts at 9, the length, and finds "".
    for (size_t from = 0; from <= dirs.size();) {
        size_t to = dirs.find(':', from);
        if (to == std::string::npos) to = dirs.size();
        // An empty PATH entry stands for the current directory.
        std::filesystem::path candidate = std::filesystem::path(dirs.substr(from, to - from).empty() ? "." : dirs.substr(from, to - from)) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        from = to + 1;
    }
    return std::nullopt;
}

}  // namespace engine
