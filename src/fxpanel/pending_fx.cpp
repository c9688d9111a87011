// Empty bodies of the main window's handlers of the FX buttons, contrast and whole-image work,
// whose behaviour comes with later work, so that every caller links meanwhile. Each body
// goes when its handler is written; the file goes with the last one.
#include "app/frmvode.h"

namespace app {

// FX buttons, undo and retain
void FrmVodE::cmdNoRed_Click() {}
void FrmVodE::cmdNoBlue_Click() {}
void FrmVodE::cmdNoGreen_Click() {}
void FrmVodE::cmdIncreaseRed_Click() {}
void FrmVodE::cmdIncreaseGreen_Click() {}
void FrmVodE::cmdIncreaseBlue_Click() {}
void FrmVodE::cmdNeonNegation_Click() {}
void FrmVodE::cmdIncoherence_Click() {}
void FrmVodE::cmdIncreaseRGB_Click() {}
void FrmVodE::cmdDecreaseRed_Click() {}
void FrmVodE::cmdDecreaseGreen_Click() {}
void FrmVodE::cmdDecreaseBlue_Click() {}
void FrmVodE::cmdDecreaseRGB_Click() {}
void FrmVodE::cmdEmboss_Click() {}
void FrmVodE::cmdFlatten_Click() {}
void FrmVodE::cmdFlatten2_Click() {}
void FrmVodE::cmdLighten_Click() {}
void FrmVodE::cmdDarken_Click() {}
void FrmVodE::cmdSilk_Click() {}
void FrmVodE::cmdVividSilk_Click() {}
void FrmVodE::cmdNegative_Click() {}
void FrmVodE::cmdVividNeg_Click() {}
void FrmVodE::cmdGlowInTheDark_Click() {}
void FrmVodE::cmdSunShinnyDay_Click() {}
void FrmVodE::cmdPixilated_Click() {}
void FrmVodE::cmdBlur1_Click() {}
void FrmVodE::cmdBlur2_Click() {}
void FrmVodE::cmdPointalism_Click() {}
void FrmVodE::cmdPointalismVert_Click() {}
void FrmVodE::BlurMoreVert() {}
void FrmVodE::cmdSetMain_Click() {}
void FrmVodE::cmdSetMain2_Click() {}
void FrmVodE::cmdRGBUndo_Click() {}
void FrmVodE::cmdResetRGBSlider_Click() {}
void FrmVodE::ckApplyRGB_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                                   float /*Y*/) {}
void FrmVodE::cmdRGBUndo_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                                   float /*Y*/) {}
void FrmVodE::cmdSetMain_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                                   float /*Y*/) {}
void FrmVodE::ckUseFormCanvas_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/,
                                        float /*X*/, float /*Y*/) {}
// Contrast and colour helpers
void FrmVodE::cmdCont_Click() {}
void FrmVodE::cmdCont33_Click() {}
std::int16_t FrmVodE::GetRed(std::int32_t /*Color*/) {
    return 0;
}
std::int16_t FrmVodE::GetGreen(std::int32_t /*Color*/) {
    return 0;
}
std::int16_t FrmVodE::GetBlue(std::int32_t /*Color*/) {
    return 0;
}
void FrmVodE::ByteMe(std::int16_t& /*TempVar*/) {}
// Whole-image operations
void FrmVodE::CaptureCanvasPixels() {}
void FrmVodE::CommitCanvasPixels() {}
void FrmVodE::cmdCopy_Click() {}
void FrmVodE::cmdFlipHoriz_Click() {}
void FrmVodE::cmdFlipVert_Click() {}
void FrmVodE::cmdNegativeX_Click() {}
void FrmVodE::cmdGreyScale_Click() {}
void FrmVodE::cmdRGB2RBG_Click() {}
void FrmVodE::cmdRGB2BGR_Click() {}
void FrmVodE::cmdRGB2BRG_Click() {}
void FrmVodE::cmdRGB2GRB_Click() {}
void FrmVodE::cmdRGB2GBR_Click() {}
void FrmVodE::HSColorShift_Change(std::int16_t /*Index*/) {}

} // namespace app
