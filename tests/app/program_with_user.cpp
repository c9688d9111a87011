// The program as it starts from main, with one thing a user does once the main window is
// up, for tests that watch the whole process from outside:
//
//   rarevo_program_with_user copy   the material image becomes materialImage(), then Copy
//   rarevo_program_with_user path   the path label shows pathText, then a double click
//
// When done it writes "ready <main window id>" to its standard output and goes on running
// until the main window is closed.

#include "program_with_user.h"

#include "app/frmvode.h"
#include "app/program.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

const char* g_action = "";

void actOnceTheWindowIsUp() {
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        // Up: shown, and the first activation's set-up done.
        if (!app::FrmVodE::hasInstance() || !app::FrmVodE::instance().Visible() ||
            app::FrmVodE::instance().firstLoad != forms::False) {
            return;
        }
        poll->stop();
        app::FrmVodE& w = app::FrmVodE::instance();
        if (std::strcmp(g_action, "copy") == 0) {
            w.picSmall.setPicture(forms::Picture(app::testing::materialImage()));
            w.Command12.userClick();
        } else if (std::strcmp(g_action, "path") == 0) {
            w.lblPubPath.setCaption(QString::fromUtf8(app::testing::pathText));
            w.lblPubPath.userDblClick();
        }
        std::printf("ready %llu\n", static_cast<unsigned long long>(w.hWnd()));
        std::fflush(stdout);
    });
    poll->start(20);
}

// Runs as the application object is made, before the program's event loop starts.
void scheduleTheUser() {
    QMetaObject::invokeMethod(QCoreApplication::instance(), &actOnceTheWindowIsUp,
                              Qt::QueuedConnection);
}
Q_COREAPP_STARTUP_FUNCTION(scheduleTheUser)

} // namespace

int main(int argc, char** argv) {
    g_action = argc > 1 ? argv[1] : "";
    return app::runProgram(argc, argv);
}
