#pragma once

namespace app {

class FrmVodE;

// Wires the handlers of the image gradient and the form gradient to their controls.
void bindGradients(FrmVodE& window);

} // namespace app
