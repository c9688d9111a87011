// The effect buttons of the FX grid and the sequence they share.

#include "fxpanel/effect_buttons.h"

#include "app/frmvode.h"
#include "effects/effect_frame.h"
#include "fxpanel/panel_steps.h"

#include <algorithm>
#include <array>

namespace fxpanel {

namespace {

using app::FrmVodE;
using Box = forms::PictureBox;
using namespace KetraModule1;

// Row by row as the grid shows them. Faces and tooltips are design values.
constexpr std::array<EffectButton, 27> buttons{{
    {"cmdNoRed", &FrmVodE::cmdNoRed_Click, [](Box& s, Box& d) { return ApplyNoRed(s, d); }},
    {"cmdNoBlue", &FrmVodE::cmdNoBlue_Click, [](Box& s, Box& d) { return ApplyNoBlue(s, d); }},
    {"cmdNoGreen", &FrmVodE::cmdNoGreen_Click, [](Box& s, Box& d) { return ApplyNoGreen(s, d); }},
    {"cmdIncreaseRed", &FrmVodE::cmdIncreaseRed_Click,
     [](Box& s, Box& d) { return AdjustRed(s, d, 50); }},
    {"cmdIncreaseGreen", &FrmVodE::cmdIncreaseGreen_Click,
     [](Box& s, Box& d) { return AdjustGreen(s, d, 50); }},
    {"cmdIncreaseBlue", &FrmVodE::cmdIncreaseBlue_Click,
     [](Box& s, Box& d) { return AdjustBlue(s, d, 50); }},
    {"cmdNeonNegation", &FrmVodE::cmdNeonNegation_Click,
     [](Box& s, Box& d) { return ApplyNeonNegate(s, d, 255); }},
    {"cmdIncoherence", &FrmVodE::cmdIncoherence_Click,
     [](Box& s, Box& d) { return ApplyIncoherence(s, d); }},

    {"cmdIncreaseRGB", &FrmVodE::cmdIncreaseRGB_Click,
     [](Box& s, Box& d) { return AdjustRGB(s, d, 50, 100, 50); }},
    {"cmdDecreaseRed", &FrmVodE::cmdDecreaseRed_Click,
     [](Box& s, Box& d) { return AdjustRed(s, d, -50); }},
    {"cmdDecreaseGreen", &FrmVodE::cmdDecreaseGreen_Click,
     [](Box& s, Box& d) { return AdjustGreen(s, d, -50); }},
    {"cmdDecreaseBlue", &FrmVodE::cmdDecreaseBlue_Click,
     [](Box& s, Box& d) { return AdjustBlue(s, d, -50); }},
    {"cmdDecreaseRGB", &FrmVodE::cmdDecreaseRGB_Click,
     [](Box& s, Box& d) { return AdjustRGB(s, d, -50, -100, -50); }},
    {"cmdEmboss", &FrmVodE::cmdEmboss_Click, [](Box& s, Box& d) { return ApplyEmboss(s, d, 100); }},
    {"cmdFlatten", &FrmVodE::cmdFlatten_Click, [](Box& s, Box& d) { return ApplyFlatten(s, d); }},
    {"cmdFlatten2", &FrmVodE::cmdFlatten2_Click,
     [](Box& s, Box& d) { return ApplyFlatten2(s, d); }},

    {"cmdLighten", &FrmVodE::cmdLighten_Click,
     [](Box& s, Box& d) { return ApplyLighten(s, d, 50); }},
    {"cmdDarken", &FrmVodE::cmdDarken_Click, [](Box& s, Box& d) { return ApplyDarken(s, d, 50); }},
    {"cmdSilk", &FrmVodE::cmdSilk_Click, [](Box& s, Box& d) { return ApplySilk(s, d); }},
    {"cmdVividSilk", &FrmVodE::cmdVividSilk_Click,
     [](Box& s, Box& d) { return ApplyVividSilk(s, d); }},
    {"cmdNegative", &FrmVodE::cmdNegative_Click,
     [](Box& s, Box& d) { return ApplyNegative(s, d); }},
    {"cmdVividNeg", &FrmVodE::cmdVividNeg_Click,
     [](Box& s, Box& d) { return ApplyNegateMore(s, d); }},
    {"cmdGlowInTheDark", &FrmVodE::cmdGlowInTheDark_Click,
     [](Box& s, Box& d) { return ApplyGlow(s, d, 1.0f); }},
    {"cmdSunShinnyDay", &FrmVodE::cmdSunShinnyDay_Click,
     [](Box& s, Box& d) { return ApplyGlow(s, d, 10.0f); }},

    {"cmdPixilated", &FrmVodE::cmdPixilated_Click,
     [](Box& s, Box& d) { return ApplyPixelate(s, d); }},
    {"cmdBlur1", &FrmVodE::cmdBlur1_Click, [](Box& s, Box& d) { return ApplyBlur(s, d); }},
    {"cmdBlur2", &FrmVodE::cmdBlur2_Click, [](Box& s, Box& d) { return ApplyBlurMore(s, d); }},
}};

// The table's row for a handler.
void runButton(FrmVodE& w, void (FrmVodE::*handler)()) {
    // Each click handler passes its own member pointer, and every one of the 27 handlers has
    // exactly one row holding that same pointer, so the lookup is by pointer equality alone.
    const auto row = std::find_if(buttons.begin(), buttons.end(), [handler](const EffectButton& b) {
        return b.handler == handler;
    });
    // The row, not the handler, fixes the effect and its parameters: cmdIncreaseRed_Click and
    // cmdDecreaseRed_Click differ only in the 50 or -50 their rows bind.
    runEffect(w, row->effect);
}

} // namespace

// The span views the namespace-scope constexpr table, so it stays valid for the whole program and
// lists the buttons in the grid's row order.
std::span<const EffectButton> effectButtons() {
    return buttons;
}

// The effect reads Picture1 and writes picTemp; the later steps only move pictures around. After a
// successful run, Picture3 holds the canvas as it was before the click, while PicImage and the
// window hold picTemp's drawn image, so Picture3 is what an undo goes back to.
void runEffect(FrmVodE& w, Effect effect) {
    using forms::skipStep;
    // Nothing to read: nothing changes, the undo copy included (the output box would
    // otherwise put its stale image, or its background, on the canvas).
    if (!effectCanRead(w.Picture1.Picture())) {
        return;
    }
    // Made only after the readability check, so an unreadable base never shows the hourglass; it
    // lives until the function returns, whichever return is taken.
    const BusyPointer busy(w);
    // The result first: an effect that fails leaves every picture as it was. The undo
    // copy and the canvas are no input of the effect, so taking the snapshot after it is
    // the same snapshot.
    if (!skipStep([&] { effect(w.Picture1, w.picTemp); })) {
        // A false result stops the sequence here, before Picture3, PicImage or the window has been
        // touched, so a failed effect costs neither the canvas nor the undo copy.
        return;
    }
    // Must come before the next step: PicImage still holds the pre-effect canvas here, and taking
    // it after the canvas is overwritten would put the result into the undo copy.
    skipStep([&] { w.Picture3.setPicture(w.PicImage.Picture()); });
    // Takes picTemp's Image, the drawn result, rather than its Picture.
    skipStep([&] { w.PicImage.setPicture(w.picTemp.Image()); });
    // None of the last three skipStep results is checked, so each later step runs whatever the one
    // before it returned.
    skipStep([&] { w.setPicture(w.PicImage.Picture()); });
    // Only the value 1 counts as ticked; any other value leaves the result unretained.
    if (w.ckApplyRGB.Value() == 1) {
        // Called last, once the canvas and the window already hold the result.
        w.cmdSetMain_Click();
    }
}

} // namespace fxpanel

