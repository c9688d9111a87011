#include "platform/x11/x11_services.h"

#include "forms/events.h"
#include "forms/services.h"
#include "platform/x11/x11_key_poll.h"
#include "platform/x11/x11_window_service.h"

#include <QGuiApplication>
#include <QSocketNotifier>

// Xlib's macros (None, Bool, ...) clash with Qt's names: after every Qt header.
#include <X11/Xlib.h>

namespace platform {

X11Services::X11Services() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* qtDisplay = x11 ? x11->display() : nullptr;
    if (!qtDisplay) {
        return;
    }
    forms::Services replacement;
    // The raw key events of the whole display come on a connection of the poll's own:
    // they are not for Qt's event handling.
    m_keys = X11KeyPoll::open(DisplayString(qtDisplay));
    if (m_keys) {
        m_keyEvents =
            std::make_unique<QSocketNotifier>(m_keys->connectionNumber(), QSocketNotifier::Read);
        QObject::connect(m_keyEvents.get(), &QSocketNotifier::activated,
                         forms::qtSlot([keys = m_keys.get()] { keys->drain(); }));
        replacement.keys = m_keys.get();
    }
    m_windows = std::make_unique<X11WindowService>(qtDisplay);
    replacement.windows = m_windows.get();
    m_scope = std::make_unique<forms::ServicesScope>(replacement);
}

X11Services::~X11Services() = default;

} // namespace platform
