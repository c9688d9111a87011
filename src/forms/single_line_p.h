#pragma once

// Text boxes and the edit field of combo boxes hold one line. A line edit shows a line
// break as a blank while keeping it in its text, so a pasted break would reach a file
// name or a typed statement unseen; the layer makes it the blank that the user sees.

#include <QString>

class QLineEdit;

namespace forms::detail {

// The text with each line break (CR LF as one; CR, LF, VT, FF, NEL, LS, PS) replaced by
// one blank.
QString oneLine(const QString& text);

// Makes a line edit keep one line while the user edits it: a line break the user pastes
// or drops in becomes a blank as it arrives, and the cursor stays after what was inserted.
void keepOneLine(QLineEdit* edit);

} // namespace forms::detail
