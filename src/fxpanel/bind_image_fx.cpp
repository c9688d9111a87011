// Wiring of the Image FX panel's handlers.

#include "fxpanel/bind_image_fx.h"

#include "app/frmvode.h"
#include "fxpanel/effect_buttons.h"

namespace app {

namespace {

using MouseHandler = void (FrmVodE::*)(std::int16_t, std::int16_t, float, float);

// Wraps a pointer to a FrmVodE member handler in a MouseEvent that forwards its four arguments
// unchanged. The window is captured by reference and the member pointer by value.
forms::MouseEvent mouse(FrmVodE& w, MouseHandler handler) {
    return [&w, handler](std::int16_t b, std::int16_t s, float x, float y) {
        (w.*handler)(b, s, x, y);
    };
}

} // namespace

void bindImageFx(FrmVodE& w) {
    // The effect grid, from its table.
    for (const fxpanel::EffectButton& row : fxpanel::effectButtons()) {
        // Each table row names a button and a member handler. The button is looked up through
        // design() once, here. The handler pointer is copied into the lambda, so the row need not
        // outlive the binding.
        w.design().control<forms::CommandButton>(row.button).Click = [&w, h = row.handler] {
            (w.*h)();
        };
    }
    // These four buttons are bound by name below, not taken from the table.
    w.cmdCont.Click = [&w] { w.cmdCont_Click(); };
    w.cmdCont33.Click = [&w] { w.cmdCont33_Click(); };
    w.cmdPointalism.Click = [&w] { w.cmdPointalism_Click(); };
    w.cmdPointalismVert.Click = [&w] { w.cmdPointalismVert_Click(); };

    // Retain, undo, slider reset and the grid's hover highlight.
    w.cmdSetMain.Click = [&w] { w.cmdSetMain_Click(); };
    w.cmdSetMain2.Click = [&w] { w.cmdSetMain2_Click(); };
    w.cmdRGBUndo.Click = [&w] { w.cmdRGBUndo_Click(); };
    w.cmdResetRGBSlider.Click = [&w] { w.cmdResetRGBSlider_Click(); };
    // Only these four controls get MouseMove handlers in this binding; each goes through mouse()
    // so the handler receives the same four arguments.
    w.ckApplyRGB.MouseMove = mouse(w, &FrmVodE::ckApplyRGB_MouseMove);
    w.cmdRGBUndo.MouseMove = mouse(w, &FrmVodE::cmdRGBUndo_MouseMove);
    w.cmdSetMain.MouseMove = mouse(w, &FrmVodE::cmdSetMain_MouseMove);
    w.ckUseFormCanvas.MouseMove = mouse(w, &FrmVodE::ckUseFormCanvas_MouseMove);

    // Whole-image operations, the colour-shift sliders and Revert.
    w.cmdCopy.Click = [&w] { w.cmdCopy_Click(); };
    w.cmdFlipHoriz.Click = [&w] { w.cmdFlipHoriz_Click(); };
    w.cmdFlipVert.Click = [&w] { w.cmdFlipVert_Click(); };
    w.cmdNegativeX.Click = [&w] { w.cmdNegativeX_Click(); };
    w.cmdGreyScale.Click = [&w] { w.cmdGreyScale_Click(); };
    w.cmdRGB2RBG.Click = [&w] { w.cmdRGB2RBG_Click(); };
    w.cmdRGB2BGR.Click = [&w] { w.cmdRGB2BGR_Click(); };
    w.cmdRGB2BRG.Click = [&w] { w.cmdRGB2BRG_Click(); };
    w.cmdRGB2GRB.Click = [&w] { w.cmdRGB2GRB_Click(); };
    w.cmdRGB2GBR.Click = [&w] { w.cmdRGB2GBR_Click(); };
    // HSColorShift is bound through on(), so its Change handler receives the Index of the bar that
    // changed.
    w.HSColorShift.on(&forms::HScrollBar::Change,
                      [&w](std::int16_t Index) { w.HSColorShift_Change(Index); });
}

} // namespace app
