#pragma once
// Diagnostic log: every line the game writes goes here. Tests read it back,
// since several log lines are part of the game's behaviour.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    // A copy of every line kept since the last clear (safe from any thread).
    static std::vector<LogEntry> entries();
    static bool contains(std::string_view fragment);
    static void clear();

    // Lines are echoed to stderr unless turned off (tests and --headless keep it quiet).
    static void setEcho(bool echo);
    // Only lines of this level or above are echoed (the terminal shows warnings and errors).
    static void setEchoLevel(LogLevel lowest);
    // Every line is also appended to this file; past maxBytes it is moved to
    // "<file>.1" (replacing the older one) and a fresh file begun. Empty: no file.
    static void setFile(const std::string& path, std::size_t maxBytes = kDefaultFileBytes);
    static constexpr std::size_t kDefaultFileBytes = 512 * 1024;
};

}  // namespace engine
