// The stand-ins for floating-point from_chars / to_chars (a browser build's
// library lacks them) must read and write exactly as the standard ones do.
#include "engine/platform/float_chars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Runs the engine's number conversions and the standard library's on the same input and demands
// equal results, so the library serves as the reference and no expected values are written out.
// Parsing compares the stopping place, the error code and the value. Both results start at -7, so
// a refused text such as "-" also shows whether the target was left untouched. NaN is asked for
// separately because it never equals itself. Printing is compared as text.
template <class T>
void expectSameParse(const std::string& text) {
    T ours = T(-7), theirs = T(-7);
    const auto a = engine::floatFromChars(text.data(), text.data() + text.size(), ours);
    const auto b = std::from_chars(text.data(), text.data() + text.size(), theirs);
    EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << '"' << text << '"';
    EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
    if (std::isnan(theirs)) EXPECT_TRUE(std::isnan(ours)) << '"' << text << '"';
    else EXPECT_EQ(ours, theirs) << '"' << text << '"';
}

// Compares just the characters up to the returned pointer, since neither function writes a
// terminator. As text, -0.0 and 0.0 differ, which == would not show. The reference call is
// asserted first, so its output is valid before it is used.
template <class T>
void expectSamePrint(T value) {
    char ours[64], theirs[64];
    const auto a = engine::floatToChars(ours, ours + sizeof ours, value);
    const auto b = std::to_chars(theirs, theirs + sizeof theirs, value);
    ASSERT_EQ(b.ec, std::errc{});
    EXPECT_EQ(std::string(ours, a.ptr), std::string(theirs, b.ptr)) << value;
}

}  // namespace

TEST(FloatChars, ReadsWhatTheStandardReads) {
    // numbers, where each stops, and what is refused
    for (const char* text : {"0", "1.5", "-2.25", ".5", "5.", "12px", "3.0e2", "1e", "1e+", "2E-3x", "0x1A", "007",
                             "1,5", "inf", "-Infinity", "nan", "NaN(1)", "infx", "", "-", "+1", " 1", ".", "-.e1",
                             "1e400", "123456789012345678901234567890"}) {
        expectSameParse<float>(text);
        expectSameParse<double>(text);
    }
}

TEST(FloatChars, StopsAtTheEndOfTheRangeNotAtATerminator) {
    const std::string text = "12.75";
    float value = 0;
    // The range ends after the point although digits follow in memory; reading on would give 12.75
    // instead of 12.
    const auto r = engine::floatFromChars(text.data(), text.data() + 3, value);  // "12."
    EXPECT_EQ(r.ptr, text.data() + 3);
    EXPECT_EQ(value, 12.0f);
}

TEST(FloatChars, WritesTheShortestTextTheStandardWrites) {
    for (double v : {0.0, -0.0, 1.0, 2.5, -3.75, 0.1, 1.0 / 3, 10.0, 100000.0, 1e-5, 123456789.0, 1e21, 5e-324,
                     std::numeric_limits<double>::max(), 0.000123, 1234.5678, 1e15, 1e16, 1e17})
        expectSamePrint(v);
    // Floats need their own shortest form: 0.1f prints as 0.1, while the same value widened to
    // double would need 0.10000000149011612.
    for (float v : {0.0f, 1.5f, 0.1f, 16777216.0f, 3.4e38f, 1e-7f, 2.0f / 3})
        expectSamePrint(v);
}

TEST(FloatChars, RefusesATooSmallBuffer) {
    char small[3];
    // 1234.5 takes six characters and the buffer has three, so an error has to come back instead
    // of a cut-off number.
    const auto r = engine::floatToChars(small, small + sizeof small, 1234.5);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
}
