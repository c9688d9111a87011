#pragma once

// What the X11 tests read of a window's state as the window manager keeps it. Include
// after any Qt header: Xlib's macros clash with Qt's names.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <vector>

namespace x11test {

// A format-32 list property of `window`; empty when it has none.
inline std::vector<unsigned long> listProperty(Display* display, Window window, const char* name,
                                               Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type,
                           &actualType, &format, &count, &after, &data) == Success &&
        actualType == type && format == 32) {
        auto* longs = reinterpret_cast<unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    if (data) {
        XFree(data);
    }
    return values;
}

// The window's _NET_WM_STATE atoms.
inline std::vector<unsigned long> netWmState(Display* display, Window window) {
    return listProperty(display, window, "_NET_WM_STATE", XA_ATOM);
}

inline bool staysAbove(Display* display, Window window) {
    const auto states = netWmState(display, window);
    return std::count(states.begin(), states.end(),
                      XInternAtom(display, "_NET_WM_STATE_ABOVE", False)) == 1;
}

// Whether the window manager stacks `upper` above `lower` (both windows it manages).
inline bool stackedAbove(Display* display, Window upper, Window lower) {
    const auto stack =
        listProperty(display, DefaultRootWindow(display), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    const auto u = std::find(stack.begin(), stack.end(), upper);
    const auto l = std::find(stack.begin(), stack.end(), lower);
    return u != stack.end() && l != stack.end() && u > l;
}

} // namespace x11test
