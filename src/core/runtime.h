#pragma once

// Numbers and text the way the program's toolkit computes them. Every part of the
// program converts through these helpers, so rounding and text forms agree everywhere.

#include "core/numbers.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <variant>

namespace forms {

// Flags are 16-bit integers with true = -1.
using Flag = std::int16_t;
inline constexpr Flag True = -1;
inline constexpr Flag False = 0;
inline constexpr Flag toFlag(bool b) {
    return b ? True : False;
}

// 16-bit conversion: rounds half to even; outside -32768..32767 (NaN and infinities
// included) raises error 6.
std::int16_t CInt(double v);
// Text is converted when it is numeric as a whole (IsNumeric), else error 13.
std::int16_t CInt(const QString& text);
// 32-bit conversion with the same rounding; out of range (NaN and infinities included)
// raises error 6.
std::int32_t CLng(double v);
std::int32_t CLng(const QString& text);
// Checked 16-bit arithmetic: a result outside the range raises error 6.
std::int16_t addInt(std::int16_t a, std::int16_t b);
std::int16_t subInt(std::int16_t a, std::int16_t b);
std::int16_t mulInt(std::int16_t a, std::int16_t b);

// readLeadingNumber (core/numbers.h) over a QString: characters outside ASCII end the
// number like any other character that cannot be part of it.
LeadingNumber readLeadingNumber(QStringView text, NumberPrefixes prefixes);

// The toolkit's Val: the number a text starts with (readLeadingNumber, "&H" and "&O"
// included), "." as decimal separator whatever the locale; 0 when the text starts with no
// number; +-infinity when the number is too large for a double.
double Val(const QString& text);

// Whether the whole text (blanks around allowed) is a number.
bool IsNumeric(const QString& text);

// The toolkit's default text of a number (formatNumber in core/numbers.h): at most 15
// significant digits for a double and 7 for a single, no trailing zeros, no leading blank,
// "." as decimal separator whatever the locale ("5", "196.85", "-0.5", "1E+15", "1E-05").
// NaN and infinities raise error 6.
QString numberText(double v);
QString numberText(float v);
inline QString numberText(int v) {
    return QString::number(v);
}
inline QString numberText(long v) {
    return QString::number(v);
}
inline QString numberText(long long v) {
    return QString::number(v);
}
inline QString numberText(std::int16_t v) {
    return QString::number(v);
}

// Spaces only (not tabs or line breaks), as the toolkit trims.
QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);

// A value that may hold nothing (Empty, counting as 0 or ""), a whole number, a
// fractional number (single or double) or text. Whole numbers never overflow here:
// the program's variant counters grow beyond 16 bits without error.
class Variant {
public:
    struct Single {
        float value;
    };

    Variant() = default;
    Variant(int v) : m_value(static_cast<long long>(v)) {}
    Variant(long long v) : m_value(v) {}
    Variant(std::int16_t v) : m_value(static_cast<long long>(v)) {}
    Variant(double v) : m_value(v) {}
    Variant(float v) : m_value(Single{v}) {}
    Variant(const QString& v) : m_value(v) {}
    Variant(const char* v) : m_value(QString::fromUtf8(v)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isText() const { return std::holds_alternative<QString>(m_value); }
    bool isNumber() const { return !isEmpty() && !isText(); }

    // Empty is 0; numeric text converts; other text raises error 13.
    double toDouble() const;
    // Empty is ""; numbers take their default text form.
    QString toText() const;
    // A flag held in a variant: nonzero is true.
    bool toBool() const { return toDouble() != 0.0; }

    // Numeric sum as the toolkit forms it for variants: Empty counts as 0; text
    // that is numeric is taken as a number. Whole plus whole stays whole.
    friend Variant operator+(const Variant& a, const Variant& b);
    friend Variant operator-(const Variant& a, const Variant& b);

    friend bool operator==(const Variant& a, const Variant& b);

private:
    std::variant<std::monostate, long long, Single, double, QString> m_value;
};

} // namespace forms
