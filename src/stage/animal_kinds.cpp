/*
 * Picks the three animal kinds of a stage. Levels 1 to 10 read a fixed table; other levels first
 * draw which pools to use, then draw three kinds from them, redrawing repeats. All chance comes
 * from the caller's uniform function, so the same sequence of numbers gives the same kinds.
 */
#include "stage/animal_kinds.h"

#include <span>

namespace {

constexpr std::array<std::array<int32_t, 3>, 10> kFixed{{
    {4, 8, 12},  {20, 22, 24}, {4, 8, 18},  {32, 34, 36}, {12, 22, 8},
    {26, 28, 30}, {4, 8, 12},  {20, 36, 22}, {4, 8, 18},  {20, 26, 32},
}};

// Repeated entries weigh more.
constexpr int32_t kPoolA[] = {4, 6, 8, 8, 8, 10, 12, 12, 12, 14, 16, 18, 18, 40};
constexpr int32_t kPoolB[] = {20, 20, 22, 22, 24, 26, 28, 28, 30, 32, 34, 34, 36, 38, 38};
// No repeats here, so each of the eight kinds has the same chance, 1 in 8.
constexpr int32_t kPoolC[] = {4, 8, 12, 18, 20, 22, 26, 34};
constexpr int32_t kPoolD[] = {4,  6,  8,  8,  8,  10, 12, 12, 12, 14, 16, 18, 18, 20, 20,
                              20, 22, 22, 24, 26, 28, 28, 30, 32, 34, 34, 36, 38, 40};

int32_t drawFrom(std::span<const int32_t> pool, const AnimalKinds::UniformInt& uniform) {
    return pool[static_cast<size_t>(uniform(0, static_cast<int>(pool.size()) - 1))];
}

}  // namespace

std::array<int32_t, 3> AnimalKinds::forLevel(int32_t level, const UniformInt& uniform) {
    // Level 10 reads kFixed[9], which is 20, 26, 32. Level 0 and negative levels fall through to
    // the draw.
    if (level >= 1 && level <= 10) return kFixed[static_cast<size_t>(level - 1)];

    // Of six equal outcomes, 0 to 2 choose pool A (1 in 2), 3 and 4 pool B (1 in 3), and 5 pool C
    // for the first kind with pool D for the others (1 in 6).
    const int r = uniform(0, 5);
    std::span<const int32_t> first = r <= 2 ? std::span<const int32_t>(kPoolA)
                                    : r <= 4 ? std::span<const int32_t>(kPoolB)
                                             : std::span<const int32_t>(kPoolC);
    std::span<const int32_t> rest = r <= 2 ? std::span<const int32_t>(kPoolA)
                                   : r <= 4 ? std::span<const int32_t>(kPoolB)
                                            : std::span<const int32_t>(kPoolD);
    std::array<int32_t, 3> kinds{};
    kinds[0] = drawFrom(first, uniform);
    // Every pool holds at least three distinct kinds, so these redraws end.
    do kinds[1] = drawFrom(rest, uniform);
    while (kinds[1] == kinds[0]);
    do kinds[2] = drawFrom(rest, uniform);
    while (kinds[2] == kinds[0] || kinds[2] == kinds[1]);
    return kinds;
}
