// Full screen (the window maximized through the window manager and back) and always on
// top.

#include "app/frmvode.h"
#include "forms/app.h"

namespace app {

namespace {

// The normal window's client area is this many pixels high; as a user scale over it a
// vertical unit stays one pixel, also once the window is maximized.
constexpr double normalClientHeight = 529;

} // namespace

void FrmVodE::cmdFullScreen_Click() {
    using forms::skipStep;
    switch (WindowState()) {
    case 0:
        skipStep([&] { setScaleHeight(normalClientHeight); });
        skipStep([&] { setWindowState(2); });
        break;
    case 2:
        skipStep([&] { setWindowState(0); });
        skipStep([&] { setScaleHeight(normalClientHeight); });
        skipStep([&] { Frame8.setWidth(270); });
        skipStep([&] { Frame8.setHeight(276); });
        break;
    default:
        // Minimized: nothing.
        break;
    }
}

void FrmVodE::cmdFullScreen_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                                      float /*Y*/) {
    if (WindowState() == 2) {
        cmdFullScreen.setToolTipText(QStringLiteral("Normal Form Size"));
    } else if (WindowState() == 0) {
        cmdFullScreen.setToolTipText(QStringLiteral("Fullscreen"));
    }
}

void FrmVodE::Command18_Click(std::int16_t /*Index*/) {
    // The button being pressed is the one whose value is true during its click.
    if (Command18(0).Value()) {
        forms::skipStep([&] { SetTopMost(*this, forms::True); });
    }
    if (Command18(1).Value()) {
        forms::skipStep([&] { SetTopMost(*this, forms::False); });
    }
}

void FrmVodE::SetTopMost(forms::Form& TheForm, forms::Flag TopMost) {
    // The window manager keeps the window above every window that is not on top itself.
    forms::SetTopMost(TheForm, TopMost != forms::False);
}

} // namespace app
