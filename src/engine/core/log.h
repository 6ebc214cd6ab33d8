#pragma once
// Diagnostic log: every line the game writes goes here. Tests read it back,
// since several log lines are part of the game's behaviour.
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
};

}  // namespace engine
