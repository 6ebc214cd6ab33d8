#pragma once
// The wall clock. Game code reads dates and times through the engine's clock
// so tests can set it (TestClock); the default is the system's (RealClock).
#include <chrono>
#include <ctime>
#include <string>
#include <string_view>

namespace engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;
    // Broken-down local time of a moment.
    virtual std::tm toLocal(TimePoint moment) const = 0;

    std::tm localNow() const { return toLocal(now()); }
    // Local time in a pattern such as "yyyy/MM/dd HH:mm" (tokens yyyy MM dd HH mm ss;
    // everything else is copied).
    std::string formatLocal(TimePoint moment, std::string_view pattern) const;
    std::string formatNow(std::string_view pattern) const { return formatLocal(now(), pattern); }

    static std::string format(const std::tm& local, std::string_view pattern);
};

}  // namespace engine
