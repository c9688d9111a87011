#pragma once

// Typing into the Ruby Console: the one seam between the senders and the display.
// Plain C++ (no Qt, no X11 headers) so that the statement builder and its tests
// stay free of both.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// Error numbers of a send, the toolkit's own.
namespace sendErr {
// No window titled "Ruby Console", it could not be given the keyboard focus, or the line
// an earlier send left unfinished there could not be ended: nothing of the send was
// typed. The senders answer it with "Make sure the Ruby Console is visible".
inline constexpr int consoleNotActivated = 5;
// A texture size that cannot be sent; the description is the size text as entered.
inline constexpr int overflow = 6;
// The console lost the focus or went away in the middle of a send, or a key could not
// be typed. The senders tell the user that the send stopped and that SketchUp may hold
// part of it.
inline constexpr int consoleLostFocus = 70;
// Text the console cannot be typed: a character outside ASCII, or a control
// character other than the carriage return. Told as consoleLostFocus is.
inline constexpr int notTypeable = 13;
} // namespace sendErr

// A failed step of a send. Qt-free twin of the toolkit's error, carried as far as the
// handler, which decides on the message.
class SendError : public std::exception {
public:
    SendError(int number, std::string description)
        : number(number), description(std::move(description)) {}

    int number;
    std::string description;

    const char* what() const noexcept override { return description.c_str(); }
};

// Characters a block may hold: printable ASCII and the carriage return that ends a line.
inline bool isTypeable(char c) {
    return c == '\r' || (c >= 0x20 && c <= 0x7e);
}

class ConsoleTyper {
public:
    virtual ~ConsoleTyper() = default;

    // Brings the top-level window titled exactly "Ruby Console" to the front and
    // waits (a bounded time) until it really has the keyboard focus. Throws
    // SendError consoleNotActivated when there is no such window or the focus never
    // arrives; then nothing has been typed. A send cut short in the middle of a line
    // leaves the start of that line in the console: the next activation, once the
    // console has the focus, ends that line with a Return, so that it runs on its own
    // and the next block starts on a line of its own. When even that Return cannot be
    // typed, the activation fails with consoleNotActivated as well: nothing of the
    // send has been typed, and the line stays open for the next activation.
    virtual void activate() = 0;

    // Types one block, every character as itself, "\r" as the Return key. Before
    // typing, the activated console must still have the focus; otherwise throws
    // SendError consoleLostFocus and types nothing more, so keystrokes never land in
    // another window. Throws SendError notTypeable, typing nothing, for a block with
    // a character isTypeable() refuses.
    virtual void type(std::string_view block) = 0;
};

} // namespace platform
