/*
 * Checks the toolkit-style conversions in forms: rounding and range checks in CInt and CLng, Val's
 * reading of a leading number from a QString, numberText's output form, the Trim functions,
 * IsNumeric, checked 16-bit arithmetic and Variant arithmetic. Failures are forms::Error
 * exceptions, and the tests compare their number: 6 where a value does not fit or is not finite,
 * and 13 where text is not a number as a whole. Val never raises; it returns 0 for text without a
 * number.
 */
#include "core/error.h"
#include "core/runtime.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using forms::CInt;
using forms::numberText;
using forms::Val;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Runs `f` and returns the number of the forms::Error it raises (0 when none).
template <class F> int errorOf(F&& f) {
    // Only forms::Error is caught; any other exception escapes and fails the test. A call that
    // raises nothing yields 0, so a case expecting 6 fails visibly.
    try {
        f();
    } catch (const forms::Error& e) {
        return e.number;
    }
    return 0;
}

TEST(CIntTest, RoundsHalvesToEvenAndFailsOutsideSixteenBits) {
    struct Case {
        double in;
        int out;
    };
    // Halves go to even: 127.5 becomes 128, 76.5 becomes 76 and 255.5 becomes 256.
    const Case cases[] = {{2.5, 2},     {3.5, 4},         {127.5, 128},       {76.5, 76},
                          {12.5, 12},   {13.5, 14},       {-2.5, -2},         {-3.5, -4},
                          {0.49999, 0}, {32767.4, 32767}, {-32768.5, -32768}, {255.5, 256}};
    for (const Case& c : cases) {
        EXPECT_EQ(CInt(c.in), c.out) << c.in;
    }
    // 32767.5 fails because it rounds to 32768, one past the 16-bit maximum.
    for (double bad : {32767.5, 40000.0, -32769.0, 1e300, inf, -inf, nan}) {
        EXPECT_EQ(errorOf([&] { CInt(bad); }), 6) << bad;
    }
}

TEST(CLngTest, RoundsHalvesToEvenAndFailsOutsideThirtyTwoBits) {
    EXPECT_EQ(forms::CLng(2.5), 2);
    EXPECT_EQ(forms::CLng(-3.5), -4);
    EXPECT_EQ(forms::CLng(2147483647.4), 2147483647);
    EXPECT_EQ(forms::CLng(-2147483648.0), -2147483648);
    // The surrounding blanks are accepted, and the half rounds to the even 70000.
    EXPECT_EQ(forms::CLng(QStringLiteral(" 70000.5 ")), 70000);
    for (double bad : {2147483647.5, -2147483649.0, 1e300, inf, -inf, nan}) {
        EXPECT_EQ(errorOf([&] { forms::CLng(bad); }), 6) << bad;
    }
    EXPECT_EQ(errorOf([] { forms::CLng(QStringLiteral("1e400")); }), 6);
    // An inner blank makes the text non-numeric as a whole, so it fails with 13, not 6.
    EXPECT_EQ(errorOf([] { forms::CLng(QStringLiteral("7 7")); }), 13);
}

TEST(CIntTest, TextMustBeNumericAsAWhole) {
    EXPECT_EQ(CInt(QStringLiteral(" 12 ")), 12);
    // Text is converted as a number first, so "12.5" rounds half to even and gives 12.
    EXPECT_EQ(CInt(QStringLiteral("12.5")), 12);
    try {
        CInt(QStringLiteral("12abc"));
        ADD_FAILURE() << "non-numeric text converted";
    } catch (const forms::Error& e) {
        EXPECT_EQ(e.number, 13);
    }
}

// Unlike CInt, Val stops at the first character that cannot continue a number. A non-ASCII
// character after "2" ends it, giving 2. A non-ASCII blank before "5" is not skipped, giving 0. An
// overflowing exponent gives a signed infinity instead of an error.
TEST(ValTest, TakesTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    // The suffix values of file names and the numeric boxes of the program.
    const Case cases[] = {{"12.jpg", 12},
                          {"007.jpg", 7},
                          {"12.5.jpg", 12.5},
                          {"x.jpg", 0},
                          {"", 0},
                          {"   200", 200},
                          {"200px", 200},
                          {"-3", -3},
                          {".5", 0.5},
                          {"1e3x", 1000},
                          {"1e", 1},
                          {"&H10", 16},
                          {"+7", 7},
                          {"\t 42", 42},
                          {"- 3", 0},
                          {"25000.jpg", 25000},
                          {"&O17", 15},
                          {"&HFFFF", -1},
                          {"2\xc2\xbd", 2},
                          {"\xc2\xa0"
                           "5",
                           0},
                          {"1e400", inf},
                          {"-1e400", -inf}};
    for (const Case& c : cases) {
        EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
    }
}

