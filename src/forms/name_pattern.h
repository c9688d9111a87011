#pragma once

// The file list's name patterns: "*.jpg;*.gif", parts separated by ";", matched without
// regard to case; "*" and "*.*" match every name. A pattern is read once; matching a
// name then compiles nothing, and the common "*.ext" and plain-name parts are compared
// directly, without a regular expression.

#include <QRegularExpression>
#include <QString>
#include <vector>

namespace forms {

class NamePattern {
public:
    explicit NamePattern(const QString& patterns = QStringLiteral("*.*"));
    bool matches(QStringView name) const;

private:
    struct Part {
        enum class Kind { Suffix, Exact, Wildcard } kind;
        QString text; // the suffix or the exact name
        QRegularExpression wildcard;
    };
    bool m_all = false;
    std::vector<Part> m_parts;
};

} // namespace forms
