// Wiring of the SketchUp bridge: the tool strip's material sends and mode switch.

#include "app/frmvode.h"

namespace app {

void FrmVodE::bindSketchup() {
    Command6.Click = [this] { Command6_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    cmdReMat.Click = [this] { cmdReMat_Click(); };
}

} // namespace app
