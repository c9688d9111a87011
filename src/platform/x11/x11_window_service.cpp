#include "platform/x11/x11_window_service.h"

#include "forms/form.h"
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

} // namespace platform
