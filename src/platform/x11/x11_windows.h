#pragma once

// Small Xlib helpers for finding, activating and watching top-level windows.
// Internal to the X11 layer and its tests; everything runs on the caller's own
// Display connection, on one thread.

#include <X11/Xlib.h>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform::x11 {

// Catches X errors raised on any display while it lives, instead of Xlib's default
// handler, which ends the process. Traps nest; one thread only.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Syncs with the server, then tells whether an error arrived since the trap began.
    bool failed();

private:
    Display* m_display;
    unsigned long m_startCount;
};

// Holds the server for the caller alone while it lives: requests of other clients wait
// (a window manager's focus change among them), so what the caller checks still holds
// when its next requests run. Released on every way out of the scope, so the display
// never stays frozen. Keep the scope short: the whole display waits meanwhile.
class ServerGrab {
public:
    explicit ServerGrab(Display* display);
    ~ServerGrab();
    ServerGrab(const ServerGrab&) = delete;
    ServerGrab& operator=(const ServerGrab&) = delete;

private:
    Display* m_display;
};

// The window's title: _NET_WM_NAME when set, else WM_NAME; empty when it has none.
std::string windowTitle(Display* display, Window window);

// The top-level (client) window whose title is exactly `title`, the topmost first
// when several have it; None when there is none. Under a window manager that keeps
// the EWMH client list, its managed windows (iconified ones included); without one,
// the mapped children of the root that are not override-redirect.
Window findTopLevelByTitle(Display* display, std::string_view title);

// Whether the keyboard focus is on `window` or one of its descendants, so that keys
// typed now reach it.
bool hasInputFocus(Display* display, Window window);

// Whether a running window manager supports activation by _NET_ACTIVE_WINDOW.
bool windowManagerActivates(Display* display);

// Asks the window manager to activate `window` (as a pager would, so that focus
// stealing prevention lets it through).
void requestActivation(Display* display, Window window);

// The widths of the frame that the window manager draws around the top-level `window`.
struct FrameExtents {
    long left = 0;
    long right = 0;
    long top = 0;
    long bottom = 0;
};

// The frame of `window` as the window manager tells it (_NET_FRAME_EXTENTS). A window not
// mapped yet has none: the manager is asked to tell it (_NET_REQUEST_FRAME_EXTENTS), and
// its answer is awaited for at most `wait`. Nullopt when no running manager tells it.
std::optional<FrameExtents> frameExtents(Display* display, Window window,
                                         std::chrono::milliseconds wait);

// Raises `window` and gives it the input focus directly.
void setFocusDirectly(Display* display, Window window);

// Places the top-level `window` in or out of the band above ordinary windows
// (_NET_WM_STATE_ABOVE), on the window itself: its id stays and it is not mapped anew.
// A window the window manager handles is changed through the manager (EWMH client
// message); on a window not mapped yet the state goes into its _NET_WM_STATE property,
// which the manager reads when the window is mapped. Without a window manager the
// property is kept the same way and a window put on top is raised.
void setStaysOnTop(Display* display, Window window, bool onTop);

} // namespace platform::x11
