/*
 * Turns the text columns of design rows into typed values. A control name splits into a base and
 * an index; state and values columns split at semicolons outside quotes, and each item is matched
 * by keyword; colours and picture descriptions are matched against fixed patterns. Each column
 * reader returns nullopt at the first item it cannot read, so one bad item rejects the whole
 * column.
 */
#include "app/design/design_parse.h"

#include <QRegularExpression>

namespace app::design {
namespace {

// Splits "a; b "x; y"; c" at the semicolons outside quotes.
QStringList splitItems(const QString& column) {
    // Quote marks only toggle the quoted state and stay in the item; e.g. a; b "x; y"; c gives a,
    // b "x; y" and c. An empty item between two semicolons is kept.
    QStringList items;
    QString current;
    bool quoted = false;
    for (QChar c : column) {
        if (c == u'"') {
            quoted = !quoted;
        }
        if (c == u';' && !quoted) {
            items << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    // A trailing blank piece is dropped, so "a; " gives just a, and an empty column gives an empty
    // list.
    if (!current.trimmed().isEmpty()) {
        items << current.trimmed();
    }
    return items;
}

std::optional<QString> quoted(const QString& text) {
    // The whole text must lie between the quotes; the greedy capture keeps any inner quotes
    // unchanged.
    static const QRegularExpression re(QStringLiteral(R"re(^"(.*)"$)re"));
    const auto m = re.match(text);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    return m.captured(1);
}

std::optional<int> integer(const QString& text) {
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

ControlName parseName(const char* name) {
    const QString text = QString::fromLatin1(name);
    const qsizetype open = text.indexOf(u'(');
    if (open < 0) {
        return {text, -1};
    }
    // The index is the text between the parenthesis and the last character; e.g. "cmdMatDirs(8)"
    // has size 13 and "(" at 10, so mid(11, 1) gives "8".
    return {text.left(open), text.mid(open + 1, text.size() - open - 2).toInt()};
}

std::optional<std::uint32_t> parseColor(const QString& text) {
    // Only upper-case hex digits, six to eight of them, between &H and & match; eight digits still
    // fit in 32 bits.
    static const QRegularExpression re(QStringLiteral("^&H([0-9A-F]{6,8})&$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(m.captured(1).toULong(nullptr, 16));
}

std::optional<PictureKind> parsePicture(const QString& picture) {
    static const QRegularExpression re(
        QStringLiteral(R"(^(JPEG|GIF|BMP|ICO)(?:, (\d+) bits)? (\d+)x(\d+)$)"));
    const auto m = re.match(picture);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    PictureKind p;
    p.format = m.captured(1);
    p.bits = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    p.width = m.captured(3).toInt();
    p.height = m.captured(4).toInt();
    return p;
}

std::optional<DesignState> parseState(const char* column) {
    DesignState s;
    static const QRegularExpression font(QStringLiteral(R"(^MS Sans Serif (\d+(?:\.\d+)?) ?pt$)"));
    // Items apply in order, so a later item overrides an earlier one; e.g. "pixels; twips" ends
    // with Scale::Twips.
    for (const QString& item : splitItems(QString::fromUtf8(column))) {
        if (item == u"hidden") {
            s.visible = false;
        } else if (item == u"disabled") {
            s.enabled = false;
        } else if (item == u"graphical") {
            s.graphical = true;
        } else if (item == u"persistent") {
            s.persistent = true;
        } else if (item == u"auto-size") {
            s.autoSize = true;
        } else if (item == u"stretch") {
            s.stretch = true;
        } else if (item == u"no border") {
            s.noBorder = true;
        } else if (item == u"pixels") {
            s.scale = Scale::Pixels;
        } else if (item == u"twips") {
            s.scale = Scale::Twips;
        } else if (item == u"invisible at run time") {
            s.invisibleAtRunTime = true;
        } else if (item.startsWith(u"back ")) {
            s.back = parseColor(item.mid(5));
            if (!s.back) {
                return std::nullopt;
            }
        } else if (item.startsWith(u"fore ")) {
            s.fore = parseColor(item.mid(5));
            if (!s.fore) {
                return std::nullopt;
            }
        } else if (item.startsWith(u"border ")) {
            s.border = parseColor(item.mid(7));
            if (!s.border) {
                return std::nullopt;
            }
        } else if (item.startsWith(u"picture ")) {
            s.picture = parsePicture(item.mid(8));
            if (!s.picture) {
                return std::nullopt;
            }
        } else if (const auto m = font.match(item); m.hasMatch()) {
            s.fontSize = m.captured(1).toDouble();
        } else {
            return std::nullopt;
        }
    }
    return s;
}

std::optional<DesignValues> parseValues(const char* column) {
    DesignValues v;
    for (const QString& item : splitItems(QString::fromUtf8(column))) {
        // The key runs up to the first blank, so an item that is a key alone, such as Caption,
        // rejects the column.
        const qsizetype blank = item.indexOf(u' ');
        if (blank < 0) {
            return std::nullopt;
        }
        const QString key = item.left(blank);
        const QString rest = item.mid(blank + 1);
        if (key == u"Caption" || key == u"Text") {
            const auto text = quoted(rest);
            if (!text) {
                return std::nullopt;
            }
            (key == u"Caption" ? v.caption : v.text) = *text;
        } else if (key == u"Value") {
            // True becomes -1; any other text must read as an integer.
            v.value = rest == u"True" ? std::optional<int>(-1) : integer(rest);
            if (!v.value) {
                return std::nullopt;
            }
        } else if (key == u"Min" || key == u"Max" || key == u"SmallChange" ||
                   key == u"LargeChange") {
            const auto n = integer(rest);
            if (!n) {
                return std::nullopt;
            }
            if (key == u"Min") {
                v.min = n;
            } else if (key == u"Max") {
                v.max = n;
            } else if (key == u"SmallChange") {
                v.smallChange = n;
            } else {
                v.largeChange = n;
            }
        } else if (key == u"List") {
            // Every entry must be quoted; e.g. List "a", "b" gives a and b.
            for (const QString& entry : rest.split(QStringLiteral(", "))) {
                const auto text = quoted(entry);
                if (!text) {
                    return std::nullopt;
                }
                v.list << *text;
            }
        } else {
            return std::nullopt;
        }
    }
    return v;
}

QString pictureFileName(const char* controlName, const PictureKind& picture) {
    const ControlName n = parseName(controlName);
    QString file = n.base;
    if (n.index >= 0) {
        file += u'_' + QString::number(n.index);
    }
    // Only JPEG changes its name; the other formats become lower-case extensions, e.g. Frame7 with
    // GIF gives Frame7.gif.
    const QString ext =
        picture.format == u"JPEG" ? QStringLiteral("jpg") : picture.format.toLower();
    return file + u'.' + ext;
}

} // namespace app::design
