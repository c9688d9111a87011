// Wiring of the canvas handlers: the paste, copy, clear and open buttons and the
// window's own mouse events, over which the crop runs.

#include "app/frmvode.h"

namespace app {

void FrmVodE::bindCanvas() {
    // A picture with transparent parts is laid onto the canvas's own colour as it is
    // opened or pasted: the canvas looks as it always did through those parts, and the
    // crop, the preview and every saved file hold what it shows. The colour is the
    // window's design colour, not the one chosen later, so a file gives the same
    // material image every time.
    forms::setSeeThroughColor(BackColor());
    Command5.Click = [this] { Command5_Click(); };
    Command12.Click = [this] { Command12_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command23.Click = [this] { Command23_Click(); };
    MouseDown = [this](std::int16_t b, std::int16_t s, float x, float y) {
        Form_MouseDown(b, s, x, y);
    };
    MouseMove = [this](std::int16_t b, std::int16_t s, float x, float y) {
        Form_MouseMove(b, s, x, y);
    };
    MouseUp = [this](std::int16_t b, std::int16_t s, float x, float y) {
        Form_MouseUp(b, s, x, y);
    };
    // The window sees Escape wherever its focus is, in its turn among the mouse's events.
    setKeyPreview(true);
    KeyDown = [this](std::int16_t& keyCode, std::int16_t s) { Form_KeyDown(keyCode, s); };
}

} // namespace app
