#pragma once
// Floating-point text conversion with std::from_chars / std::to_chars
// semantics (C locale, no leading space or '+', shortest text that reads back
// the same value), for standard libraries that lack those overloads.
#include <system_error>

namespace engine {

struct FloatParse {
    const char* ptr;
    std::errc ec;
};
struct FloatPrint {
    char* ptr;
    std::errc ec;
};

// Decimal and exponent forms, "inf", "infinity" and "nan" (any case), an
// optional leading '-'. Nothing read: ptr == first, invalid_argument. Out of
// range: ptr past the number, result_out_of_range, value unchanged.
FloatParse floatFromChars(const char* first, const char* last, float& value);
FloatParse floatFromChars(const char* first, const char* last, double& value);

// The shortest of the fixed and exponent forms (fixed on a tie) that reads
// back exactly; value_too_large when it does not fit.
FloatPrint floatToChars(char* first, char* last, double value);
FloatPrint floatToChars(char* first, char* last, float value);

}  // namespace engine
