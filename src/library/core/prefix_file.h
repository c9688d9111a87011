#pragma once

// The settings file of material-name prefixes: one prefix per line. The file may come
// from another system: UTF-8 with or without a byte order mark, UTF-16 with its byte
// order mark (a Windows editor's "Unicode"), or Windows-1252, with CRLF, LF or CR line
// ends.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace library {

// At most this many lines are read; further lines are ignored.
inline constexpr qsizetype maxPrefixLines = 10001;

// Text of a settings file: UTF-16 in the byte order its byte order mark gives, UTF-8
// when it starts with a UTF-8 byte order mark or is valid UTF-8 as a whole (the mark is
// dropped), Windows-1252 otherwise. UTF-16 without a mark is not told from the others: its
// ASCII letters read as themselves between NUL characters.
QString decodeSettingsText(const QByteArray& bytes);

// The lines of a text: each line ends at CRLF, LF or CR; a line end at the very end
// starts no further line, so "a\n" is one line and "" none; an empty line in between
// is an empty entry. At most maxLines lines.
QStringList splitLines(QStringView text, qsizetype maxLines = maxPrefixLines);

// The prefix file's lines, exactly as read (at most maxPrefixLines). nullopt when the
// file cannot be read: missing, not a regular file (a FIFO or device is never opened,
// so reading cannot block), or unreadable.
std::optional<QStringList> readPrefixFile(const QString& path);

// Names that become part of a path (material names, prefixes) must stay one path part.
enum class PathPartProblem { None, Separator, Nul, DotName };
PathPartProblem pathPartProblem(QStringView name);
inline bool isSafePathPart(QStringView name) {
    return pathPartProblem(name) == PathPartProblem::None;
}

} // namespace library
