#pragma once
// A wall clock that stands still until a test sets or advances it. Its local
// time is UTC plus a fixed offset, so results do not depend on the machine.
#include "engine/core/clock.h"

namespace engine {

class TestClock : public Clock {
public:
    // Starts at 2020/01/01 00:00:00 local time.
    TestClock() : TestClock(2020, 1, 1) {}
    TestClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
              std::chrono::minutes utcOffset = std::chrono::minutes(0));

    TimePoint now() const override { return now_; }
    std::tm toLocal(TimePoint moment) const override;

    void set(TimePoint moment) { now_ = moment; }
    void setLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    void advance(std::chrono::system_clock::duration by) { now_ += by; }

private:
    TimePoint now_;
    std::chrono::minutes utcOffset_;
};

}  // namespace engine
