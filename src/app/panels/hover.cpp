// Hover hints: moving over a neutral area writes the hover caption into the title bar
// (which doubles as the status line) and switches off the Image FX highlight.

#include "app/frmvode.h"

namespace app {

namespace {

// The design caption with its first two words the other way round.
const QString hoverCaption = QStringLiteral("Roduvid Uroroz Avoduvi");
// Back colour of FrameRGBFX2 with the highlight off.
constexpr forms::Color highlightOff = 0x000000;

void writeHoverCaption(FrmVodE& window) {
    window.setCaption(hoverCaption);
}
void switchHighlightOff(FrmVodE& window) {
    window.FrameRGBFX2.setBackColor(highlightOff);
}

} // namespace

void FrmVodE::Frame1_MouseMove(std::int16_t /*Index*/, std::int16_t /*Button*/,
                               std::int16_t /*Shift*/, float /*X*/, float /*Y*/) {
    writeHoverCaption(*this);
}

void FrmVodE::Frame3_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                               float /*Y*/) {
    writeHoverCaption(*this);
    switchHighlightOff(*this);
}

void FrmVodE::Frame4_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                               float /*Y*/) {
    writeHoverCaption(*this);
}

void FrmVodE::Frame5_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                               float /*Y*/) {
    writeHoverCaption(*this);
    switchHighlightOff(*this);
}

void FrmVodE::FrameRGBFX_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                                   float /*Y*/) {
    switchHighlightOff(*this);
}

void FrmVodE::Label2_MouseMove(std::int16_t /*Index*/, std::int16_t /*Button*/,
                               std::int16_t /*Shift*/, float /*X*/, float /*Y*/) {
    writeHoverCaption(*this);
}

void FrmVodE::Dir5_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                             float /*Y*/) {
    switchHighlightOff(*this);
}

void FrmVodE::File5_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                              float /*Y*/) {
    switchHighlightOff(*this);
    // The hint follows what a click on a file does: preview it, or take it as the
    // gradient image. A greyed box leaves the hint as it is.
    if (ckGradPic(0).Value() == 0) {
        File5.setToolTipText(QStringLiteral("Click to preview image file"));
    } else if (ckGradPic(0).Value() == 1) {
        File5.setToolTipText(QStringLiteral("Click to open for gradient image to gradate"));
    }
}

void FrmVodE::cmdShowFrames_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                                      float /*Y*/) {
    setMousePointer(forms::vbDefault);
}

} // namespace app
