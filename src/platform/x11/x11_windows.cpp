#include "platform/x11/x11_windows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

namespace platform::x11 {

namespace {

// Errors seen while a trap is installed; traps nest (a helper with its own trap
// called inside another), so each trap compares counts instead of resetting a flag.
unsigned long g_errorCount = 0;
int g_trapDepth = 0;
XErrorHandler g_previousHandler = nullptr;

int recordError(Display*, XErrorEvent*) {
    ++g_errorCount;
    return 0;
}

Atom atom(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

// A property of format 32 read whole; nullopt when it is missing or of another type.
std::optional<std::vector<unsigned long>> longsProperty(Display* display, Window window,
                                                        Atom property, Atom type) {
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long bytesAfter = 0;
    unsigned char* data = nullptr;
    ErrorTrap trap(display);
    int status = XGetWindowProperty(display, window, property, 0, 1 << 20, False, type, &actualType,
                                    &actualFormat, &count, &bytesAfter, &data);
    std::optional<std::vector<unsigned long>> result;
    if (status == Success && !trap.failed() && actualType == type && actualFormat == 32) {
        // Xlib hands format-32 data as an array of long, whatever the size of long.
        auto* values = reinterpret_cast<unsigned long*>(data);
        result.emplace(values, values + count);
    }
    if (data) {
        XFree(data);
    }
    return result;
}

std::optional<std::string> bytesProperty(Display* display, Window window, Atom property,
                                         Atom type) {
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long bytesAfter = 0;
    unsigned char* data = nullptr;
    ErrorTrap trap(display);
    int status = XGetWindowProperty(display, window, property, 0, 1 << 16, False, type, &actualType,
                                    &actualFormat, &count, &bytesAfter, &data);
    std::optional<std::string> result;
    if (status == Success && !trap.failed() && data && actualFormat == 8 &&
        (type == AnyPropertyType || actualType == type)) {
        result.emplace(reinterpret_cast<char*>(data), count);
    }
    if (data) {
        XFree(data);
    }
    return result;
}

bool hasWmState(Display* display, Window window) {
    Atom wmState = atom(display, "WM_STATE");
    return longsProperty(display, window, wmState, wmState).has_value();
}

// Whether a window manager has taken the window on (ICCCM WM_STATE normal or iconic; a
// manager may leave "withdrawn" behind when it lets a window go).
bool isManaged(Display* display, Window window) {
    Atom wmState = atom(display, "WM_STATE");
    auto state = longsProperty(display, window, wmState, wmState);
    constexpr unsigned long withdrawn = 0;
    return state && !state->empty() && (*state)[0] != withdrawn;
}

// Asks the window manager to add or remove one state of a window it handles.
void requestNetWmState(Display* display, Window window, bool add, Atom state) {
    constexpr long remove = 0;
    constexpr long addState = 1;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(display, "_NET_WM_STATE");
    event.xclient.format = 32;
    event.xclient.data.l[0] = add ? addState : remove;
    event.xclient.data.l[1] = static_cast<long>(state);
    event.xclient.data.l[2] = 0;
    event.xclient.data.l[3] = 1; // source: a normal application
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// Adds or removes one state in the window's own _NET_WM_STATE list, keeping the others.
void editNetWmStateProperty(Display* display, Window window, bool add, Atom state) {
    Atom property = atom(display, "_NET_WM_STATE");
    std::vector<unsigned long> states =
        longsProperty(display, window, property, XA_ATOM).value_or(std::vector<unsigned long>{});
    std::erase(states, state);
    if (add) {
        states.push_back(state);
    }
    if (states.empty()) {
        XDeleteProperty(display, window, property);
    } else {
        XChangeProperty(display, window, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(states.data()),
                        static_cast<int>(states.size()));
    }
}

// The window a window manager's frame holds: the first descendant with WM_STATE.
Window clientOf(Display* display, Window window, int depth = 0) {
    if (hasWmState(display, window)) {
        return window;
    }
    if (depth > 4) {
        return None;
    }
    Window rootReturn = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    ErrorTrap trap(display);
    if (!XQueryTree(display, window, &rootReturn, &parent, &children, &count) || trap.failed()) {
        return None;
    }
    Window found = None;
    for (unsigned int i = 0; i < count && found == None; ++i) {
        found = clientOf(display, children[i], depth + 1);
    }
    if (children) {
        XFree(children);
    }
    return found;
}

// The window that proves a live EWMH window manager, or None.
Window supportingWmWindow(Display* display) {
    Atom check = atom(display, "_NET_SUPPORTING_WM_CHECK");
    Window root = DefaultRootWindow(display);
    auto onRoot = longsProperty(display, root, check, XA_WINDOW);
    if (!onRoot || onRoot->empty()) {
        return None;
    }
    Window wm = (*onRoot)[0];
    // A stale property outlives its window manager; the child points at itself while
    // the manager runs.
    auto onChild = longsProperty(display, wm, check, XA_WINDOW);
    if (!onChild || onChild->empty() || (*onChild)[0] != wm) {
        return None;
    }
    return wm;
}

// Top-level windows, bottom of the stack first.
std::vector<Window> topLevelWindows(Display* display) {
    Window root = DefaultRootWindow(display);
    if (supportingWmWindow(display) != None) {
        for (const char* name : {"_NET_CLIENT_LIST_STACKING", "_NET_CLIENT_LIST"}) {
            auto list = longsProperty(display, root, atom(display, name), XA_WINDOW);
            if (list) {
                return {list->begin(), list->end()};
            }
        }
    }
    std::vector<Window> windows;
    Window rootReturn = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count)) {
        return windows;
    }
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        ErrorTrap trap(display);
        if (!XGetWindowAttributes(display, children[i], &attributes) || trap.failed()) {
            continue;
        }
        if (attributes.override_redirect || attributes.map_state != IsViewable) {
            continue;
        }
        Window client = clientOf(display, children[i]);
        windows.push_back(client != None ? client : children[i]);
    }
    if (children) {
        XFree(children);
    }
    return windows;
}

} // namespace

