// The one number parser and printer over plain character buffers.

#include "core/numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using forms::formatNumber;
using forms::NumberPrefixes;
using forms::readLeadingNumber;

// These serve both as expected results (an overflow reads as a signed infinity) and as inputs the
// formatter and the integer conversions must refuse.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Blanks before a number, including tab, CR and LF, count toward end: "  2.5 in" ends at 5, two
// blanks plus three characters. Blanks are consumed even with nothing after them ("  x" ends at
// 2), but a sign not directly followed by a digit is not ("- 3" ends at 0). D or d works as an
// exponent letter like E. An exponent without digits ("1e", "1e+") is left unread, so end stays at
// 1.
TEST(ReadLeadingNumber, TakesTheNumberTheTextStartsWith) {
    struct Case {
        const char* text;
        double value;
        // Index into text just after the last character taken, counting any skipped leading
        // blanks.
        std::size_t end; // index past the number
    } cases[] = {
        {"abc", 0, 0},         {"", 0, 0},
        {"5", 5, 1},           {"2.5", 2.5, 3},
        {"  2.5 in", 2.5, 5},  {"\t7", 7, 2},
        {"\r\n 8", 8, 4},      {"-3", -3, 2},
        {"+4", 4, 2},          {".5", 0.5, 2},
        {"5.", 5, 2},          {"1,5", 1, 1},
        {"1e3", 1000, 3},      {"1E+2x", 100, 4},
        {"2D1", 20, 3},        {"2d-1", 0.2, 4},
        {"1e", 1, 1},          {"1e+", 1, 1},
        {"1e-400", 0, 6},      {"-", 0, 0},
        {"- 3", 0, 0},         {"12abc34", 12, 2},
        {".", 0, 0},           {"  x", 0, 2},
        {"0.1", 0.1, 3},       {"007", 7, 3},
        {"12.5.jpg", 12.5, 4}, {"0000000000000000000000000000000000000000001.25", 1.25, 46},
    };
    for (const auto& c : cases) {
        // Every case here must come out the same in both modes, because none of these texts starts
        // with an ampersand prefix.
        for (NumberPrefixes prefixes : {NumberPrefixes::decimalOnly, NumberPrefixes::hexAndOctal}) {
            const forms::LeadingNumber n = readLeadingNumber(c.text, prefixes);
            EXPECT_EQ(n.value, c.value) << c.text;
            EXPECT_EQ(n.end, c.end) << c.text;
            // Not even "1e-400" is an overflow; a result too small for a double reads as 0.
            EXPECT_FALSE(n.overflow) << c.text;
        }
    }
}

// The cases pin down the widths: "&HFFFF" reads -1 and "&H8000" -32768, yet "&H0FFFF", with a
// fifth digit, reads 65535. "&O177777" reads -1 while "&O200000" reads 65536. The sign applies
// before the prefix ("-&H10" is -16). A prefix with no valid digit after it reads 0. A point after
// hex digits ends the number (" &H1A.5" is 26).
TEST(ReadLeadingNumber, ReadsHexAndOctalOnlyWhenAsked) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"&H10", 16},       {"&h1f", 31},       {"&HFFFF", -1},      {"&H8000", -32768},
        {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&H0FFFF", 65535},  {"-&H10", -16},
        {"&O17", 15},       {"&o177777", -1},   {"&O200000", 65536}, {"&O37777777777", -1},
        {"&H", 0},          {"&Hxyz", 0},       {"&O8", 0},          {"&X1", 0},
        {" &H1A.5", 26},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readLeadingNumber(c.text, NumberPrefixes::hexAndOctal).value, c.value) << c.text;
        // Without hexAndOctal, a leading ampersand is not a number, so every case reads 0.
        EXPECT_EQ(readLeadingNumber(c.text, NumberPrefixes::decimalOnly).value, 0) << c.text;
    }
    // At most eight hex digits are read; the ninth is left over.
    const forms::LeadingNumber nine = readLeadingNumber("&H123456789", NumberPrefixes::hexAndOctal);
    EXPECT_EQ(nine.value, 0x12345678);
    // Two characters for "&H" plus eight digits; the ninth digit "9" is not consumed.
    EXPECT_EQ(nine.end, 10u);
}

