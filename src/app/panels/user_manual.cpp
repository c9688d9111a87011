// The picture button that opens the user-manual form.

#include "app/frmvode.h"
#include "app/zformum.h"

namespace app {

void FrmVodE::cmdGetTovik_Click(std::int16_t Index) {
    if (Index != 0) {
        return;
    }
    // The manual's form comes up beside the main window, which goes to the task bar.
    zFormUM& manual = zFormUM::instance();
    forms::skipStep([&] { manual.setWindowState(0); });
    forms::skipStep([&] { manual.Show(); });
    forms::skipStep([&] { setWindowState(1); });
}

} // namespace app
