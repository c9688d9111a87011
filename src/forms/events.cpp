#include "forms/events.h"

#include "forms/app.h"

#include <QCoreApplication>
#include <QDebug>
#include <cstdio>
#include <exception>
#include <new>

namespace forms {

namespace {
int g_constructionDepth = 0;
UnhandledErrorHook g_unhandledHook;
bool g_stopped = false;
// Boundaries on the stack since the last call from Qt.
int g_boundaryDepth = 0;

Error errorOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Error& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return Error(err::outOfMemory);
    } catch (const std::exception& e) {
        return Error(err::internalError, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return Error(err::internalError);
    }
}

void report(const std::exception_ptr& failure, detail::Entry entry) {
    try {
        const Error e = errorOf(failure);
        if (entry == detail::Entry::Paint && QCoreApplication::instance()) {
            // A message box would run its own event loop inside the paint.
            QMetaObject::invokeMethod(QCoreApplication::instance(),
                                      qtSlot([e] { reportUnhandled(e); }), Qt::QueuedConnection);
        } else {
            reportUnhandled(e);
        }
    } catch (...) {
        // Not even the report could be made (no memory left to show it). The handler has
        // ended all the same and the program goes on.
        std::fputs("an error in an event handler could not be reported\n", stderr);
    }
}

} // namespace

ConstructionGuard::ConstructionGuard() {
    ++g_constructionDepth;
}
ConstructionGuard::~ConstructionGuard() {
    --g_constructionDepth;
}
bool ConstructionGuard::active() {
    return g_constructionDepth > 0;
}

void setUnhandledErrorHook(UnhandledErrorHook hook) {
    g_unhandledHook = std::move(hook);
}

void reportUnhandled(const Error& e) {
    if (g_unhandledHook) {
        g_unhandledHook(e);
        return;
    }
    qWarning("unhandled error %d in an event handler: %s (%s)", e.number,
             qUtf8Printable(e.description), qUtf8Printable(e.source));
    MsgBox(e.description.isEmpty() ? QStringLiteral("Error %1").arg(e.number) : e.description,
           mb::critical);
}

void stopAllEvents() {
    g_stopped = true;
}
bool eventsStopped() {
    return g_stopped;
}
void resumeEventsForTesting() {
    g_stopped = false;
}

namespace detail {

bool runAtBoundary(Entry entry, void (*call)(void*), void* body) {
    struct Depth {
        int outer = g_boundaryDepth;
        explicit Depth(Entry entry) { g_boundaryDepth = (entry == Entry::Nested ? outer : 0) + 1; }
        ~Depth() { g_boundaryDepth = outer; }
    } depth(entry);
    std::exception_ptr failure;
    try {
        call(body);
        return true;
    } catch (const EndOfProgram&) {
        // End unwinds every handler up to the outermost boundary, which stops it.
        if (g_boundaryDepth > 1) {
            throw;
        }
        return false;
    } catch (...) {
        failure = std::current_exception();
    }
    // Reported outside the catch: the message box runs an event loop of its own.
    report(failure, entry);
    return false;
}

} // namespace detail

} // namespace forms
