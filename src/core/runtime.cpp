#include "core/runtime.h"

#include "core/error.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

namespace forms {

double roundHalfEven(double v) {
    // nearbyint follows the current rounding mode, which the program never changes
    // from round-to-nearest-even; state it here so a stray fesetround cannot matter.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(previous);
    return r;
}

std::int16_t CInt(double v) {
    const double r = roundHalfEven(v);
    if (!(r >= -32768.0 && r <= 32767.0)) {
        raise(err::overflow, QStringLiteral("CInt"));
    }
    return static_cast<std::int16_t>(r);
}

std::int16_t CInt(const QString& text) {
    if (!IsNumeric(text)) {
        raise(err::typeMismatch, QStringLiteral("CInt"));
    }
    return CInt(Val(text));
}

std::int32_t CLng(double v) {
    const double r = roundHalfEven(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) {
        raise(err::overflow, QStringLiteral("CLng"));
    }
    return static_cast<std::int32_t>(r);
}

std::int32_t CLng(const QString& text) {
    if (!IsNumeric(text)) {
        raise(err::typeMismatch, QStringLiteral("CLng"));
    }
    return CLng(Val(text));
}

namespace {

std::int16_t checked16(int v) {
    if (v < -32768 || v > 32767) {
        raise(err::overflow);
    }
    return static_cast<std::int16_t>(v);
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Parses a number at text[pos]; returns the number of characters consumed (0 when
// there is no number) and the value.
qsizetype parseNumber(const QString& text, qsizetype pos, double& value) {
    const qsizetype start = pos;
    const qsizetype n = text.size();
    QByteArray buf;
    if (pos < n && (text[pos] == u'+' || text[pos] == u'-')) {
        buf.append(static_cast<char>(text[pos].unicode()));
        ++pos;
    }
    if (pos + 1 < n && text[pos] == u'&' && (text[pos + 1] == u'H' || text[pos + 1] == u'h')) {
        qsizetype p = pos + 2;
        long long acc = 0;
        qsizetype digits = 0;
        while (p < n && digits < 8 &&
               std::isxdigit(text[p].unicode() < 128 ? text[p].unicode() : 0)) {
            acc = acc * 16 + QString(text[p]).toInt(nullptr, 16);
            ++p;
            ++digits;
        }
        if (digits == 0) {
            return 0;
        }
        // The toolkit reads up to four hex digits as a 16-bit and up to eight as a
        // 32-bit signed number.
        if (digits <= 4) {
            acc = static_cast<std::int16_t>(static_cast<std::uint16_t>(acc));
        } else {
            acc = static_cast<std::int32_t>(static_cast<std::uint32_t>(acc));
        }
        value = (!buf.isEmpty() && buf[0] == '-') ? -double(acc) : double(acc);
        return p - start;
    }
    qsizetype mantissaDigits = 0;
    while (pos < n && text[pos].isDigit() && text[pos].unicode() < 128) {
        buf.append(static_cast<char>(text[pos].unicode()));
        ++pos;
        ++mantissaDigits;
    }
    if (pos < n && text[pos] == u'.') {
        buf.append('.');
        ++pos;
        while (pos < n && text[pos].isDigit() && text[pos].unicode() < 128) {
            buf.append(static_cast<char>(text[pos].unicode()));
            ++pos;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        return 0;
    }
    if (pos < n &&
        (text[pos] == u'E' || text[pos] == u'e' || text[pos] == u'D' || text[pos] == u'd')) {
        qsizetype p = pos + 1;
        QByteArray exp("e");
        if (p < n && (text[p] == u'+' || text[p] == u'-')) {
            exp.append(static_cast<char>(text[p].unicode()));
            ++p;
        }
        qsizetype expDigits = 0;
        while (p < n && text[p].isDigit() && text[p].unicode() < 128) {
            exp.append(static_cast<char>(text[p].unicode()));
            ++p;
            ++expDigits;
        }
        if (expDigits > 0) {
            buf.append(exp);
            pos = p;
        }
    }
    value = std::strtod(buf.constData(), nullptr);
    return pos - start;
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

double Val(const QString& text) {
    qsizetype pos = 0;
    while (pos < text.size() && isBlank(text[pos])) {
        ++pos;
    }
    double value = 0.0;
    if (parseNumber(text, pos, value) == 0) {
        return 0.0;
    }
    return value;
}

bool IsNumeric(const QString& text) {
    qsizetype pos = 0;
    const qsizetype n = text.size();
    while (pos < n && isBlank(text[pos])) {
        ++pos;
    }
    double value = 0.0;
    const qsizetype used = parseNumber(text, pos, value);
    if (used == 0) {
        return false;
    }
    pos += used;
    while (pos < n && isBlank(text[pos])) {
        ++pos;
    }
    return pos == n;
}

namespace {

QString formatSignificant(double v, int digits) {
    if (v == 0.0) {
        return QStringLiteral("0");
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, v);
    QString s = QString::fromLatin1(buf);
    // printf writes at least two exponent digits ("1E+15", "1E-05"), as the toolkit
    // does; only the mantissa may carry trailing zeros, which %G already drops.
    return s;
}

} // namespace

QString numberText(double v) {
    return formatSignificant(v, 15);
}
QString numberText(float v) {
    return formatSignificant(static_cast<double>(v), 7);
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
