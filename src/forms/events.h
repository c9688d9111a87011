#pragma once

// How handlers are attached and raised. A control's events are std::function members
// (`check.Click = [&] { ... };`). The layer raises them itself, synchronously, from the
// setters and from user input it receives; Qt signals never call a handler directly.

#include "core/error.h"

#include <cstdint>
#include <functional>

namespace forms {

class Control;

using Event = std::function<void()>;
// Button (1 left, 2 right, 4 middle), Shift state, X and Y in the control's own units.
using MouseEvent = std::function<void(std::int16_t button, std::int16_t shift, float x, float y)>;
using DragDropEvent = std::function<void(Control& source, float x, float y)>;
// State: 0 entering, 1 leaving, 2 over.
using DragOverEvent = std::function<void(Control& source, float x, float y, std::int16_t state)>;
using KeyEvent = std::function<void(std::int16_t& keyCode, std::int16_t shift)>;
using KeyPressEvent = std::function<void(std::int16_t& keyAscii)>;
using CancelEvent = std::function<void(std::int16_t& cancel)>;
using QueryUnloadEvent = std::function<void(std::int16_t& cancel, std::int16_t unloadMode)>;

// While a window is built from its design values no handler runs. Construct one of these
// for the duration of the construction; guards nest.
class ConstructionGuard {
public:
    ConstructionGuard();
    ~ConstructionGuard();
    ConstructionGuard(const ConstructionGuard&) = delete;
    ConstructionGuard& operator=(const ConstructionGuard&) = delete;

    static bool active();
};

// Called with every forms::Error that reaches an event boundary unhandled. The default
// writes a warning; tests replace it to see such errors.
using UnhandledErrorHook = std::function<void(const Error&)>;
void setUnhandledErrorHook(UnhandledErrorHook hook);
void reportUnhandled(const Error& e);

// After End no event fires any more.
void stopAllEvents();
bool eventsStopped();
// Only for tests that simulate End more than once in one process.
void resumeEventsForTesting();

// Thrown by End when a test hook keeps the process alive: unwinds the handlers up to
// the outermost event boundary, which stops it.
struct EndOfProgram {};

namespace detail {
struct DispatchDepth {
    static int& value() {
        static int depth = 0;
        return depth;
    }
    DispatchDepth() { ++value(); }
    ~DispatchDepth() { --value(); }
};
} // namespace detail

// Fires an event: nothing happens when no handler is attached or a window is under
// construction. The handler runs to its end before fire returns (nested events run
// inside it). A forms::Error escaping the handler stops at this boundary.
template <class... Handler, class... Args>
void fire(const std::function<void(Handler...)>& handler, Args&&... args) {
    if (!handler || ConstructionGuard::active() || eventsStopped()) {
        return;
    }
    detail::DispatchDepth depth;
    try {
        handler(std::forward<Args>(args)...);
    } catch (const Error& e) {
        reportUnhandled(e);
    } catch (const EndOfProgram&) {
        if (detail::DispatchDepth::value() > 1) {
            throw;
        }
    }
}

} // namespace forms
