// Wiring of the SketchUp bridge: the tool strip's material sends and mode switch, the
// batch sends with the SuperBatch panel, and the pixel sampler's palette.

#include "app/frmvode.h"

namespace app {

void FrmVodE::bindSketchup() {
    Command6.Click = [this] { Command6_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    cmdReMat.Click = [this] { cmdReMat_Click(); };

    // Batch sends and the SuperBatch panel
    Command10.Click = [this] { Command10_Click(); };
    Command13.Click = [this] { Command13_Click(); };
    Command14.Click = [this] { Command14_Click(); };
    Command15.Click = [this] { Command15_Click(); };
    List2.Click = [this] { List2_Click(); };
    List2.DblClick = [this] { List2_DblClick(); };

    // Pixel sampler and palette
    Picture2.MouseDown = [this](std::int16_t b, std::int16_t s, float x, float y) {
        Picture2_MouseDown(b, s, x, y);
    };
    Picture2.MouseMove = [this](std::int16_t b, std::int16_t s, float x, float y) {
        Picture2_MouseMove(b, s, x, y);
    };
    Picture2.Click = [this] { Picture2_Click(); };
    Picture2.DblClick = [this] { Picture2_DblClick(); };
    picSmall.MouseDown = [this](std::int16_t b, std::int16_t s, float x, float y) {
        picSmall_MouseDown(b, s, x, y);
    };
    picSmall.MouseMove = [this](std::int16_t b, std::int16_t s, float x, float y) {
        picSmall_MouseMove(b, s, x, y);
    };
    cmdColor.on(&forms::CommandButton::Click,
                [this](std::int16_t Index) { cmdColor_Click(Index); });
    Command4.Click = [this] { Command4_Click(); };
}

} // namespace app
