/*
 * Turns line breaks into blanks so that a line edit holds one line. `oneLine` does the
 * replacement. `keepOneLine` installs a validator that runs it on every edit and places the cursor
 * by the same rule.
 */
#include "forms/single_line_p.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace forms::detail {

namespace {

// Tab is not in this set, so it stays in the text.
bool isLineBreak(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// Accepts every text, with its line breaks made blanks.
class OneLineValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        if (std::none_of(input.cbegin(), input.cend(), isLineBreak)) {
            return Acceptable;
        }
        // The cursor goes where it would in the cleaned text: only the part before it is cleaned
        // and measured. For "ab\r\nc" with pos 4, the part "ab\r\n" becomes "ab ", so pos becomes
        // 3.
        pos = static_cast<int>(oneLine(input.left(pos)).size());
        input = oneLine(input);
        return Acceptable;
    }
};

} // namespace

QString oneLine(const QString& text) {
    if (std::none_of(text.cbegin(), text.cend(), isLineBreak)) {
        return text;
    }
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text[i])) {
            line += text[i];
            continue;
        }
        // A CR followed by LF gives one blank, not two.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
        }
        line += u' ';
    }
    return line;
}

void keepOneLine(QLineEdit* edit) {
    edit->setValidator(new OneLineValidator(edit));
}

} // namespace forms::detail
