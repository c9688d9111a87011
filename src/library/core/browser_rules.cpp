/*
 * Holds the widget-free rules of the library browser: the count caption, the two pattern lists and
 * the toggle between them, the pattern-box correction, and the preview scroll-bar maximum. Each
 * result depends only on the arguments, so the handlers in browser.cpp decide when these rules run
 * and what to do with the results.
 */
#include "library/core/browser_rules.h"

#include "core/numbers.h"

namespace library {

QString countCaption(qsizetype count) {
    return QString::number(count) +
           (count == 1 ? QStringLiteral(" File") : QStringLiteral(" Files"));
}

QStringList defaultPatternList() {
    return {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.bmp"),
            QStringLiteral("*.gif")};
}

QStringList fullPatternList() {
    return {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"),
            QStringLiteral("*.tif"), QStringLiteral("*.bmp"),  QStringLiteral("*.gif"),
            QStringLiteral("*.tga"), QStringLiteral("*.psd")};
}

QString normalisedPattern(const QString& text) {
    if (text.isEmpty() || !text.contains(u'*'))
        return defaultPattern.toString();
    return text;
}

QStringList toggledPatternList(qsizetype currentCount) {
    // Example: a box holding the default four gets the full eight; a box holding eight gets the
    // four back, so repeated presses alternate.
    return currentCount < 8 ? fullPatternList() : defaultPatternList();
}

std::optional<std::int16_t> scrollMaximumFor(double extentPixels) {
    return forms::toInt16(extentPixels + 5.0);
}

} // namespace library
