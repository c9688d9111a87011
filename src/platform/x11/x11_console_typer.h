#pragma once

// The Ruby Console on an X11 display: the window titled exactly "Ruby Console" is
// activated through the window manager (EWMH) or, without one, given the input
// focus directly; once it really has the focus, blocks are typed with XTest through
// libxdo, one character at a time, each as itself. Every character is checked and
// typed in one step that holds the server, so it goes to the console while the
// console has the focus and nowhere otherwise: keystrokes never land in another
// window (a terminal would run them).

#include "platform/x11/console_typer.h"

#include <chrono>
#include <memory>
#include <string>

namespace platform {

class X11ConsoleTyper final : public ConsoleTyper {
public:
    struct Options {
        std::string title = "Ruby Console";
        // How long activate() waits for the focus to arrive.
        std::chrono::milliseconds focusTimeout{1500};
        // Pause between key press and release, and after each key (microseconds). The
        // display waits for other clients meanwhile (the key is typed holding the
        // server): keep it short.
        unsigned keyDelayMicroseconds = 0;
        // The display to use; empty: $DISPLAY.
        std::string display;
    };

    X11ConsoleTyper();
    explicit X11ConsoleTyper(Options options);
    ~X11ConsoleTyper() override;

    void activate() override;
    void type(std::string_view block) override;

private:
    struct State;
    void typeKeys(std::string_view keys);

    Options m_options;
    std::unique_ptr<State> m_state;
};

} // namespace platform
