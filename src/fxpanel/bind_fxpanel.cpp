// Wires the handlers of the Image FX and gradient panel.
#include "app/frmvode.h"

namespace app {

void FrmVodE::bindFxPanel() {}

} // namespace app
