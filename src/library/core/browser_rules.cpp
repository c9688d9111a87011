#include "library/core/browser_rules.h"

#include "library/core/numbers.h"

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
    return currentCount < 8 ? fullPatternList() : defaultPatternList();
}

namespace {

bool sameLetter(QChar a, QChar b) {
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// Iterative wildcard match with one backtrack point for the last "*": linear in
// practice and never recursive, whatever the pattern.
bool wildcardMatch(QStringView name, QStringView pattern) {
    qsizetype n = 0;
    qsizetype p = 0;
    qsizetype starP = -1;
    qsizetype starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || sameLetter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool matchesFilePattern(QStringView fileName, QStringView patterns) {
    for (const QStringView pattern : patterns.tokenize(u';')) {
        if (pattern.isEmpty())
            continue;
        if (pattern == u"*.*" || wildcardMatch(fileName, pattern))
            return true;
    }
    return false;
}

std::optional<std::int16_t> scrollMaximumFor(double extentPixels) {
    return toInt16(extentPixels + 5.0);
}

} // namespace library
