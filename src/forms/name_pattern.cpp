/*
 * Reads a ";"-separated pattern list once into parts of three kinds, so that matches() only
 * compares a name against each stored part without regard to case. The constructor must run before
 * matching; the parts are then only read.
 */
#include "forms/name_pattern.h"

#include <QStringList>

namespace forms {

namespace {

// Characters that make a part more than a plain text ("[...]" is a character set; a
// backslash is left to the wildcard conversion).
bool isPlain(QStringView text) {
    for (const QChar c : text) {
        if (c == u'*' || c == u'?' || c == u'[' || c == u']' || c == u'\\') {
            return false;
        }
    }
    return true;
}

} // namespace

NamePattern::NamePattern(const QString& patterns) {
    for (QString part : patterns.split(QLatin1Char(';'))) {
        part = part.trimmed();
        // Empty pieces, as in "a;;b" or a trailing ";", add no part.
        if (part.isEmpty()) {
            continue;
        }
        // Returns at once: pieces after a match-all piece are never read.
        if (part == QLatin1String("*") || part == QLatin1String("*.*")) {
            m_all = true;
            m_parts.clear();
            return;
        }
        // "*.jpg" becomes the suffix ".jpg"; "**.jpg" still holds a star after the first, so it
        // takes the wildcard path.
        if (part.startsWith(QLatin1Char('*')) && isPlain(QStringView(part).mid(1))) {
            m_parts.push_back({Part::Kind::Suffix, part.mid(1), {}});
        } else if (isPlain(part)) {
            m_parts.push_back({Part::Kind::Exact, part, {}});
        } else {
            QRegularExpression re(QRegularExpression::wildcardToRegularExpression(part),
                                  QRegularExpression::CaseInsensitiveOption);
            re.optimize();
            m_parts.push_back({Part::Kind::Wildcard, QString(), std::move(re)});
        }
    }
}

bool NamePattern::matches(QStringView name) const {
    if (m_all) {
        return true;
    }
    // Any one matching part is enough; their order does not change the answer.
    for (const Part& part : m_parts) {
        switch (part.kind) {
        case Part::Kind::Suffix:
            if (name.endsWith(part.text, Qt::CaseInsensitive)) {
                return true;
            }
            break;
        case Part::Kind::Exact:
            if (name.compare(part.text, Qt::CaseInsensitive) == 0) {
                return true;
            }
            break;
        case Part::Kind::Wildcard:
            if (part.wildcard.match(name).hasMatch()) {
                return true;
            }
            break;
        }
    }
    // A list with no parts, such as "" or ";", matches no name.
    return false;
}

} // namespace forms
