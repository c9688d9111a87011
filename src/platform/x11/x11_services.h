#pragma once

// The program's services of an X11 display, installed for the lifetime of an X11Services
// object when Qt runs on X11 (xcb); elsewhere it installs nothing and the Qt
// implementations stay.
// - Escape pressed anywhere on the display counts (a batch pause runs while the Ruby
//   Console has the focus). The Qt event loop takes the poll's events as they arrive, so
//   an idle program does not pile them up.
// - Always-on-top goes through the window manager, on the form's own window; so does the
//   question of the frame it draws around a window (asked before the window is made).

#include <memory>

class QSocketNotifier;

namespace forms {
class ServicesScope;
}

namespace platform {

class X11KeyPoll;
class X11WindowService;

class X11Services {
public:
    // Needs the Qt application.
    X11Services();
    ~X11Services();
    X11Services(const X11Services&) = delete;
    X11Services& operator=(const X11Services&) = delete;

    // Whether Qt runs on X11 and the services are installed.
    bool installed() const { return m_scope != nullptr; }

private:
    std::unique_ptr<X11KeyPoll> m_keys;
    std::unique_ptr<QSocketNotifier> m_keyEvents;
    std::unique_ptr<X11WindowService> m_windows;
    std::unique_ptr<forms::ServicesScope> m_scope;
};

} // namespace platform
