#include "platform/x11/x11_window_service.h"

#include "forms/form.h"

#include <QWidget>
#include <QWindow>
#include <cmath>
#include <memory>

// Xlib after Qt: its macros clash with Qt's names.
#include "platform/x11/x11_windows.h"

namespace platform {

X11WindowService::X11WindowService(_XDisplay* display) : m_display(display) {}

void X11WindowService::setTopMost(forms::Form& form, bool topMost) {
    // hWnd makes the native window when the form has none yet (before its first Show):
    // the state then goes into the property the window manager reads when it maps it.
    const auto window = static_cast<Window>(form.hWnd());
    if (window != None) {
        x11::setStaysOnTop(m_display, window, topMost);
    }
}

QMargins X11WindowService::frameMargins(forms::Form& form) {
    const QWidget* widget = form.widget();
    if (!widget) {
        return {};
    }
    // The window manager frames a window by its kind. Before the form's own window is made
    // (its place is chosen first), a window of the same kind, never shown, stands in.
    std::unique_ptr<QWidget> standIn;
    const QWidget* asked = widget;
    if (widget->internalWinId() == 0) {
        standIn = std::make_unique<QWidget>(nullptr, widget->windowFlags());
        standIn->winId();
        asked = standIn.get();
    }
    // A window manager answers at once; one that does not answer in time is taken to
    // draw no frame.
    const auto extents = x11::frameExtents(m_display, static_cast<Window>(asked->winId()),
                                           std::chrono::milliseconds(500));
    const QWindow* window = asked->windowHandle();
    if (!extents || !window) {
        return {};
    }
    // The window manager draws the frame in the X server's pixels; the form places its
    // window in Qt's logical pixels, which are `scale` server pixels each (QT_SCALE_FACTOR,
    // 2 on a screen at 200 %). Each width is rounded up to whole logical pixels, so that
    // the room kept for the frame holds all of it: at 1.5 a title bar of 20 pixels is
    // 13.33 logical; 13 would keep 19.5 pixels for it, and a window placed by that could
    // have the title bar's top row, or the client area's bottom row, beyond the work
    // area's edge. The cost is at most a logical pixel of room to spare.
    const qreal scale = window->devicePixelRatio();
    const auto logical = [scale](long pixels) {
        return static_cast<int>(std::ceil(static_cast<qreal>(pixels) / scale));
    };
    return {logical(extents->left), logical(extents->top), logical(extents->right),
            logical(extents->bottom)};
}

} // namespace platform
