#pragma once

// The key events Qt delivers to the focused widget for what the user types, sent through
// the application as the window system's events are, each key in its own turn of the
// event loop.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QWidget>

namespace formsTest {

inline void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
    QCoreApplication::processEvents();
}

// One key per character (letters, digits and the punctuation of file patterns).
inline void typeText(QWidget* widget, const QString& chars) {
    for (const QChar c : chars) {
        const char latin = c.toLatin1();
        const Qt::Key key = latin >= 'a' && latin <= 'z' ? Qt::Key(Qt::Key_A + (latin - 'a'))
                                                         : Qt::Key(c.toUpper().unicode());
        pressKey(widget, key, Qt::NoModifier, QString(c));
    }
}

inline void selectAll(QWidget* widget) {
    pressKey(widget, Qt::Key_A, Qt::ControlModifier);
}

// The text goes onto the clipboard, then Ctrl+V pastes it.
inline void paste(QWidget* widget, const QString& clipboardText) {
    QApplication::clipboard()->setText(clipboardText);
    pressKey(widget, Qt::Key_V, Qt::ControlModifier);
}

// Select all, then paste: the text replaces what the box held.
inline void pasteOver(QWidget* widget, const QString& clipboardText) {
    selectAll(widget);
    paste(widget, clipboardText);
}

} // namespace formsTest
