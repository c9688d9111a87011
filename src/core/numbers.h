#pragma once

// The program's one number parser and one number printer, and its rounding to 16 and 32
// bits. Plain C++ over character buffers: no Qt, and no regard to the user's locale, so
// "." is the decimal separator whatever LC_NUMERIC says (the C library's strtod and printf
// would follow the locale that the Qt application sets at start-up). core/runtime.h puts
// the toolkit's names (Val, IsNumeric, numberText, CInt, CLng) over these for QString.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// The forms of number a read takes besides plain decimals.
enum class NumberPrefixes {
    // Decimals only: "&H10" starts with no number. File-name suffixes and the texture size.
    decimalOnly,
    // Also "&H" hexadecimal and "&O" octal, as the toolkit's Val reads them ("&H10" is 16,
    // "&HFFFF" is -1, "&O17" is 15).
    hexAndOctal,
};

// What a text starts with, read as a number.
struct LeadingNumber {
    // The number; 0 when the text starts with none or it is too small for a double.
    // +-infinity when it is too large for one (then `overflow` is set too).
    double value = 0.0;
    // Whether the text starts with a number (blanks before it skipped).
    bool found = false;
    bool overflow = false;
    // Index just past the number (and past the leading blanks when there is none).
    std::size_t end = 0;
};

// The number a text starts with: leading blanks (space, tab, line feed, carriage return)
// skipped, an optional sign, digits with an optional "." and fraction, and an optional
// exponent (E or D, optional sign, digits; an "E" without digits is not part of the
// number). Characters after the number are ignored.
LeadingNumber readLeadingNumber(std::string_view text, NumberPrefixes prefixes);

// Whether a character can start or continue the blanks around a number.
constexpr bool isNumberBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Significant digits of the toolkit's default number text.
inline constexpr int doubleDigits = 15; // a double
inline constexpr int singleDigits = 7;  // a single (float)

// The toolkit's default text of a number: at most `significantDigits` significant digits,
// no trailing zeros, no decimal point for a whole number, no leading blank, an exponent
// only for magnitudes from 10^significantDigits up or below 10^-4 ("5", "196.85", "-0.5",
// "1E+15", "1E-05"). nullopt for NaN and the infinities, which the toolkit never holds:
// each caller refuses them in its own way.
std::optional<std::string> formatNumber(double value, int significantDigits = doubleDigits);

// Nearest whole number, an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4),
// whatever the floating-point rounding mode. NaN and infinities stay as they are.
double roundHalfEven(double value);

// The value rounded half to even when the result fits the type; nullopt otherwise (NaN and
// infinities included).
std::optional<std::int16_t> toInt16(double value);
std::optional<std::int32_t> toInt32(double value);

} // namespace forms
