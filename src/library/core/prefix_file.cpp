#include "library/core/prefix_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <array>

namespace library {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five codes it leaves
// undefined (81, 8D, 8F, 90, 9D) map to the C1 control of the same number, as
// Windows' own conversion does.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(cp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

// How the text's characters are stored, as its first bytes say.
enum class Units { Bytes, Utf16LittleEndian, Utf16BigEndian };

Units unitsOf(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return Units::Utf16LittleEndian;
    if (bytes.startsWith("\xFE\xFF"))
        return Units::Utf16BigEndian;
    return Units::Bytes;
}

// The code unit that starts at `at`, in the text's storage.
char16_t unitAt(QByteArrayView bytes, qsizetype at, Units units) {
    const auto byte = [&](qsizetype i) { return char16_t(static_cast<unsigned char>(bytes[i])); };
    switch (units) {
    case Units::Utf16LittleEndian:
        return char16_t(byte(at) | byte(at + 1) << 8);
    case Units::Utf16BigEndian:
        return char16_t(byte(at) << 8 | byte(at + 1));
    case Units::Bytes:
        break;
    }
    return byte(at);
}

} // namespace

QString decodeSettingsText(const QByteArray& bytes) {
    if (const Units units = unitsOf(bytes); units != Units::Bytes) {
        // The mark says it: broken units show as replacement characters.
        QStringDecoder utf16(units == Units::Utf16LittleEndian ? QStringDecoder::Utf16LE
                                                               : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        return utf16.decode(QByteArrayView(bytes).sliced(2));
    }
    QByteArrayView view(bytes);
    const bool hasBom = view.startsWith("\xEF\xBB\xBF");
    if (hasBom)
        view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(view);
    // With a byte order mark the writer declared UTF-8: keep it even when a byte is
    // broken (it shows as a replacement character).
    if (hasBom || !utf8.hasError())
        return text;
    return fromWindows1252(view);
}

QStringList splitLines(QStringView text, qsizetype maxLines) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n && lines.size() < maxLines) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines << text.sliced(start, end - start).toString();
        if (end < n && text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

std::optional<QStringList> readPrefixFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read only as far as the lines that are used: each line brings at most two
    // line-end units (bytes, or 16-bit units after a UTF-16 mark), so once there are
    // more than 2 * (maxPrefixLines + 1) of them every used line is complete. Cut after
    // that line end then, so a character split by the chunk cannot change the encoding
    // guess.
    QByteArray bytes;
    std::optional<Units> units; // judged on the first two bytes
    qsizetype unitSize = 1;
    qsizetype scanned = 0; // where the next unit to look at starts
    qsizetype lineEnds = 0;
    constexpr qsizetype chunk = 64 * 1024;
    while (!file.atEnd()) {
        const QByteArray part = file.read(chunk);
        if (part.isEmpty())
            break;
        bytes += part;
        if (!units) {
            if (bytes.size() < 2 && !file.atEnd())
                continue;
            units = unitsOf(bytes);
            if (*units != Units::Bytes) {
                unitSize = 2;
                scanned = 2; // after the mark
            }
        }
        for (; scanned + unitSize <= bytes.size(); scanned += unitSize) {
            const char16_t unit = unitAt(bytes, scanned, *units);
            if (unit != u'\n' && unit != u'\r')
                continue;
            if (++lineEnds > 2 * (maxPrefixLines + 1)) {
                bytes.truncate(scanned + unitSize);
                return splitLines(decodeSettingsText(bytes));
            }
        }
    }
    return splitLines(decodeSettingsText(bytes));
}

PathPartProblem pathPartProblem(QStringView name) {
    if (name.contains(u'/'))
        return PathPartProblem::Separator;
    if (name.contains(QChar(u'\0')))
        return PathPartProblem::Nul;
    if (name == u"." || name == u"..")
        return PathPartProblem::DotName;
    return PathPartProblem::None;
}

} // namespace library
