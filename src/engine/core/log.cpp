/*
 * Sends each line to a bounded history in memory, to stderr if echo allows it, and to a file if
 * one is set. The three level functions funnel into write(), and all state lives in one Sink
 * shared by the process. The public functions that touch it take its mutex first; the file helpers
 * expect that lock to be held already.
 */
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
    LogLevel echoLevel = LogLevel::Info;
    std::string file;
    std::FILE* out = nullptr;
    // Size of the open file, including what it held before it was opened.
    std::size_t written = 0;
    std::size_t maxBytes = Log::kDefaultFileBytes;
};

void openFile(Sink& s) {
    s.out = std::fopen(s.file.c_str(), "a");
    s.written = 0;
    if (s.out) {
        // Where an append stream starts is up to the platform, so seek to the end before
        // measuring. A failed ftell() returns -1, which counts as 0.
        std::fseek(s.out, 0, SEEK_END);
        const long size = std::ftell(s.out);
        s.written = size > 0 ? static_cast<std::size_t>(size) : 0;
    }
}

void appendToFile(Sink& s, const char* prefix, std::string_view text) {
    if (s.file.empty()) return;
    // Tested before writing, so the last line may overshoot: with a limit of 100 and 99 written, a
    // 20-byte line still goes in and the next one rotates the file.
    if (s.out && s.written >= s.maxBytes) {
        std::fclose(s.out);
        s.out = nullptr;
        std::rename(s.file.c_str(), (s.file + ".1").c_str());
    }
    if (!s.out) openFile(s);
    if (!s.out) return;
    // A string_view need not end in a null character, so its length is passed as the precision.
    const int n = std::fprintf(s.out, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    std::fflush(s.out);
    if (n > 0) s.written += static_cast<std::size_t>(n);
}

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
    // Drops the oldest 10000 lines at once, so the cost of shifting the rest comes once per 10000
    // lines rather than on each one.
    if (s.lines.size() >= kMaxKeptLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxKeptLines / 2);
    s.lines.push_back({level, std::string(text)});
    if (s.echo && level >= s.echoLevel)
        std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
    appendToFile(s, prefix(level), text);
}

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

std::vector<LogEntry> Log::entries() {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    return s.lines;
}

// Searches the bare text; prefixes such as "error: " are not stored.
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

void Log::setEchoLevel(LogLevel lowest) {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    s.echoLevel = lowest;
}

void Log::setFile(const std::string& path, std::size_t maxBytes) {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    if (s.out) std::fclose(s.out);
    s.out = nullptr;
    // Only remembered here; the next line written opens it.
    s.file = path;
    s.maxBytes = maxBytes;
}

void Log::setEcho(bool echo) {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

}  // namespace engine
