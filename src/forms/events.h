#pragma once

// How handlers are attached and raised. A control's events are std::function members
// (`check.Click = [&] { ... };`). The layer raises them itself, synchronously, from the
// setters and from user input it receives; Qt signals never call a handler directly.

#include "core/error.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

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

// Called with every error that reaches an event boundary unhandled; an exception of
// another kind has become an Error first (std::bad_alloc is 7 "Out of memory", any other
// exception 51 with its text). The default shows the error's description in a message
// box through the message service; tests replace it to see such errors.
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

// Where a boundary stands. A handler raised by the program's own code is nested in the
// boundary of the code that raised it; a call from Qt is the outermost boundary of the
// program's code on the stack, even inside a DoEvents of a handler. A paint event waits
// with its message until the paint is over.
enum class Entry { Nested, FromQt, Paint };

// The one event boundary: runs the body, and whatever it throws ends here, is reported
// and leaves the program running. Returns whether the body ran to its end.
bool runAtBoundary(Entry entry, void (*call)(void*), void* body);

template <class F> bool atBoundary(Entry entry, F&& body) {
    using Body = std::remove_reference_t<F>;
    return runAtBoundary(
        entry, [](void* b) { (*static_cast<Body*>(b))(); },
        const_cast<void*>(static_cast<const void*>(std::addressof(body))));
}

// A functor for a signal connection, a timer or a queued call, run at the boundary.
template <class F> struct QtSlot {
    F f;
    template <class... A>
    auto operator()(A&&... args) -> decltype(void(f(std::forward<A>(args)...))) {
        atBoundary(Entry::FromQt, [&] { f(std::forward<A>(args)...); });
    }
};

} // namespace detail

// Every path from Qt into the program's code goes through one of these, so that no
// exception ever crosses into Qt: widget event overrides (fromQt, fromQtPaint) and
// connections, timers and queued calls (qtSlot).
template <class F> bool fromQt(F&& body) {
    return detail::atBoundary(detail::Entry::FromQt, std::forward<F>(body));
}
template <class F> bool fromQtPaint(F&& body) {
    return detail::atBoundary(detail::Entry::Paint, std::forward<F>(body));
}
template <class F> detail::QtSlot<std::decay_t<F>> qtSlot(F&& f) {
    return {std::forward<F>(f)};
}

// Fires an event: nothing happens when no handler is attached or a window is under
// construction. The handler runs to its end before fire returns (nested events run
// inside it). Whatever escapes the handler stops at this boundary.
template <class... Handler, class... Args>
void fire(const std::function<void(Handler...)>& handler, Args&&... args) {
    if (!handler || ConstructionGuard::active() || eventsStopped()) {
        return;
    }
    detail::atBoundary(detail::Entry::Nested, [&] { handler(std::forward<Args>(args)...); });
}

} // namespace forms
