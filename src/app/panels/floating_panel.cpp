// The floating panel FrShowFrames(0), which holds the way back to hidden frames: a press
// on it starts a manual drag; the window records where the drag last passed over it,
// and the release puts the panel's top-left corner there.

#include "app/frmvode.h"

namespace app {

void FrmVodE::FrShowFrames_MouseDown(std::int16_t /*Index*/, std::int16_t /*Button*/,
                                     std::int16_t /*Shift*/, float /*X*/, float /*Y*/) {
    setMousePointer(forms::vbSizeAll);
    FrShowFrames(0).Drag(1);
    setMousePointer(forms::vbSizeAll);
}

void FrmVodE::FrShowFrames_MouseMove(std::int16_t /*Index*/, std::int16_t /*Button*/,
                                     std::int16_t /*Shift*/, float /*X*/, float /*Y*/) {
    setMousePointer(forms::vbSizeAll);
}

void FrmVodE::FrShowFrames_DragDrop(std::int16_t /*Index*/, forms::Control& /*Source*/, float /*X*/,
                                    float /*Y*/) {
    // A drop onto the panel itself does not move it.
    setMousePointer(forms::vbSizeAll);
}

void FrmVodE::Form_DragOver(forms::Control& /*Source*/, float X, float Y, std::int16_t /*State*/) {
    frX = X;
    frY = Y;
}

void FrmVodE::Form_DragDrop(forms::Control& /*Source*/, float X, float Y) {
    // Centred on the drop point; the release that follows moves it again.
    forms::Frame& panel = FrShowFrames(0);
    forms::skipStep([&] { panel.setTop(Y - panel.Height() / 2); });
    forms::skipStep([&] { panel.setLeft(X - panel.Width() / 2); });
}

void FrmVodE::FrShowFrames_MouseUp(std::int16_t /*Index*/, std::int16_t /*Button*/,
                                   std::int16_t /*Shift*/, float /*X*/, float /*Y*/) {
    // The last point the drag passed over the window becomes the top-left corner; with
    // none seen yet that is the window's corner (0, 0).
    forms::skipStep([&] { FrShowFrames(0).setLeft(frX.toDouble()); });
    forms::skipStep([&] { FrShowFrames(0).setTop(frY.toDouble()); });
}

} // namespace app
