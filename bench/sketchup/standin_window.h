#pragma once

// The stand-in "Ruby Console" window of the console benches (the x11 tests' window),
// writing each completed line to a file or nowhere, ended by its PID; and the
// reference typing, libxdo alone. Free of X11 headers, so Qt can be included beside it.
// The benches type real keystrokes: they run only under xvfb-run with a window manager.

#include <memory>
#include <string>
#include <sys/types.h>

namespace bench {

// Whether this runs under xvfb-run, whose display a bench may type into.
bool onTestXvfb();

class StandIn {
public:
    // The window's lines go to `output` ("/dev/null" discards them).
    explicit StandIn(const std::string& output = "/dev/null");
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    // Waits (5 s at most) until the window is there.
    bool waitShown();
    // Gives it the keyboard focus, as the window manager would.
    bool focus();

private:
    pid_t m_pid = -1;
};

// Types the lines of a text (each ended by "\r") through libxdo alone, line by line,
// with no focus check, into whatever window has the focus.
class XdoTyper {
public:
    XdoTyper();
    ~XdoTyper();
    void type(const std::string& text);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace bench
