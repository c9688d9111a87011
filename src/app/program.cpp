#include "app/program.h"

#include <QApplication>
#include <QWidget>

namespace app {

int runProgram(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Rarevo Rizovev Ivorovi"));
    window.resize(1024, 700);
    window.show();
    return application.exec();
}

} // namespace app