// Overloads for float and int16_t take their own paths: a float prints with 7 significant digits.
TEST(NumberTextTest, WritesTheToolkitsDefaultForm) {
    EXPECT_EQ(numberText(5.0), "5");
    EXPECT_EQ(numberText(196.85000000000002), "196.85");
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(numberText(12.5), "12.5");
    EXPECT_EQ(numberText(-0.5), "-0.5");
    EXPECT_EQ(numberText(45297.0), "45297");
    EXPECT_EQ(numberText(1e15), "1E+15");
    EXPECT_EQ(numberText(123456789012345.0), "123456789012345");
    EXPECT_EQ(numberText(0.00001), "1E-05");
    EXPECT_EQ(numberText(0.0), "0");
    EXPECT_EQ(numberText(-0.0), "0");
    // Seconds since midnight are single precision: 7 digits, not the double's tail.
    EXPECT_EQ(numberText(45296.6f), "45296.6");
    EXPECT_EQ(numberText(static_cast<std::int16_t>(-1)), "-1");
    // Not a number the toolkit can hold: an overflow, never "inf" or "nan" text.
    for (double bad : {inf, -inf, nan}) {
        EXPECT_EQ(errorOf([&] { numberText(bad); }), 6) << bad;
    }
    EXPECT_EQ(errorOf([] { numberText(std::numeric_limits<float>::infinity()); }), 6);
    // Val yields infinity without failing; the failure comes only when that value is turned into
    // text.
    EXPECT_EQ(errorOf([] { forms::Variant(forms::Val(QStringLiteral("1e400"))).toText(); }), 6);
}

TEST(TrimTest, RemovesSpacesOnly) {
    EXPECT_EQ(forms::Trim(QStringLiteral("  Art_ ")), "Art_");
    // Only space characters are trimmed; tab and newline stay.
    EXPECT_EQ(forms::Trim(QStringLiteral("\tArt_\n")), "\tArt_\n");
    EXPECT_EQ(forms::LTrim(QStringLiteral("  a ")), "a ");
    EXPECT_EQ(forms::RTrim(QStringLiteral("  a ")), "  a");
}

// The whole text must be a number. Surrounding tab, CR and LF are accepted here even though Trim
// keeps them, and a lone point is not a number.
TEST(IsNumericTest, Table) {
    EXPECT_TRUE(forms::IsNumeric(QStringLiteral("12")));
    EXPECT_TRUE(forms::IsNumeric(QStringLiteral(" -1.5 ")));
    EXPECT_FALSE(forms::IsNumeric(QStringLiteral("")));
    EXPECT_FALSE(forms::IsNumeric(QStringLiteral("12a")));
    EXPECT_FALSE(forms::IsNumeric(QStringLiteral(".")));
    EXPECT_TRUE(forms::IsNumeric(QStringLiteral("\t&H1F\r\n")));
    EXPECT_TRUE(forms::IsNumeric(QStringLiteral("2.5E-3")));
    EXPECT_FALSE(forms::IsNumeric(QStringLiteral("2,5")));
    // A character outside ASCII ends the number, even a blank of another script.
    EXPECT_FALSE(forms::IsNumeric(QString::fromUtf8("12\xc2\xa0")));
    EXPECT_FALSE(forms::IsNumeric(QString::fromUtf8("\xd9\xa3")));
}

TEST(CheckedIntegerTest, SixteenBitOverflowFails) {
    // The results are checked against 16 bits: 32000 + 768 and 256 * 128 both equal 32768 and
    // raise, while -32767 - 1 = -32768 still fits.
    EXPECT_EQ(forms::addInt(32000, 767), 32767);
    EXPECT_THROW(forms::addInt(32000, 768), forms::Error);
    EXPECT_THROW(forms::mulInt(256, 128), forms::Error);
    EXPECT_EQ(forms::subInt(-32767, 1), -32768);
}

TEST(VariantTest, EmptyCountsAsZeroAndWholeNumbersStayWhole) {
    // An empty Variant prints as empty text but acts as 0 in addition.
    forms::Variant fCnt;
    EXPECT_EQ(fCnt.toText(), "");
    fCnt = fCnt + 1;
    EXPECT_EQ(fCnt.toText(), "1");
    // Counters held in variants grow past 16 bits without overflow.
    forms::Variant big(32767);
    // Variant addition is not limited to 16 bits: 32767 + 1 gives 32768 without error.
    EXPECT_EQ((big + 1).toText(), "32768");
    forms::Variant text(QStringLiteral("12"));
    EXPECT_EQ((text + 1).toDouble(), 13);
    // Text that is not numeric raises when it is read as a number.
    EXPECT_THROW(forms::Variant(QStringLiteral("abc")).toDouble(), forms::Error);
    EXPECT_EQ(forms::Variant(0.5) + forms::Variant(1), forms::Variant(1.5));
    EXPECT_EQ(forms::Variant(45296.6f).toText(), "45296.6");
}

} // namespace
