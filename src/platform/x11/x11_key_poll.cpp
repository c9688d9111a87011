#include "platform/x11/x11_key_poll.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

namespace platform {

struct X11KeyPoll::State {
    Display* display = nullptr;
    int xiOpcode = 0;
    KeyCode escape = 0;
    bool escapePressed = false;

    ~State() {
        if (display) {
            XCloseDisplay(display);
        }
    }
};

std::unique_ptr<X11KeyPoll> X11KeyPoll::open(const std::string& display) {
    auto state = std::make_unique<State>();
    state->display = XOpenDisplay(display.empty() ? nullptr : display.c_str());
    if (!state->display) {
        return nullptr;
    }
    Display* d = state->display;
    int event = 0;
    int error = 0;
    if (!XQueryExtension(d, "XInputExtension", &state->xiOpcode, &event, &error)) {
        return nullptr;
    }
    int major = 2;
    int minor = 0;
    if (XIQueryVersion(d, &major, &minor) != Success) {
        return nullptr;
    }
    state->escape = XKeysymToKeycode(d, XK_Escape);
    if (state->escape == 0) {
        return nullptr;
    }
    unsigned char mask[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(mask, XI_RawKeyPress);
    XIEventMask events{XIAllMasterDevices, sizeof mask, mask};
    XISelectEvents(d, DefaultRootWindow(d), &events, 1);
    XSync(d, False);
    return std::unique_ptr<X11KeyPoll>(new X11KeyPoll(std::move(state)));
}

X11KeyPoll::X11KeyPoll(std::unique_ptr<State> state) : m_state(std::move(state)) {}

X11KeyPoll::~X11KeyPoll() = default;

std::int16_t X11KeyPoll::asyncKeyState(int virtualKey) {
    if (virtualKey != forms::vkEscape) {
        return 0;
    }
    State& s = *m_state;
    Display* d = s.display;
    // The key map query is a round trip: every raw event the server sent before its
    // reply is queued by then. Only those are taken, so a press made after the query
    // waits for the next poll instead of being consumed as "pressed but up".
    char keys[32];
    XQueryKeymap(d, keys);
    bool down = (keys[s.escape / 8] >> (s.escape % 8)) & 1;
    takeEvents(XEventsQueued(d, QueuedAlready));
    bool pressed = s.escapePressed;
    s.escapePressed = false;
    if (down) {
        return pressed ? forms::keyPressedSinceLastPoll : std::int16_t(-32768);
    }
    return pressed ? 1 : 0;
}

void X11KeyPoll::takeEvents(int count) {
    State& s = *m_state;
    Display* d = s.display;
    for (; count > 0; --count) {
        XEvent event;
        XNextEvent(d, &event);
        XGenericEventCookie* cookie = &event.xcookie;
        if (cookie->type != GenericEvent || cookie->extension != s.xiOpcode ||
            !XGetEventData(d, cookie)) {
            continue;
        }
        if (cookie->evtype == XI_RawKeyPress &&
            static_cast<XIRawEvent*>(cookie->data)->detail == s.escape) {
            s.escapePressed = true;
        }
        XFreeEventData(d, cookie);
    }
}

int X11KeyPoll::connectionNumber() const {
    return ConnectionNumber(m_state->display);
}

void X11KeyPoll::drain() {
    // Reads what has arrived without waiting; events that come meanwhile make the
    // connection readable again.
    while (int count = XEventsQueued(m_state->display, QueuedAfterReading)) {
        takeEvents(count);
    }
}

int X11KeyPoll::pendingEvents() {
    return XEventsQueued(m_state->display, QueuedAfterReading);
}

} // namespace platform
