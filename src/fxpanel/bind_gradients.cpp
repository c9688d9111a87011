// Wires the handlers of the image gradient and the form gradient to their controls.

#include "fxpanel/bind_gradients.h"

#include "app/frmvode.h"

namespace app {

// Every handler captures the window by reference, so the window must outlive the controls that
// hold these handlers.
void bindGradients(FrmVodE& w) {
    // Image gradient
    w.cmdGradV.on(&forms::CommandButton::Click,
                  [&w](std::int16_t Index) { w.cmdGradV_Click(Index); });
    // cmdGradV above is bound through on(), so its handler receives an Index. The single controls
    // from here on get handlers with no arguments.
    w.chkStretch.Click = [&w] { w.chkStretch_Click(); };
    w.cmbDirection.Click = [&w] { w.cmbDirection_Click(); };
    // cmbDirection has both Click and Change bound, each to its own handler.
    w.cmbDirection.Change = [&w] { w.cmbDirection_Change(); };
    w.hStart.Change = [&w] { w.hStart_Change(); };
    // Each of hStart and hEnd gets both a Change and a Scroll handler.
    w.hStart.Scroll = [&w] { w.hStart_Scroll(); };
    w.hEnd.Change = [&w] { w.hEnd_Change(); };
    w.hEnd.Scroll = [&w] { w.hEnd_Scroll(); };
    // Like cmdGradV, cmdSwapPic passes its Index straight to the handler.
    w.cmdSwapPic.on(&forms::CommandButton::Click,
                    [&w](std::int16_t Index) { w.cmdSwapPic_Click(Index); });
    w.cmdGradReset.Click = [&w] { w.cmdGradReset_Click(); };
    // ckGradPic is a CheckBox bound the same way, with its Index.
    w.ckGradPic.on(&forms::CheckBox::Click, [&w](std::int16_t Index) { w.ckGradPic_Click(Index); });

    // Form gradient
    w.RS.Change = [&w] { w.RS_Change(); };
    // RS through BF get only Change; no Scroll handler is set for them, unlike hStart and hEnd.
    w.GS.Change = [&w] { w.GS_Change(); };
    w.BS.Change = [&w] { w.BS_Change(); };
    w.RF.Change = [&w] { w.RF_Change(); };
    w.GF.Change = [&w] { w.GF_Change(); };
    w.BF.Change = [&w] { w.BF_Change(); };
    w.ckFormDirection.Click = [&w] { w.ckFormDirection_Click(); };
}

} // namespace app
