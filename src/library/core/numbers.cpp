#include "library/core/numbers.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace library {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<double> leadingNumber(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;

    // Collect the number's characters in C locale form, then let strtod convert them:
    // the decimal separator is always ".", whatever the user's locale.
    std::string number;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        number += char(text[i++].unicode());
    bool anyDigit = false;
    while (i < n && isDigit(text[i])) {
        number += char(text[i++].unicode());
        anyDigit = true;
    }
    if (i < n && text[i] == u'.') {
        number += '.';
        ++i;
        while (i < n && isDigit(text[i])) {
            number += char(text[i++].unicode());
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0.0;
    if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            exponent += char(text[j++].unicode());
        bool expDigit = false;
        while (j < n && isDigit(text[j])) {
            exponent += char(text[j++].unicode());
            expDigit = true;
        }
        if (expDigit)
            number += exponent;
    }
    const double value = std::strtod(number.c_str(), nullptr);
    if (std::isinf(value))
        return std::nullopt;
    // Underflow to 0 (or a denormal) is a valid tiny number, not an error.
    return value;
}

std::optional<std::int16_t> toInt16(double value) {
    if (std::isnan(value))
        return std::nullopt;
    // Halves go to the even neighbour, independent of the floating-point rounding mode.
    double rounded = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5) {
        const double down = std::floor(value);
        rounded = std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
    }
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

} // namespace library
