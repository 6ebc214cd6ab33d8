#pragma once
// The system's wall clock and time zone.
#include "engine/core/clock.h"

namespace engine {

class RealClock : public Clock {
public:
    TimePoint now() const override { return std::chrono::system_clock::now(); }
    std::tm toLocal(TimePoint moment) const override;
};

}  // namespace engine
