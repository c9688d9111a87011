#pragma once

// The effect buttons of the FX grid: one table of button, handler and effect with its
// parameters, and the one sequence every effect button runs.

#include <cstdint>
#include <span>

namespace forms {
class PictureBox;
}
namespace app {
class FrmVodE;
}

namespace fxpanel {

// An engine effect with its parameters, from the FX base into the FX output box.
using Effect = std::int32_t (*)(forms::PictureBox& picSrc, forms::PictureBox& picDst);

struct EffectButton {
    const char* button; // the control's design name
    void (app::FrmVodE::*handler)();
    Effect effect;
};

// The grid's effect buttons (the contrast buttons and the smudgers have handlers of their
// own).
std::span<const EffectButton> effectButtons();

// The effect-button sequence: the effect from the FX base into the FX output box, the
// undo copy takes the canvas, the canvas and the window take the result, and with
// "Apply RGB" ticked the result is retained; the hourglass meanwhile.
void runEffect(app::FrmVodE& w, Effect effect);

} // namespace fxpanel
