#include "app/program.h"

#include "app/frmvode.h"
#include "app/splash.h"
#include "app/startup_timing.h"
#include "forms/app.h"
#include "forms/services.h"
#include "platform/x11/x11_key_poll.h"

#include <QApplication>
#include <memory>

namespace app {

int runProgram(int argc, char** argv) {
    startupTiming().mark(QStringLiteral("main entered"));
    QApplication application(argc, argv);
    startupTiming().mark(QStringLiteral("application made"));
    application.setApplicationName(QStringLiteral("Rarevo Rizovev Ivorovi"));
    forms::App().Title = QStringLiteral("Rarevo Rizovev Ivorovi");
    // On X11, Escape pressed anywhere on the display counts (a batch pause runs while
    // the Ruby Console has the focus); elsewhere the application-level poll stays.
    std::unique_ptr<platform::X11KeyPoll> displayKeys;
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        displayKeys = platform::X11KeyPoll::open();
    }
    forms::Services keys;
    keys.keys = displayKeys.get();
    const forms::ServicesScope keyScope(keys);
    // The splash lives for the whole run; after its last tick it stays unloaded.
    frmFanfaroPRAX splash;
    startupTiming().mark(QStringLiteral("splash built"));
    splash.Show();
    const int code = application.exec();
    // The window's widgets go before the application object does.
    FrmVodE::discardInstance();
    return code;
}

} // namespace app
