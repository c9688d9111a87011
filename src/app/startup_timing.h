#pragma once

// Start-up timing, logged to stderr when RAREVO_STARTUP_TIMING is set: milliseconds
// from the process's start to named points (the splash shown, the main window loaded,
// its first activation done), and the same less the time spent in the splash.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

namespace app {

class StartupTiming {
public:
    StartupTiming();
    // Milliseconds since the process started.
    double elapsedMs() const;
    void splashStarted();
    void splashEnded();
    // Logs the point once (later marks of the same name are ignored).
    void mark(const QString& what);

private:
    QElapsedTimer m_clock;
    double m_beforeMain = 0; // ms from process start to the construction of this object
    double m_splashStart = -1;
    double m_splashMs = 0;
    bool m_enabled = false;
    QStringList m_seen;
};

StartupTiming& startupTiming();

} // namespace app
