/*
 * Converts to local calendar time with localtime_r, which fills the caller's buffer, not a shared
 * one.
 */
#include "engine/core/real_clock.h"

namespace engine {

std::tm RealClock::toLocal(TimePoint moment) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace engine