namespace app {

using fxpanel::runButton;

// Every click handler below has the same form: it hands its own address to runButton, so adding a
// button takes a handler here plus a table row holding the same pointer.
void FrmVodE::cmdNoRed_Click() {
    runButton(*this, &FrmVodE::cmdNoRed_Click);
}
void FrmVodE::cmdNoBlue_Click() {
    runButton(*this, &FrmVodE::cmdNoBlue_Click);
}
void FrmVodE::cmdNoGreen_Click() {
    runButton(*this, &FrmVodE::cmdNoGreen_Click);
}
void FrmVodE::cmdIncreaseRed_Click() {
    runButton(*this, &FrmVodE::cmdIncreaseRed_Click);
}
void FrmVodE::cmdIncreaseGreen_Click() {
    runButton(*this, &FrmVodE::cmdIncreaseGreen_Click);
}
void FrmVodE::cmdIncreaseBlue_Click() {
    runButton(*this, &FrmVodE::cmdIncreaseBlue_Click);
}
void FrmVodE::cmdNeonNegation_Click() {
    runButton(*this, &FrmVodE::cmdNeonNegation_Click);
}
void FrmVodE::cmdIncoherence_Click() {
    runButton(*this, &FrmVodE::cmdIncoherence_Click);
}
void FrmVodE::cmdIncreaseRGB_Click() {
    runButton(*this, &FrmVodE::cmdIncreaseRGB_Click);
}
void FrmVodE::cmdDecreaseRed_Click() {
    runButton(*this, &FrmVodE::cmdDecreaseRed_Click);
}
void FrmVodE::cmdDecreaseGreen_Click() {
    runButton(*this, &FrmVodE::cmdDecreaseGreen_Click);
}
void FrmVodE::cmdDecreaseBlue_Click() {
    runButton(*this, &FrmVodE::cmdDecreaseBlue_Click);
}
void FrmVodE::cmdDecreaseRGB_Click() {
    runButton(*this, &FrmVodE::cmdDecreaseRGB_Click);
}
void FrmVodE::cmdEmboss_Click() {
    runButton(*this, &FrmVodE::cmdEmboss_Click);
}
void FrmVodE::cmdFlatten_Click() {
    runButton(*this, &FrmVodE::cmdFlatten_Click);
}
void FrmVodE::cmdFlatten2_Click() {
    runButton(*this, &FrmVodE::cmdFlatten2_Click);
}
void FrmVodE::cmdLighten_Click() {
    runButton(*this, &FrmVodE::cmdLighten_Click);
}
void FrmVodE::cmdDarken_Click() {
    runButton(*this, &FrmVodE::cmdDarken_Click);
}
void FrmVodE::cmdSilk_Click() {
    runButton(*this, &FrmVodE::cmdSilk_Click);
}
void FrmVodE::cmdVividSilk_Click() {
    runButton(*this, &FrmVodE::cmdVividSilk_Click);
}
void FrmVodE::cmdNegative_Click() {
    runButton(*this, &FrmVodE::cmdNegative_Click);
}
void FrmVodE::cmdVividNeg_Click() {
    runButton(*this, &FrmVodE::cmdVividNeg_Click);
}
void FrmVodE::cmdGlowInTheDark_Click() {
    runButton(*this, &FrmVodE::cmdGlowInTheDark_Click);
}
void FrmVodE::cmdSunShinnyDay_Click() {
    runButton(*this, &FrmVodE::cmdSunShinnyDay_Click);
}
void FrmVodE::cmdPixilated_Click() {
    runButton(*this, &FrmVodE::cmdPixilated_Click);
}
void FrmVodE::cmdBlur1_Click() {
    runButton(*this, &FrmVodE::cmdBlur1_Click);
}
void FrmVodE::cmdBlur2_Click() {
    runButton(*this, &FrmVodE::cmdBlur2_Click);
}

// The vertical smudger's pass: the effect-button sequence with the vertical blur.
void FrmVodE::BlurMoreVert() {
    // Hands the engine function itself over as the Effect, since it needs nothing beyond the two
    // boxes; it has no table row, so effectButtons does not list it.
    fxpanel::runEffect(*this, KetraModule1::ApplyBlurMoreVertical);
}

} // namespace app
