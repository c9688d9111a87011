#pragma once

namespace app {

class FrmVodE;

// Wires the handlers of the Image FX panel (effect grid, retain, undo, smudgers, contrast,
// whole-image operations, colour-shift sliders, Revert) to their controls.
void bindImageFx(FrmVodE& window);

} // namespace app
