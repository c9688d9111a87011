#include "platform/x11/x11_window_service.h"

#include "forms/form.h"

#include <QWidget>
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
    WId id = widget->internalWinId();
    if (id == 0) {
        standIn = std::make_unique<QWidget>(nullptr, widget->windowFlags());
        id = standIn->winId();
    }
    // A window manager answers at once; one that does not answer in time is taken to
    // draw no frame.
    const auto extents =
        x11::frameExtents(m_display, static_cast<Window>(id), std::chrono::milliseconds(500));
    if (!extents) {
        return {};
    }
    return {static_cast<int>(extents->left), static_cast<int>(extents->top),
            static_cast<int>(extents->right), static_cast<int>(extents->bottom)};
}

} // namespace platform
