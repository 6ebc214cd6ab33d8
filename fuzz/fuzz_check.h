#pragma once
// What every fuzz target shares: the input as text, a check that stops the
// run with a message when the code under test breaks its own promise, and a
// quiet log that does not grow from one input to the next.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

namespace fuzz {

inline std::string_view text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Called at the start of every input.
inline void quietLog() {
    engine::Log::setEcho(false);
    engine::Log::clear();
}

[[noreturn]] inline void fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, what);
    std::abort();
}

}  // namespace fuzz

#define FUZZ_CHECK(condition) \
    do {                      \
        if (!(condition)) ::fuzz::fail(#condition, __FILE__, __LINE__); \
    } while (0)
