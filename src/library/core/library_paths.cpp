/*
 * Builds paths below the program folder for the materials library. categoryFolder and prefixFolder
 * return relative folders from fixed tables, and resolveBelow turns such a relative path into one
 * that exists on disk. It walks the path part by part and, where the exact spelling is absent,
 * tries a case-insensitive match. browser::belowProgramFolder calls resolveBelow with the program
 * folder as base.
 */
#include "library/core/library_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <array>

namespace library {

QString joinPath(QStringView folder, QStringView name) {
    QString path = folder.toString() + u'/' + name.toString();
    // The replace covers the whole string, so a doubled separator inside folder collapses too:
    // ("/lib//x", "a") gives "/lib/x/a".
    path.replace(QStringLiteral("//"), QStringLiteral("/"));
    return path;
}

QString withTrailingSeparator(QStringView folder) {
    return folder.endsWith(u'/') ? folder.toString() : folder.toString() + u'/';
}

namespace {

constexpr std::array<QStringView, 10> categoryFolders = {
    u"Support/Materials/Art/",        u"Support/Materials/Fractal/",
    u"Support/Materials/Graffiti/",   u"Support/Materials/Metal/",
    u"Support/Materials/Color/",      u"Support/Materials/Gradient/",
    u"Support/Materials/Bio/",        u"Support/Materials/Architecture/",
    u"Support/Materials/Industrial/", u"Support/Materials/Misc/",
};

struct PrefixRow {
    QStringView prefix;
    QStringView folder;
};

constexpr std::array<PrefixRow, 13> prefixTable = {{
    {u"BldgFace_", u"Support/Materials/"},
    {u"Art_", u"Support/Materials/Art/"},
    {u"Fractal_", u"Support/Materials/Fractal/"},
    {u"Graffiti_", u"Support/Materials/Graffiti/"},
    {u"Metal_", u"Support/Materials/Metal/"},
    {u"Color_", u"Support/Materials/Color/"},
    {u"Gradient_", u"Support/Materials/Gradient/"},
    {u"Bio_", u"Support/Materials/Bio/"},
    {u"Arch_", u"Support/Materials/Architecture/"},
    {u"Industrial_", u"Support/Materials/Industrial/"},
    {u"Material_", u"Support/Materials/"},
    {u"Texture_", u"Support/Materials/"},
    {u"Misc_", u"Support/Materials/Misc"},
}};

} // namespace

std::optional<QString> categoryFolder(int index) {
    // Both ends are checked before the cast to size_t, so a negative index cannot wrap into a huge
    // offset.
    if (index < 0 || index >= int(categoryFolders.size()))
        return std::nullopt;
    return categoryFolders[std::size_t(index)].toString();
}

std::optional<QString> prefixFolder(QStringView nameText) {
    for (const PrefixRow& row : prefixTable) {
        // The comparison is exact and case-sensitive on the whole text: "art_" or "Art_x" matches
        // no row.
        if (nameText == row.prefix)
            return row.folder.toString();
    }
    return std::nullopt;
}

const QStringList& builtInPrefixes() {
    // Built once on the first call, in table order; later calls return the same list.
    static const QStringList prefixes = [] {
        QStringList list;
        for (const PrefixRow& row : prefixTable)
            list << row.prefix.toString();
        return list;
    }();
    return prefixes;
}

QString resolveBelow(const QString& base, QStringView relative) {
    QString current = base;
    // SkipEmptyParts drops the empty parts left by leading, doubled or trailing separators, so
    // "a//b/" walks only "a" and "b".
    for (const QStringView part : relative.tokenize(u'/', Qt::SkipEmptyParts)) {
        const QString exact = joinPath(current, part);
        if (QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        QString found;
        const QStringList entries = QDir(current).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& entry : entries) {
            // Example: part "MATERIALS" against entries "materials" and "Materials" keeps
            // "Materials", since 'M' (0x4D) sorts before 'm' (0x6D).
            if (entry.compare(part, Qt::CaseInsensitive) == 0 && (found.isNull() || entry < found))
                found = entry;
        }
        // An unmatched part stays as written; the following parts are then looked up in a folder
        // that does not exist, find no entries, and stay as written too.
        current = joinPath(current, found.isNull() ? part : QStringView(found));
    }
    if (relative.endsWith(u'/'))
        current = withTrailingSeparator(current);
    return current;
}

} // namespace library
