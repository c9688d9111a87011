#pragma once

// What the x11 tests ask of the window manager and of the pointer on a real X server:
// the EWMH state request that a title bar button or a pager sends, the frame around a
// window, and a drag with the left button through XTest. Include after any Qt header:
// Xlib's macros clash with Qt's names.

#include "platform/x11/x11_window_probe.h"

#include <X11/extensions/XTest.h>
#include <functional>

namespace x11test {

// A connection of the test's own, closed at the end of the scope.
class Connection {
public:
    Connection() : m_display(XOpenDisplay(nullptr)) {}
    ~Connection() {
        if (m_display) {
            XCloseDisplay(m_display);
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Display* get() const { return m_display; }
    explicit operator bool() const { return m_display != nullptr; }

private:
    Display* m_display;
};

// Whether the window manager handles the window (it gives each such window a WM_STATE);
// it ignores requests about a window it does not handle yet.
inline bool isManaged(Display* display, Window window) {
    return !listProperty(display, window, "WM_STATE", XInternAtom(display, "WM_STATE", False))
                .empty();
}

// Asks the window manager to add or remove the maximized state, as its own maximize
// button does.
inline void requestMaximized(Display* display, Window window, bool maximized) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = maximized ? 1 : 0; // _NET_WM_STATE_ADD / _REMOVE
    e.xclient.data.l[1] =
        static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    e.xclient.data.l[2] =
        static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    e.xclient.data.l[3] = 2; // the request comes from the user (a pager, a button)
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(display);
}

// Asks the window manager to move the window's frame to (x, y), as a pager moves a window
// (_NET_MOVERESIZE_WINDOW with the north-west gravity: the point is the frame's corner,
// whatever gravity the window asks for itself).
inline void requestMove(Display* display, Window window, int x, int y) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display, "_NET_MOVERESIZE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = NorthWestGravity | 1 << 8 | 1 << 9 | 2 << 12; // x, y; from a pager
    e.xclient.data.l[1] = x;
    e.xclient.data.l[2] = y;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(display);
}

// The client area in root coordinates and the frame's border widths.
struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
    long left = 0, right = 0, top = 0, bottom = 0;
};

inline Placement placementOf(Display* display, Window window) {
    Placement p;
    Window root = None;
    Window child = None;
    int x = 0;
    int y = 0;
    unsigned w = 0, h = 0, border = 0, depth = 0;
    XGetGeometry(display, window, &root, &x, &y, &w, &h, &border, &depth);
    XTranslateCoordinates(display, window, root, 0, 0, &p.x, &p.y, &child);
    p.width = static_cast<int>(w);
    p.height = static_cast<int>(h);
    const auto extents = listProperty(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (extents.size() == 4) {
        p.left = static_cast<long>(extents[0]);
        p.right = static_cast<long>(extents[1]);
        p.top = static_cast<long>(extents[2]);
        p.bottom = static_cast<long>(extents[3]);
    }
    return p;
}

// Presses the left button at (x, y) of the root window, moves by (dx, dy) in ten steps
// and releases; `pump` lets the program and the window manager keep up between steps.
inline void dragWithButton1(Display* display, int x, int y, int dx, int dy,
                            const std::function<void(int ms)>& pump) {
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XFlush(display);
    pump(100);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    pump(100);
    for (int i = 1; i <= 10; ++i) {
        XTestFakeMotionEvent(display, -1, x + dx * i / 10, y + dy * i / 10, CurrentTime);
        XFlush(display);
        pump(40);
    }
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    pump(300);
}

} // namespace x11test
