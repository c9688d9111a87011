#include "app/program.h"

#include "app/frmvode.h"
#include "app/splash.h"
#include "app/startup_timing.h"
#include "app/zformum.h"
#include "forms/app.h"
#include "platform/x11/x11_services.h"

#include <QApplication>

namespace app {

int runProgram(int argc, char** argv) {
    startupTiming().mark(QStringLiteral("main entered"));
    QApplication application(argc, argv);
    startupTiming().mark(QStringLiteral("application made"));
    application.setApplicationName(QStringLiteral("Rarevo Rizovev Ivorovi"));
    forms::App().Title = QStringLiteral("Rarevo Rizovev Ivorovi");
    // On X11, Escape pressed anywhere on the display counts (a batch pause runs while
    // the Ruby Console has the focus) and always-on-top goes through the window manager;
    // elsewhere the Qt implementations stay.
    const platform::X11Services displayServices;
    // The splash lives for the whole run; after its last tick it stays unloaded.
    frmFanfaroPRAX splash;
    startupTiming().mark(QStringLiteral("splash built"));
    splash.Show();
    // End leaves this loop. The windows' widgets go before the application object does,
    // whose end hands the clipboard the program owns to the desktop's clipboard manager.
    const int code = application.exec();
    zFormUM::discardInstance();
    FrmVodE::discardInstance();
    return code;
}

} // namespace app
