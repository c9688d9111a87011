#pragma once

// The mouse events Qt delivers to a widget for a user's click and double click, sent
// through the application as the window system's events are.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace formsTest {

inline void sendMouse(QWidget* widget, QEvent::Type type, QPointF at,
                      Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void click(QWidget* widget, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    sendMouse(widget, QEvent::MouseButtonPress, at, button);
    sendMouse(widget, QEvent::MouseButtonRelease, at, button);
}

// What a window system gives for a double click: press, release, double click, release.
inline void doubleClick(QWidget* widget, QPointF at) {
    click(widget, at);
    sendMouse(widget, QEvent::MouseButtonDblClick, at);
    sendMouse(widget, QEvent::MouseButtonRelease, at);
}

} // namespace formsTest
