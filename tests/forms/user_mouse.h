#pragma once

// The mouse events Qt delivers to a widget for a user's click, double click and drag, sent
// through the application as the window system's events are.

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>
#include <QWindow>
#include <vector>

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

// Where the style lays out a part of a scroll bar (arrow, trough, thumb) for its value.
inline QRect scrollBarPart(const QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal) {
        opt.state |= QStyle::State_Horizontal;
    }
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

// The middle of a scroll bar's thumb, where the style draws it for the bar's value.
inline QPointF thumbCentre(const QScrollBar* bar) {
    return QRectF(scrollBarPart(bar, QStyle::SC_ScrollBarSlider)).center();
}

// A click as the window system delivers it: to the shown widget's window, which finds the
// widget under the pointer and, for the right button, follows the press with the request
// for a context menu.
inline void clickThroughWindow(QWidget* widget, QPointF at, Qt::MouseButton button) {
    QWidget* top = widget->window();
    const QPointF inWindow = widget->mapTo(top, at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, inWindow, widget->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(top->windowHandle(), &event);
    }
}

// The user presses the left button at the first point, moves with it held through the
// others, and lets go at the last.
inline void drag(QWidget* widget, const std::vector<QPointF>& path) {
    sendMouse(widget, QEvent::MouseButtonPress, path.front());
    for (std::size_t i = 1; i < path.size(); ++i) {
        sendMouse(widget, QEvent::MouseMove, path[i]);
    }
    sendMouse(widget, QEvent::MouseButtonRelease, path.back());
}

} // namespace formsTest
