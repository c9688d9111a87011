/*
 * Pure text rules of Fast Save, with no widgets: the pattern box's exact text picks a writer and
 * gives the extension, and the trimmed name plus that extension makes the file name. The same
 * untrimmed name plus extension drives the last-save label and its font size.
 */
#include "library/fast_save_rules.h"

#include "core/runtime.h"
#include "library/core/library_paths.h"

namespace library::fastsave {

Writer writerForPattern(const QString& pattern) {
    // Comparison is exact and case-sensitive, so "*.JPG" or " *.jpg" falls through to
    // Writer::None.
    if (pattern == u"*.jpg" || pattern == u"*.jpeg") {
        return Writer::Jpeg;
    }
    if (pattern == u"*.png" || pattern == u"*.tif" || pattern == u"*.gif") {
        return Writer::Picture;
    }
    if (pattern == u"*.bmp") {
        return Writer::Bmp;
    }
    if (pattern == u"*.tga") {
        return Writer::Tga;
    }
    if (pattern == u"*.psd") {
        return Writer::Psd;
    }
    return Writer::None;
}

QString extensionOf(const QString& pattern) {
    QString ext = pattern;
    // Only "*" is removed before trimming, so "*.tar.gz" gives ".tar.gz" and a blank pattern gives
    // an empty extension.
    ext.remove(u'*');
    return forms::Trim(ext);
}

QString fileNameFor(const QString& folder, const QString& nameText, const QString& pattern) {
    return joinPath(folder, forms::Trim(nameText) + extensionOf(pattern));
}

std::optional<QString> materialNameRefusal(const QString& trimmedName) {
    if (trimmedName.isEmpty()) {
        return QStringLiteral("Enter material name before saving");
    }
    QString shown = trimmedName;
    // The NUL shows as "?" only in the message text; the tests below still see the real name.
    shown.replace(QChar(u'\0'), QChar(u'?'));
    if (trimmedName.contains(u'/') || trimmedName.contains(QChar(u'\0')) || trimmedName == u"." ||
        trimmedName == u"..") {
        return QStringLiteral("Cannot save: the material name \"%1\" cannot be a file name "
                              "(no \"/\", no NUL character, not \".\" or \"..\")")
            .arg(shown);
    }
    // Reached only after "." and ".." were refused, so this catches names such as ".hidden".
    if (trimmedName.startsWith(u'.')) {
        return QStringLiteral("Cannot save: the material name \"%1\" begins with \".\"; the "
                              "file would be hidden and the file list would not show it")
            .arg(shown);
    }
    return std::nullopt;
}

QString noWriterMessage(const QString& fileName, const QString& pattern) {
    return QStringLiteral("Cannot save \"%1\": no picture writer for the pattern \"%2\"")
        .arg(fileName, pattern);
}

QString overwriteQuestion(const QString& fileName) {
    return QStringLiteral("File exists! Overwrite ") + fileName + u'?';
}

QString messageTitle(const QString& appTitle, int major, int minor, int revision) {
    return appTitle + QStringLiteral(" Version ") + forms::numberText(major) + u'.' +
           forms::numberText(minor) + u'.' + forms::numberText(revision);
}

QString savedCountCaption(qsizetype count) {
    return forms::numberText(static_cast<long long>(count)) + QStringLiteral(" Files");
}

namespace {
QString savedName(const QString& nameText, const QString& pattern) {
    return nameText + extensionOf(pattern);
}
} // namespace

QString lastSaveText(const QString& nameText, const QString& pattern) {
    return QStringLiteral("Last Save: ") + forms::Trim(savedName(nameText, pattern));
}

double lastSaveFontSize(const QString& nameText, const QString& pattern) {
    // Counts the untrimmed text: "Art_12 " with "*.jpg" is 11 characters and gets 10 points; a
    // 15-character name plus ".jpg" is 19 and gets 8 points.
    return savedName(nameText, pattern).size() > 18 ? 8.0 : 10.0;
}

} // namespace library::fastsave
