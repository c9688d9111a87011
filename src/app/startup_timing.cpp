#include "app/startup_timing.h"

#include <QFile>
#include <QStringList>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace app {
namespace {

// Milliseconds the process had run before this call: its start time from /proc (clock
// ticks since boot) against the boot-relative monotonic clock.
double msSinceProcessStart() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray line = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold blanks.
    const qsizetype close = line.lastIndexOf(')');
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    constexpr int startTimeField = 22 - 3; // field 22, counted from field 3
    if (fields.size() <= startTimeField) {
        return 0;
    }
    const double startTicks = fields[startTimeField].toDouble();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    const double startMs = startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
    return nowMs > startMs ? nowMs - startMs : 0;
}

} // namespace

StartupTiming::StartupTiming() : m_enabled(qEnvironmentVariableIsSet("RAREVO_STARTUP_TIMING")) {
    m_clock.start();
    if (m_enabled) {
        m_beforeMain = msSinceProcessStart();
    }
}

double StartupTiming::elapsedMs() const {
    return m_beforeMain + m_clock.nsecsElapsed() / 1e6;
}

void StartupTiming::splashStarted() {
    m_splashStart = elapsedMs();
}

void StartupTiming::splashEnded() {
    if (m_splashStart >= 0) {
        m_splashMs = elapsedMs() - m_splashStart;
        m_splashStart = -1;
    }
}

void StartupTiming::mark(const QString& what) {
    if (!m_enabled || m_seen.contains(what)) {
        return;
    }
    m_seen << what;
    const double ms = elapsedMs();
    std::fprintf(stderr, "startup: %s at %.1f ms (%.1f ms without the splash's %.1f ms)\n",
                 qPrintable(what), ms, ms - m_splashMs, m_splashMs);
}

StartupTiming& startupTiming() {
    static StartupTiming timing;
    return timing;
}

} // namespace app
