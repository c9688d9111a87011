#include "core/runtime.h"

#include "core/error.h"

#include <string>

namespace forms {

std::int16_t CInt(double v) {
    const std::optional<std::int16_t> r = toInt16(v);
    if (!r) {
        raise(err::overflow, QStringLiteral("CInt"));
    }
    return *r;
}

// IsNumeric comes first, so text with trailing characters such as "12abc" raises 13 instead of
// converting the 12 that Val alone would read.
std::int16_t CInt(const QString& text) {
    if (!IsNumeric(text)) {
        raise(err::typeMismatch, QStringLiteral("CInt"));
    }
    return CInt(Val(text));
}

std::int32_t CLng(double v) {
    const std::optional<std::int32_t> r = toInt32(v);
    if (!r) {
        raise(err::overflow, QStringLiteral("CLng"));
    }
    return *r;
}

std::int32_t CLng(const QString& text) {
    if (!IsNumeric(text)) {
        raise(err::typeMismatch, QStringLiteral("CLng"));
    }
    return CLng(Val(text));
}

namespace {

// The callers widen to int before adding or multiplying, which keeps the exact result because
// 32767 * 32767 still fits an int; addInt(32767, 1) computes 32768 and raises 6.
std::int16_t checked16(int v) {
    if (v < -32768 || v > 32767) {
        raise(err::overflow);
    }
    return static_cast<std::int16_t>(v);
}

// The text up to its first character outside ASCII, as bytes: a number and the blanks
// around it are ASCII, so such a character ends what can be read as a number.
std::string asciiLead(QStringView text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            break;
        }
        out += static_cast<char>(c.unicode());
    }
    return out;
}

} // namespace

std::int16_t addInt(std::int16_t a, std::int16_t b) {
    return checked16(int(a) + int(b));
}
std::int16_t subInt(std::int16_t a, std::int16_t b) {
    return checked16(int(a) - int(b));
}
std::int16_t mulInt(std::int16_t a, std::int16_t b) {
    return checked16(int(a) * int(b));
}

LeadingNumber readLeadingNumber(QStringView text, NumberPrefixes prefixes) {
    return readLeadingNumber(asciiLead(text), prefixes);
}

double Val(const QString& text) {
    return readLeadingNumber(text, NumberPrefixes::hexAndOctal).value;
}

bool IsNumeric(const QString& text) {
    const std::string lead = asciiLead(text);
    // A shorter lead means a non-ASCII character occurs somewhere in the text, and such a
    // character is neither part of a number nor a blank.
    if (lead.size() != static_cast<std::size_t>(text.size())) {
        return false;
    }
    const LeadingNumber number = readLeadingNumber(lead, NumberPrefixes::hexAndOctal);
    if (!number.found) {
        return false;
    }
    // Only blanks may follow the number: " 12 " is numeric, "12 3" is not.
    for (std::size_t i = number.end; i < lead.size(); ++i) {
        if (!isNumberBlank(lead[i])) {
            return false;
        }
    }
    return true;
}

namespace {

QString defaultText(double v, int significantDigits) {
    const std::optional<std::string> text = formatNumber(v, significantDigits);
    if (!text) {
        raise(err::overflow);
    }
    // formatNumber writes only digits, sign, "." and "E", so the Latin-1 conversion is exact.
    return QString::fromLatin1(text->data(), static_cast<qsizetype>(text->size()));
}

} // namespace

QString numberText(double v) {
    return defaultText(v, doubleDigits);
}
QString numberText(float v) {
    return defaultText(static_cast<double>(v), singleDigits);
}

QString Trim(const QString& text) {
    return RTrim(LTrim(text));
}

QString LTrim(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') {
        ++i;
    }
    return text.mid(i);
}

QString RTrim(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ') {
        --n;
    }
    return text.left(n);
}

double Variant::toDouble() const {
    return std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return 0.0;
            } else if constexpr (std::is_same_v<T, Single>) {
                return static_cast<double>(v.value);
            } else if constexpr (std::is_same_v<T, QString>) {
                // Text converts only when it is numeric as a whole, so "abc" raises 13 rather than
                // becoming the 0 that Val would give.
                if (!IsNumeric(v)) {
                    raise(err::typeMismatch);
                }
                return Val(v);
            } else {
                return static_cast<double>(v);
            }
        },
        m_value);
}

QString Variant::toText() const {
    return std::visit(
        [](const auto& v) -> QString {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return QString();
            } else if constexpr (std::is_same_v<T, Single>) {
                return numberText(v.value);
            } else if constexpr (std::is_same_v<T, QString>) {
                return v;
            } else {
                return numberText(v);
            }
        },
        m_value);
}

namespace {

// A long long operand gives its value and Empty counts as 0; any Single, double or text operand
// returns false and sends the operation down the double path. The raw alternative is passed in
// because m_value is private and only the friend operators can reach it.
bool isWhole(const Variant& v, long long& out, const auto& raw) {
    if (const auto* i = std::get_if<long long>(&raw)) {
        out = *i;
        return true;
    }
    if (v.isEmpty()) {
        out = 0;
        return true;
    }
    return false;
}

} // namespace

Variant operator+(const Variant& a, const Variant& b) {
    long long x = 0, y = 0;
    // Whole and Empty stay whole (3 + Empty is 3); any other operand makes a double sum, so 1 +
    // "2.5" is 3.5.
    if (isWhole(a, x, a.m_value) && isWhole(b, y, b.m_value)) {
        return Variant(x + y);
    }
    return Variant(a.toDouble() + b.toDouble());
}

Variant operator-(const Variant& a, const Variant& b) {
    long long x = 0, y = 0;
    if (isWhole(a, x, a.m_value) && isWhole(b, y, b.m_value)) {
        return Variant(x - y);
    }
    return Variant(a.toDouble() - b.toDouble());
}

bool operator==(const Variant& a, const Variant& b) {
    // Two texts compare as strings, and text against Empty compares with ""; only text against a
    // number reaches the numeric comparison, where non-numeric text raises 13.
    if (a.isText() && b.isText()) {
        return a.toText() == b.toText();
    }
    if (a.isText() || b.isText()) {
        if (a.isEmpty() || b.isEmpty()) {
            return a.toText() == b.toText();
        }
    }
    return a.toDouble() == b.toDouble();
}

} // namespace forms
