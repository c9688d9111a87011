#include "platform/x11/x11_console_typer.h"

#include "platform/x11/x11_windows.h"

extern "C" {
#include <xdo.h>
}

#include <algorithm>
#include <thread>

namespace platform {

struct X11ConsoleTyper::State {
    Display* display = nullptr;
    xdo_t* xdo = nullptr;
    // The console activated last; None until an activation succeeds, and again after
    // the console lost the focus.
    Window console = None;
    // A key other than Return may have reached a console since its last Return: a send
    // cut short left the start of a line there, which the next activation ends.
    bool lineOpen = false;

    ~State() {
        if (xdo) {
            xdo_free(xdo); // leaves the display open (see activate)
        }
        if (display) {
            XCloseDisplay(display);
        }
    }
};

namespace {

[[noreturn]] void notActivated(const std::string& why) {
    throw SendError(sendErr::consoleNotActivated, why);
}

bool waitForFocus(Display* display, Window window, std::chrono::steady_clock::time_point until) {
    for (;;) {
        if (x11::hasInputFocus(display, window)) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

X11ConsoleTyper::X11ConsoleTyper() : X11ConsoleTyper(Options{}) {}

X11ConsoleTyper::X11ConsoleTyper(Options options)
    : m_options(std::move(options)), m_state(std::make_unique<State>()) {}

X11ConsoleTyper::~X11ConsoleTyper() = default;

void X11ConsoleTyper::activate() {
    State& s = *m_state;
    s.console = None;
    if (!s.display) {
        s.display = XOpenDisplay(m_options.display.empty() ? nullptr : m_options.display.c_str());
        if (!s.display) {
            notActivated("No X display: no \"" + m_options.title + "\" window");
        }
    }
    Window console = x11::findTopLevelByTitle(s.display, m_options.title);
    if (console == None) {
        notActivated("No window titled \"" + m_options.title + "\"");
    }

    auto start = std::chrono::steady_clock::now();
    auto deadline = start + m_options.focusTimeout;
    bool focused = x11::hasInputFocus(s.display, console);
    if (!focused && x11::windowManagerActivates(s.display)) {
        x11::requestActivation(s.display, console);
        // A window manager may refuse; then try the direct way for the rest of the time.
        focused = waitForFocus(s.display, console, start + m_options.focusTimeout / 2);
    }
    if (!focused) {
        x11::setFocusDirectly(s.display, console);
        focused = waitForFocus(s.display, console, deadline);
    }
    if (!focused) {
        notActivated("The \"" + m_options.title + "\" window did not get the keyboard focus");
    }

    // Typing goes through XTest (CURRENTWINDOW). libxdo loses a little memory for good
    // with every handle it starts, so one handle, freed with the state, serves the
    // typer's whole life; it reads the keyboard map once, when it starts.
    if (!s.xdo) {
        s.xdo = xdo_new_with_opened_display(s.display, nullptr, 0);
        if (!s.xdo) {
            notActivated("Keyboard input cannot be simulated on this display");
        }
    }
    s.console = console;
    // The start of a line that a send cut short left in a console runs on its own before
    // anything else is typed (the statements are typed so that no such start acts). When
    // even that Return cannot be typed, nothing of the new send reached the console: it
    // was not reached, and the line stays open for the next activation.
    if (s.lineOpen) {
        try {
            typeKeys("\r");
        } catch (const SendError&) {
            notActivated("The line a send left unfinished in the \"" + m_options.title +
                         "\" window could not be ended");
        }
    }
}

void X11ConsoleTyper::type(std::string_view block) {
    State& s = *m_state;
    if (!std::all_of(block.begin(), block.end(), isTypeable)) {
        throw SendError(sendErr::notTypeable, "Text that cannot be typed into the console");
    }
    if (s.console == None) {
        throw SendError(sendErr::consoleLostFocus, "The console is not activated");
    }
    typeKeys(block);
}

// Types `keys` into the console, each key only while the console has the focus; throws
// consoleLostFocus, typing nothing more, once it has not.
void X11ConsoleTyper::typeKeys(std::string_view keys) {
    State& s = *m_state;
    const useconds_t delay = m_options.keyDelayMicroseconds;
    for (char c : keys) {
        // The check and the keystroke are one step for the server: no other client's
        // request (a window manager moving the focus) can come between them, and
        // XTest's keys go where the focus is when the server takes them, at once.
        const x11::ServerGrab onlyUs(s.display);
        if (!x11::hasInputFocus(s.display, s.console)) {
            s.console = None;
            throw SendError(sendErr::consoleLostFocus, "The console lost the keyboard focus");
        }
        // A key that fails may have been typed in part: the line counts as open.
        s.lineOpen = true;
        int status;
        if (c == '\r') {
            status = xdo_send_keysequence_window(s.xdo, CURRENTWINDOW, "Return", delay);
        } else {
            const char text[2] = {c, '\0'};
            status = xdo_enter_text_window(s.xdo, CURRENTWINDOW, text, delay);
        }
        if (status != 0) {
            s.console = None;
            throw SendError(sendErr::consoleLostFocus, "A keystroke could not be typed");
        }
        s.lineOpen = c != '\r';
    }
    XSync(s.display, False);
}

} // namespace platform