// Mantissa and exponent are combined before judging the range: "0.0001e309" is 1e305 and not an
// overflow. Exponents with twenty digits neither wrap nor fail.
TEST(ReadLeadingNumber, TooLargeForADoubleIsAnOverflowAndTooSmallIsZero) {
    struct Case {
        const char* text;
        double value;
        bool overflow;
    } cases[] = {
        {"1e400", inf, true},
        {"-1e400", -inf, true},
        {"1.8e308", inf, true},
        {"1.7976931348623157e308", 1.7976931348623157e308, false},
        {"0.0001e309", 1e305, false},
        {"10000e-400", 0, false},
        {"1e99999999999999999999", inf, true},
        {"0.00001e-99999999999999999999", 0, false},
        {"1e-310", 1e-310, false}, // subnormal, still a number
        {"-1e-400", 0, false},
    };
    for (const auto& c : cases) {
        const forms::LeadingNumber n = readLeadingNumber(c.text, NumberPrefixes::decimalOnly);
        EXPECT_EQ(n.value, c.value) << c.text;
        EXPECT_EQ(n.overflow, c.overflow) << c.text;
        // An overflowing text still counts as a found number; only its value is out of range.
        EXPECT_TRUE(n.found) << c.text;
    }
    // Overflow by many digits rather than by the exponent.
    const std::string digits(400, '9');
    EXPECT_TRUE(readLeadingNumber(digits, NumberPrefixes::decimalOnly).overflow);
    // Four hundred nines after "0." round to exactly 1 rather than overflowing or losing the
    // digits.
    EXPECT_EQ(readLeadingNumber("0." + digits, NumberPrefixes::decimalOnly).value, 1);
}

// Up to 15 significant digits, so 196.85000000000002 prints as "196.85" and 0.1 + 0.2 as "0.3".
// Fifteen integer digits print plainly, but 1e15 switches to E form, with a sign and at least two
// exponent digits. 999999999999999.9 rounds up to 1e15 and so prints "1E+15". Negative zero prints
// "0".
TEST(FormatNumber, WritesTheToolkitsDefaultForm) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {5, "5"},
        {5 * 39.37, "196.85"},
        {196.85000000000002, "196.85"},
        {2.5 * 12, "30"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-2.5, "-2.5"},
        {0, "0"},
        {-0.0, "0"},
        {1234.5678, "1234.5678"},
        {100, "100"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {999999999999999.9, "1E+15"},
        {4.9e-324, "4.94065645841247E-324"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatNumber(c.value), c.text) << c.text;
    }
}

// singleDigits keeps 7 significant digits, so a float's widened tail (45296.6f is not exactly
// 45296.6) is rounded away; 1e7 needs eight digits and goes to E form.
TEST(FormatNumber, SevenDigitsForASingle) {
    EXPECT_EQ(formatNumber(static_cast<double>(45296.6f), forms::singleDigits), "45296.6");
    EXPECT_EQ(formatNumber(static_cast<double>(1.0f / 3), forms::singleDigits), "0.3333333");
    EXPECT_EQ(formatNumber(1e7, forms::singleDigits), "1E+07");
    EXPECT_EQ(formatNumber(9999999.0, forms::singleDigits), "9999999");
}

// Non-finite values give no text at all rather than "inf" or "nan".
TEST(FormatNumber, RefusesWhatIsNotAFiniteNumber) {
    for (double bad : {inf, -inf, nan}) {
        EXPECT_EQ(formatNumber(bad), std::nullopt) << bad;
    }
}

// Reading the printed text back and printing again must reproduce the same text.
TEST(FormatNumber, ReadsBackAsTheSameText) {
    for (double v : {196.85, -0.5, 1e-5, 123456.789, 1.5e20, 65535.0}) {
        const std::string text = *formatNumber(v);
        EXPECT_EQ(formatNumber(readLeadingNumber(text, NumberPrefixes::decimalOnly).value), text);
    }
}

// Halves round to the even neighbour, and a value is refused when its rounded result does not fit:
// 32767.5 rounds to 32768 and is refused, while -32768.5 rounds to -32768 and fits.
// 0.49999999999999994 must give 0; rounding by adding 0.5 first would give 1.
TEST(RoundToInteger, HalvesGoToTheEvenNeighbourAndWhatDoesNotFitIsRefused) {
    const std::pair<double, std::optional<std::int16_t>> cases16[] = {
        {12.5, 12},
        {13.5, 14},
        {-2.5, -2},
        {-3.5, -4},
        {12.4, 12},
        {12.6, 13},
        {0.49999999999999994, 0},
        {32767.4, 32767},
        {32767.5, std::nullopt},
        {-32768.5, -32768},
        {-32769, std::nullopt},
        {40000, std::nullopt},
        {1e300, std::nullopt},
        {nan, std::nullopt},
        {inf, std::nullopt},
        {-inf, std::nullopt},
    };
    for (const auto& [value, expected] : cases16) {
        EXPECT_EQ(forms::toInt16(value), expected) << value;
    }
    // 4294967296.0 squared is 2^64, far outside 32 bits, and must be refused, not wrapped.
    const std::pair<double, std::optional<std::int32_t>> cases32[] = {
        {2147483647.4, 2147483647},
        {2147483647.5, std::nullopt},
        {-2147483648.5, -2147483648},
        {-2147483649.0, std::nullopt},
        {4294967296.0 * 4294967296.0, std::nullopt},
        {2.5, 2},
        {-7.5, -8},
        {nan, std::nullopt},
        {inf, std::nullopt},
        {-inf, std::nullopt},
    };
    for (const auto& [value, expected] : cases32) {
        EXPECT_EQ(forms::toInt32(value), expected) << value;
    }
}

} // namespace
