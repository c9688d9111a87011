#include "forms/events.h"

#include <QDebug>

namespace forms {

namespace {
int g_constructionDepth = 0;
UnhandledErrorHook g_unhandledHook;
bool g_stopped = false;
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

} // namespace forms
