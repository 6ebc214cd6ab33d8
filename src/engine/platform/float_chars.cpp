/*
 * Converts floating-point numbers to and from text on top of strtof, strtod and snprintf. For
 * reading, numberEnd first marks how much text belongs to the number, and only that part is handed
 * to the C library. For printing, shortest finds the fewest digits that read back exactly, lays
 * them out in fixed and exponent form and keeps the shorter. The C functions follow the current
 * locale, so the text handling here relies on '.' as its decimal point.
 */
#include "engine/platform/float_chars.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

namespace engine {
namespace {

// The word must be given in lower case, as only the text is folded.
bool startsNoCase(const char* p, const char* last, const char* word) {
    for (; *word; ++p, ++word)
        if (p == last || std::tolower(static_cast<unsigned char>(*p)) != *word) return false;
    return true;
}

bool isDigit(const char* p, const char* last) { return p != last && *p >= '0' && *p <= '9'; }

// The end of the number from_chars would read at p (after any '-'); p when none.
const char* numberEnd(const char* p, const char* last) {
    // The longer word is tried first, as "inf" would also match the start of "infinity" and leave
    // "inity" unread.
    if (startsNoCase(p, last, "infinity")) return p + 8;
    if (startsNoCase(p, last, "inf")) return p + 3;
    if (startsNoCase(p, last, "nan")) {
        const char* q = p + 3;
        if (q != last && *q == '(') {
            const char* r = q + 1;
            while (r != last && (std::isalnum(static_cast<unsigned char>(*r)) || *r == '_')) ++r;
            // Without a closing parenthesis only "nan" is taken, so "nan(1" stops before the '('.
            if (r != last && *r == ')') return r + 1;
        }
        return q;
    }
    const char* q = p;
    bool digits = false;
    while (isDigit(q, last)) ++q, digits = true;
    if (q != last && *q == '.') {
        ++q;
        while (isDigit(q, last)) ++q, digits = true;
    }
    // A lone "." has no digits and is no number, while "5." and ".5" both are.
    if (!digits) return p;
    if (q != last && (*q == 'e' || *q == 'E')) {
        const char* e = q + 1;
        if (e != last && (*e == '+' || *e == '-')) ++e;
        // An exponent needs a digit: "1e+" is read as 1, ending before the 'e'.
        if (isDigit(e, last)) {
            while (isDigit(e, last)) ++e;
            q = e;
        }
    }
    return q;
}

template <class T>
FloatParse parse(const char* first, const char* last, T& value) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const char* end = numberEnd(p, last);
    // Returns first, not p, so a lone "-" counts as nothing read.
    if (end == p) return {first, std::errc::invalid_argument};
    // The copy supplies the terminating null the C functions need and keeps them from reading
    // further: "0x10" is cut to "0" and not taken as hexadecimal.
    const std::string text(first, end);
    errno = 0;
    char* stop = nullptr;
    T parsed;
    if constexpr (std::is_same_v<T, float>) parsed = std::strtof(text.c_str(), &stop);
    else parsed = std::strtod(text.c_str(), &stop);
    if (errno == ERANGE) return {end, std::errc::result_out_of_range};
    value = parsed;
    return {end, std::errc{}};
}

template <class T>
T readBack(const char* text) {
    if constexpr (std::is_same_v<T, float>) return std::strtof(text, nullptr);
    else return std::strtod(text, nullptr);
}

template <class T>
std::string shortest(T value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(static_cast<double>(value));
    // 9 significant digits are enough to restore any float, and 17 any double.
    constexpr int kMostDigits = std::is_same_v<T, float> ? 9 : 17;
    char buffer[64];
    for (int digits = 1; digits <= kMostDigits; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, magnitude);
        // Reading back in T matters: "1e-01" restores the float 0.1f, but read as a double it
        // would differ from the widened value and force more digits.
        if (readBack<T>(buffer) == static_cast<T>(magnitude) || digits == kMostDigits) break;
    }
    // buffer: d[.ddd]e±XX
    std::string mantissa;
    const char* e = std::strchr(buffer, 'e');
    for (const char* c = buffer; c != e; ++c)
        if (*c != '.') mantissa += *c;
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    const int exponent = std::atoi(e + 1);
    const int count = static_cast<int>(mantissa.size());

    std::string scientific(1, mantissa[0]);
    if (count > 1) {
        scientific += '.';
        scientific.append(mantissa, 1);
    }
    scientific += exponent < 0 ? "e-" : "e+";
    const std::string power = std::to_string(std::abs(exponent));
    // The exponent has at least two digits, as in "1e+05".
    if (power.size() < 2) scientific += '0';
    scientific += power;

    std::string fixed;
    // No fraction is left: 1500 has mantissa "15" and exponent 3, so 3 + 1 - 2 = 2 zeros are
    // added.
    if (exponent >= 0 && exponent + 1 >= count) {
        fixed = mantissa;
        fixed.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else if (exponent >= 0) {
        // The point falls inside the digits: 12.5 has mantissa "125" and exponent 1, giving "12",
        // "." and "5".
        fixed.assign(mantissa, 0, static_cast<std::size_t>(exponent + 1));
        fixed += '.';
        fixed.append(mantissa, static_cast<std::size_t>(exponent + 1));
    } else {
        fixed = "0.";
        // 0.00123 has exponent -3, so 2 zeros go between the point and "123".
        fixed.append(static_cast<std::size_t>(-exponent - 1), '0');
        fixed += mantissa;
    }
    std::string out = negative ? "-" : "";
    // 100000 becomes "1e+05", 5 characters against 6; 10000 ties at 5 and stays fixed.
    out += scientific.size() < fixed.size() ? scientific : fixed;
    return out;
}

template <class T>
FloatPrint print(char* first, char* last, T value) {
    const std::string text = shortest(value);
    // Checked before copying, so a buffer that is too small is left untouched. No terminating null
    // is written on success.
    if (static_cast<std::ptrdiff_t>(text.size()) > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

}  // namespace

FloatParse floatFromChars(const char* first, const char* last, float& value) { return parse(first, last, value); }
FloatParse floatFromChars(const char* first, const char* last, double& value) { return parse(first, last, value); }
FloatPrint floatToChars(char* first, char* last, double value) { return print(first, last, value); }
FloatPrint floatToChars(char* first, char* last, float value) { return print(first, last, value); }

}  // namespace engine
