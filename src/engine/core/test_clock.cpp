/*
 * Converts between local calendar fields and a stored UTC moment with a fixed offset.
 */
#include "engine/core/test_clock.h"

namespace engine {

TestClock::TestClock(int year, int month, int day, int hour, int minute, int second,
                     std::chrono::minutes utcOffset)
    : utcOffset_(utcOffset) {
    setLocal(year, month, day, hour, minute, second);
}

void TestClock::setLocal(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const sys_days date = year_month_day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
    // Local time minus the offset is UTC: 09:00 at +60 minutes is stored as 08:00. Hour 24 rolls
    // over to 00:00 of the next day.
    now_ = TimePoint(date) + hours(hour) + minutes(minute) + seconds(second) - utcOffset_;
}

std::tm TestClock::toLocal(TimePoint moment) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment + utcOffset_);
    std::tm local{};
    // The offset is already added, so the UTC breakdown yields local fields.
    gmtime_r(&seconds, &local);
    return local;
}

}  // namespace engine
