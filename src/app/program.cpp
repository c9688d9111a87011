#include "app/program.h"

#include "app/splash.h"
#include "app/startup_timing.h"
#include "forms/app.h"

#include <QApplication>

namespace app {

int runProgram(int argc, char** argv) {
    startupTiming();
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Rarevo Rizovev Ivorovi"));
    forms::App().Title = QStringLiteral("Rarevo Rizovev Ivorovi");
    // The splash lives for the whole run; after its last tick it stays unloaded.
    frmFanfaroPRAX splash;
    splash.Show();
    return application.exec();
}

} // namespace app
