// Wires the handlers of the Image FX and gradient panel.
#include "app/frmvode.h"
#include "fxpanel/bind_gradients.h"
#include "fxpanel/bind_image_fx.h"

namespace app {

void FrmVodE::bindFxPanel() {
    bindGradients(*this);
    bindImageFx(*this);
}

} // namespace app
