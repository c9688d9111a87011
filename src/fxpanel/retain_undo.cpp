// Retain and undo of the FX grid, the two smudgers, the reset of the colour-shift
// sliders and the hover highlight of the grid's frame.

#include "app/frmvode.h"
#include "forms/app.h"
#include "fxpanel/panel_steps.h"

namespace app {

using forms::skipStep;

namespace {

constexpr forms::Color highlightOn = 0xFF8080;
constexpr forms::Color highlightOff = 0x000000;
// Passes 0 to 150.
constexpr int smudgePasses = 151;

// Runs `pass` (an effect button's whole sequence) up to 151 times, retaining after each
// so that the next pass works on its result, until Escape is down at a poll. Other
// handlers may run at each yield; each pass then works on the FX base of that moment.
void smudge(FrmVodE& w, void (FrmVodE::*pass)()) {
    // Nothing to blur: no pass would change anything, and the undo copy stays.
    if (!fxpanel::effectCanRead(w.Picture1.Picture())) {
        return;
    }
    const fxpanel::BusyPointer busy(w);
    skipStep([&] { w.Picture3.setPicture(w.PicImage.Picture()); });
    for (int i = 0; i < smudgePasses; ++i) {
        (w.*pass)();
        w.cmdSetMain_Click();
        forms::DoEvents();
        if (forms::GetAsyncKeyState(forms::vkEscape) == forms::keyPressedSinceLastPoll) {
            return;
        }
    }
}

} // namespace

// Retain: the canvas becomes the FX base.
void FrmVodE::cmdSetMain_Click() {
    const fxpanel::BusyPointer busy(*this);
    skipStep([&] { Picture1.setPicture(PicImage.Picture()); });
    skipStep([&] { setPicture(PicImage.Picture()); });
}

void FrmVodE::cmdSetMain2_Click() {
    cmdSetMain_Click();
}

// Undo: the canvas as it was before the last effect button. The FX base stays, so with
// "Apply RGB" ticked the next effect still starts from the undone result.
void FrmVodE::cmdRGBUndo_Click() {
    // No undo copy yet: its empty box would put its background on the canvas.
    if (!fxpanel::hasPicture(Picture3.Picture())) {
        return;
    }
    skipStep([&] { Pic1.setPicture(Picture3.Image()); });
    skipStep([&] { PicImage.setPicture(Picture3.Image()); });
    skipStep([&] { setPicture(Picture3.Picture()); });
}

void FrmVodE::cmdPointalism_Click() {
    smudge(*this, &FrmVodE::cmdBlur2_Click);
}

void FrmVodE::cmdPointalismVert_Click() {
    smudge(*this, &FrmVodE::BlurMoreVert);
}

// Each slider that moves runs its change handler, as a move by the user does.
void FrmVodE::cmdResetRGBSlider_Click() {
    for (std::int16_t i = 0; i <= 2; ++i) {
        skipStep([&] { HSColorShift(i).setValue(0); });
    }
}

void FrmVodE::ckApplyRGB_MouseMove(std::int16_t, std::int16_t, float, float) {
    FrameRGBFX2.setBackColor(highlightOn);
}

void FrmVodE::cmdRGBUndo_MouseMove(std::int16_t, std::int16_t, float, float) {
    FrameRGBFX2.setBackColor(highlightOn);
}

void FrmVodE::cmdSetMain_MouseMove(std::int16_t, std::int16_t, float, float) {
    FrameRGBFX2.setBackColor(highlightOn);
}

void FrmVodE::ckUseFormCanvas_MouseMove(std::int16_t, std::int16_t, float, float) {
    FrameRGBFX2.setBackColor(highlightOff);
}

} // namespace app
