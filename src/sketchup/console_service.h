#pragma once

// The Ruby Console the sends type into: the X11 console of the display, unless a test
// put another in place for a scope.

#include "platform/x11/console_typer.h"

namespace sketchup {

platform::ConsoleTyper& consoleTyper();

// Puts `typer` in place of the console for the lifetime of the scope.
class ConsoleTyperScope {
public:
    explicit ConsoleTyperScope(platform::ConsoleTyper& typer);
    ~ConsoleTyperScope();
    ConsoleTyperScope(const ConsoleTyperScope&) = delete;
    ConsoleTyperScope& operator=(const ConsoleTyperScope&) = delete;

private:
    platform::ConsoleTyper* m_previous;
};

} // namespace sketchup
