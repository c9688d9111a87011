#pragma once

// The rules of Fast Save that need no widgets: the file name, the writer a pattern
// chooses, the material-name check, the caption texts and the label's font rule.

#include <QString>
#include <optional>

namespace library::fastsave {

// What the exact text of the pattern box writes (case matters: "*.JPG" is no pattern of
// ours and writes nothing).
enum class Writer {
    Jpeg,    // "*.jpg", "*.jpeg": the own encoder cJPEG, through SaveJPG
    Picture, // "*.png", "*.tif", "*.gif": the picture saver, by the file name's ending
    Bmp,     // "*.bmp": the toolkit's picture saver
    Tga,     // "*.tga": the picture saver's uncompressed 24-bit TGA writer
    Psd,     // "*.psd": refused with psdMessage
    None,    // any other text
};
Writer writerForPattern(const QString& pattern);

// The extension a pattern gives: every "*" removed, then blanks trimmed ("*.jpg" ->
// ".jpg").
QString extensionOf(const QString& pattern);

// The file a save writes: folder and the trimmed name plus the extension, joined by "/"
// with "//" collapsed, so a root folder gives one separator ("/" and "Art_12", "*.jpg"
// -> "/Art_12.jpg").
QString fileNameFor(const QString& folder, const QString& nameText, const QString& pattern);

// Why the trimmed material name cannot become part of a path, in the words the user is
// told, or nothing when it can. Refused, each with its own reason: the empty name (the
// file would be named by its extension alone, ".jpg", a hidden file no list shows); a name
// unfit for a file name: holding "/" (it would reach into another folder) or NUL (it would
// cut the name short), or "." or ".."; and a name beginning with "." (".hidden" would give
// ".hidden.jpg", a hidden file: the file list would not show it, nor would most file
// managers).
std::optional<QString> materialNameRefusal(const QString& trimmedName);

// The other texts the user sees.
QString noWriterMessage(const QString& fileName, const QString& pattern);
QString overwriteQuestion(const QString& fileName); // "File exists! Overwrite <fn>?"
inline const QString psdMessage = QStringLiteral("Cannot save .psd format");

// The overwrite question's title: the application title, " Version " and the version
// numbers joined by ".".
QString messageTitle(const QString& appTitle, int major, int minor, int revision);

// The count caption after a save: the count and " Files", plural also for one file.
QString savedCountCaption(qsizetype count);

// The label after a save: "Last Save: " and the untrimmed name with the extension,
// trimmed as a whole; its font is 8 points when that text (before trimming) is longer
// than 18 characters, else 10.
QString lastSaveText(const QString& nameText, const QString& pattern);
double lastSaveFontSize(const QString& nameText, const QString& pattern);

} // namespace library::fastsave