ServerGrab::ServerGrab(Display* display) : m_display(display) {
    XGrabServer(m_display);
}

ServerGrab::~ServerGrab() {
    XUngrabServer(m_display);
    XFlush(m_display);
}

ErrorTrap::ErrorTrap(Display* display) : m_display(display) {
    // Errors of earlier requests belong to whoever made them.
    XSync(m_display, False);
    if (g_trapDepth++ == 0) {
        g_previousHandler = XSetErrorHandler(recordError);
    }
    m_startCount = g_errorCount;
}

ErrorTrap::~ErrorTrap() {
    XSync(m_display, False);
    if (--g_trapDepth == 0) {
        XSetErrorHandler(g_previousHandler);
    }
}

bool ErrorTrap::failed() {
    XSync(m_display, False);
    return g_errorCount != m_startCount;
}

std::string windowTitle(Display* display, Window window) {
    auto netName =
        bytesProperty(display, window, atom(display, "_NET_WM_NAME"), atom(display, "UTF8_STRING"));
    if (netName) {
        return *netName;
    }
    return bytesProperty(display, window, XA_WM_NAME, AnyPropertyType).value_or(std::string());
}

Window findTopLevelByTitle(Display* display, std::string_view title) {
    std::vector<Window> windows = topLevelWindows(display);
    auto found = std::find_if(windows.rbegin(), windows.rend(),
                              [&](Window w) { return windowTitle(display, w) == title; });
    return found == windows.rend() ? None : *found;
}

bool hasInputFocus(Display* display, Window window) {
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    if (focus == window) {
        // The usual case, checked before every keystroke: one round trip.
        return true;
    }
    Window root = DefaultRootWindow(display);
    ErrorTrap trap(display);
    // None and PointerRoot (1) name no window that would surely get the keys.
    while (focus != None && focus != PointerRoot && focus != root) {
        if (focus == window) {
            return true;
        }
        Window rootReturn = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, focus, &rootReturn, &parent, &children, &count)) {
            return false;
        }
        if (children) {
            XFree(children);
        }
        focus = parent;
    }
    return false;
}

// Whether a running window manager lists `name` among what it supports (_NET_SUPPORTED).
bool windowManagerSupports(Display* display, const char* name) {
    if (supportingWmWindow(display) == None) {
        return false;
    }
    auto supported = longsProperty(display, DefaultRootWindow(display),
                                   atom(display, "_NET_SUPPORTED"), XA_ATOM);
    Atom wanted = atom(display, name);
    return supported && std::find(supported->begin(), supported->end(), wanted) != supported->end();
}

bool windowManagerActivates(Display* display) {
    return windowManagerSupports(display, "_NET_ACTIVE_WINDOW");
}

std::optional<FrameExtents> frameExtents(Display* display, Window window,
                                         std::chrono::milliseconds wait) {
    const Atom extentsAtom = atom(display, "_NET_FRAME_EXTENTS");
    const auto told = [&]() -> std::optional<FrameExtents> {
        auto values = longsProperty(display, window, extentsAtom, XA_CARDINAL);
        if (!values || values->size() != 4) {
            return std::nullopt;
        }
        return FrameExtents{static_cast<long>((*values)[0]), static_cast<long>((*values)[1]),
                            static_cast<long>((*values)[2]), static_cast<long>((*values)[3])};
    };
    if (auto extents = told()) {
        return extents;
    }
    if (!windowManagerSupports(display, "_NET_REQUEST_FRAME_EXTENTS")) {
        return std::nullopt;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(display, "_NET_REQUEST_FRAME_EXTENTS");
    event.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
    const auto until = std::chrono::steady_clock::now() + wait;
    while (true) {
        if (auto extents = told()) {
            return extents;
        }
        if (std::chrono::steady_clock::now() >= until) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void requestActivation(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(display, "_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // source: a pager, acting for the user
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = None;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

void setFocusDirectly(Display* display, Window window) {
    ErrorTrap trap(display);
    XRaiseWindow(display, window);
    // Fails harmlessly (BadMatch, trapped) when the window is not viewable.
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    trap.failed();
}

void setStaysOnTop(Display* display, Window window, bool onTop) {
    const Atom above = atom(display, "_NET_WM_STATE_ABOVE");
    const bool windowManager = supportingWmWindow(display) != None;
    ErrorTrap trap(display);
    if (windowManager && isManaged(display, window)) {
        requestNetWmState(display, window, onTop, above);
    } else {
        editNetWmStateProperty(display, window, onTop, above);
        if (windowManager) {
            // The manager may be taking the window on at this moment, past reading the
            // property: the request then reaches it as soon as it handles the window.
            requestNetWmState(display, window, onTop, above);
        } else if (onTop) {
            XRaiseWindow(display, window);
        }
    }
    trap.failed();
}

} // namespace platform::x11
