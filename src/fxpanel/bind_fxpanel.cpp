// Wires the handlers of the Image FX and gradient panel.
#include "app/frmvode.h"
#include "fxpanel/bind_gradients.h"

namespace app {

void FrmVodE::bindFxPanel() {
    bindGradients(*this);
}

} // namespace app
