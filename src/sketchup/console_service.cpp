#include "sketchup/console_service.h"

#include "platform/x11/x11_console_typer.h"

namespace sketchup {

namespace {

platform::ConsoleTyper* g_override = nullptr;

} // namespace

platform::ConsoleTyper& consoleTyper() {
    if (g_override) {
        return *g_override;
    }
    // Opened on the first send; the display connection lasts for the run.
    static platform::X11ConsoleTyper x11Console;
    return x11Console;
}

ConsoleTyperScope::ConsoleTyperScope(platform::ConsoleTyper& typer) : m_previous(g_override) {
    g_override = &typer;
}

ConsoleTyperScope::~ConsoleTyperScope() {
    g_override = m_previous;
}

} // namespace sketchup
