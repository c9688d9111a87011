#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace forms {

namespace {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (isDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "&H" with up to eight hex digits, or "&O" with octal digits up to 32 bits, at text[i]
// (after the sign). A value that fits 16 bits unsigned reads as a 16-bit signed number
// ("&HFFFF" is -1), a larger one as a 32-bit signed number. Hex goes by its digit count
// instead: up to four digits are 16 bits ("&H0FFFF" is 65535).
bool readPrefixed(std::string_view text, std::size_t i, bool negative, LeadingNumber& out) {
    if (i + 1 >= text.size() || text[i] != '&') {
        return false;
    }
    const char kind = text[i + 1];
    std::size_t p = i + 2;
    std::uint64_t acc = 0;
    std::size_t digits = 0;
    bool sixteenBits = false;
    if (kind == 'H' || kind == 'h') {
        for (; digits < 8 && p < text.size() && hexValue(text[p]) >= 0; ++p, ++digits) {
            acc = acc * 16 + static_cast<std::uint64_t>(hexValue(text[p]));
        }
        sixteenBits = digits <= 4;
    } else if (kind == 'O' || kind == 'o') {
        for (; p < text.size() && text[p] >= '0' && text[p] <= '7'; ++p, ++digits) {
            const std::uint64_t next = acc * 8 + static_cast<std::uint64_t>(text[p] - '0');
            if (next > 0xFFFFFFFFu) {
                break;
            }
            acc = next;
        }
        sixteenBits = acc <= 0xFFFFu;
    } else {
        return false;
    }
    if (digits == 0) {
        return false;
    }
    const double magnitude = sixteenBits
                                 ? static_cast<std::int16_t>(static_cast<std::uint16_t>(acc))
                                 : static_cast<std::int32_t>(static_cast<std::uint32_t>(acc));
    out.value = negative ? -magnitude : magnitude;
    out.found = true;
    out.end = p;
    return true;
}

// For a decimal that from_chars found out of range: whether it is too large (rather than
// too small), from the power of ten of its first nonzero digit. `mantissa` holds digits
// and at most one "."; `exponent` is the written exponent, saturated.
bool tooLarge(std::string_view mantissa, long long exponent) {
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::size_t firstNonzero = whole.find_first_not_of('0');
    if (firstNonzero != std::string_view::npos) {
        return static_cast<long long>(whole.size() - firstNonzero) - 1 + exponent >= 0;
    }
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
    const std::size_t leadingZeros = fraction.find_first_not_of('0');
    return -static_cast<long long>(leadingZeros) - 1 + exponent >= 0;
}

} // namespace

LeadingNumber readLeadingNumber(std::string_view text, NumberPrefixes prefixes) {
    LeadingNumber out;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && isNumberBlank(text[i])) {
        ++i;
    }
    out.end = i;

    const bool negative = i < n && text[i] == '-';
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    if (prefixes == NumberPrefixes::hexAndOctal && readPrefixed(text, i, negative, out)) {
        return out;
    }

    const std::size_t mantissaStart = i;
    std::size_t mantissaDigits = 0;
    for (; i < n && isDigit(text[i]); ++i) {
        ++mantissaDigits;
    }
    if (i < n && text[i] == '.') {
        for (++i; i < n && isDigit(text[i]); ++i) {
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        return out;
    }
    const std::string_view mantissa = text.substr(mantissaStart, i - mantissaStart);

    // from_chars takes no "+" and no "D": write the number in its form.
    std::string number;
    number.reserve(mantissa.size() + 8);
    if (negative) {
        number += '-';
    }
    number += mantissa;
    long long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t k = i + 1;
        const bool negativeExponent = k < n && text[k] == '-';
        if (k < n && (text[k] == '+' || text[k] == '-')) {
            ++k;
        }
        if (k < n && isDigit(text[k])) {
            number += negativeExponent ? "e-" : "e";
            for (; k < n && isDigit(text[k]); ++k) {
                number += text[k];
                if (exponent < 1'000'000'000) {
                    exponent = exponent * 10 + (text[k] - '0');
                }
            }
            if (negativeExponent) {
                exponent = -exponent;
            }
            i = k;
        }
    }

    out.found = true;
    out.end = i;
    const auto [ptr, error] =
        std::from_chars(number.data(), number.data() + number.size(), out.value);
    (void)ptr;
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the value alone out of range: a number too small for a double
        // reads as 0, one too large is an overflow.
        out.overflow = tooLarge(mantissa, exponent);
        out.value = out.overflow ? (negative ? -HUGE_VAL : HUGE_VAL) : 0.0;
    }
    return out;
}

std::optional<std::string> formatNumber(double value, int significantDigits) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    if (value == 0.0) {
        return std::string("0");
    }
    // Round to the significant digits first (d.ddd...e+XX): the exponent after rounding
    // decides the form, as it does for printf's %G.
    char buffer[64];
    const auto scientific = std::to_chars(buffer, buffer + sizeof buffer, value,
                                          std::chars_format::scientific, significantDigits - 1);
    std::string_view text(buffer, static_cast<std::size_t>(scientific.ptr - buffer));
    const bool negative = text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            digits += c;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    std::string out = negative ? "-" : "";
    const int digitCount = static_cast<int>(digits.size());
    if (exponent >= significantDigits || exponent < -4) {
        out += digits[0];
        if (digitCount > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) {
            out += '0';
        }
        char exponentDigits[8];
        const auto end =
            std::to_chars(exponentDigits, exponentDigits + sizeof exponentDigits, magnitude);
        out.append(exponentDigits, end.ptr);
    } else if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else if (digitCount <= exponent + 1) {
        out += digits;
        out.append(static_cast<std::size_t>(exponent + 1 - digitCount), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(exponent + 1));
        out += '.';
        out.append(digits, static_cast<std::size_t>(exponent + 1));
    }
    return out;
}

double roundHalfEven(double value) {
    // round() takes halves away from zero; an exact half goes to the even neighbour
    // instead, which is twice the rounded half value.
    if (std::fabs(value - std::trunc(value)) == 0.5) {
        return 2.0 * std::round(value / 2.0);
    }
    return std::round(value);
}

std::optional<std::int16_t> toInt16(double value) {
    const double r = roundHalfEven(value);
    if (!(r >= -32768.0 && r <= 32767.0)) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(r);
}

std::optional<std::int32_t> toInt32(double value) {
    const double r = roundHalfEven(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(r);
}

} // namespace forms
