#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Events of other threads (the ad network) may log, so the sink is locked.
struct Sink {
    std::mutex mutex;
    std::vector<LogEntry> lines;
    bool echo = true;
};

Sink& sink() {
    static Sink instance;
    return instance;
}

// The kept history is bounded so a long session cannot grow it without end.
constexpr std::size_t kMaxKeptLines = 20000;

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    if (s.lines.size() >= kMaxKeptLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxKeptLines / 2);
    s.lines.push_back({level, std::string(text)});
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

std::vector<LogEntry> Log::entries() {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    return s.lines;
}

bool Log::contains(std::string_view fragment) {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    for (const auto& line : s.lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::clear() {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

void Log::setEcho(bool echo) {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

}  // namespace engine
