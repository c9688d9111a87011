// Empty bodies of the main window's handlers whose behaviour comes with later work,
// so that every caller links meanwhile. Each body moves to its folder when it is written;
// the wiring of each folder (bind...()) moves with it.
#include "app/frmvode.h"

namespace app {

// ----- src/app/canvas: Canvas, panels and window modes -----

// Panels, frames and window modes
void FrmVodE::cmdColorDialog_Click(std::int16_t /*Index*/) {}
void FrmVodE::cmdColorDialog_MouseDown(std::int16_t /*Index*/, std::int16_t /*Button*/,
                                       std::int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
void FrmVodE::ckLock_Click() {}
void FrmVodE::ckUseFormCanvas_Click() {}
void FrmVodE::cmdHideFrame_Click(std::int16_t /*Index*/) {}
void FrmVodE::cmdShowFrames_Click() {}
void FrmVodE::cmdShowFrames_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                                      float /*Y*/) {}
void FrmVodE::FrShowFrames_MouseDown(std::int16_t /*Index*/, std::int16_t /*Button*/,
                                     std::int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
void FrmVodE::FrShowFrames_MouseMove(std::int16_t /*Index*/, std::int16_t /*Button*/,
                                     std::int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
void FrmVodE::FrShowFrames_MouseUp(std::int16_t /*Index*/, std::int16_t /*Button*/,
                                   std::int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
void FrmVodE::FrShowFrames_DragDrop(std::int16_t /*Index*/, forms::Control& /*Source*/, float /*X*/,
                                    float /*Y*/) {}
void FrmVodE::Form_DragOver(forms::Control& /*Source*/, float /*X*/, float /*Y*/,
                            std::int16_t /*State*/) {}
void FrmVodE::Form_DragDrop(forms::Control& /*Source*/, float /*X*/, float /*Y*/) {}
void FrmVodE::cmdFullScreen_Click() {}
void FrmVodE::cmdFullScreen_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                                      float /*Y*/) {}
void FrmVodE::Command18_Click(std::int16_t /*Index*/) {}
void FrmVodE::SetTopMost(forms::Form& /*TheForm*/, forms::Flag /*TopMost*/) {}
void FrmVodE::cmdColorPick_Click() {}
void FrmVodE::Label2_Click(std::int16_t /*Index*/) {}
void FrmVodE::Frame1_MouseMove(std::int16_t /*Index*/, std::int16_t /*Button*/,
                               std::int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
void FrmVodE::Frame3_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                               float /*Y*/) {}
void FrmVodE::Frame4_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                               float /*Y*/) {}
void FrmVodE::Frame5_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                               float /*Y*/) {}
void FrmVodE::FrameRGBFX_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                                   float /*Y*/) {}
void FrmVodE::Label2_MouseMove(std::int16_t /*Index*/, std::int16_t /*Button*/,
                               std::int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
void FrmVodE::Dir5_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                             float /*Y*/) {}
void FrmVodE::File5_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                              float /*Y*/) {}
// Open a picture onto the canvas
void FrmVodE::Command23_Click() {}
void FrmVodE::LoadImageByExtension(const QString& /*Filename*/) {}
// User manual
void FrmVodE::cmdGetTovik_Click(std::int16_t /*Index*/) {}

// ----- src/library: Material library, naming and saving -----

// ----- src/sketchup: SketchUp bridge and colour palette -----

void FrmVodE::PauseTime() {}
void FrmVodE::PauseTime2() {}
void FrmVodE::Command10_Click() {}
void FrmVodE::Command13_Click() {}
void FrmVodE::Command14_Click() {}
void FrmVodE::Command15_Click() {}
void FrmVodE::List2_Click() {}
void FrmVodE::List2_DblClick() {}
void FrmVodE::cmdColor_Click(std::int16_t /*Index*/) {}
void FrmVodE::Command4_Click() {}
void FrmVodE::Picture2_MouseDown(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                                 float /*Y*/) {}
void FrmVodE::Picture2_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                                 float /*Y*/) {}
void FrmVodE::Picture2_Click() {}
void FrmVodE::Picture2_DblClick() {}
void FrmVodE::picSmall_MouseDown(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                                 float /*Y*/) {}
void FrmVodE::picSmall_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                                 float /*Y*/) {}

// ----- src/fxpanel: Image FX and gradient panel -----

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
// Image gradient blend
void FrmVodE::cmdGradV_Click(std::int16_t /*Index*/) {}
void FrmVodE::RenderGradientBlend() {}
void FrmVodE::StretchPictureToBox(forms::PictureBox& /*Box*/, const forms::Picture& /*Pic*/) {}
std::int32_t FrmVodE::BlendValue(double /*Alpha*/) {
    return 0;
}
void FrmVodE::AlphaGradient(std::int32_t /*DestDC*/, double /*DestWidth*/, double /*DestHeight*/,
                            std::int32_t /*SrcDC*/, double /*SrcWidth*/, double /*SrcHeight*/,
                            double /*StartPos*/, double /*EndPos*/, double /*Direction*/) {}
void FrmVodE::chkStretch_Click() {}
void FrmVodE::cmbDirection_Change() {}
void FrmVodE::cmbDirection_Click() {}
void FrmVodE::hStart_Change() {}
void FrmVodE::hStart_Scroll() {}
void FrmVodE::hEnd_Change() {}
void FrmVodE::hEnd_Scroll() {}
void FrmVodE::cmdSwapPic_Click(std::int16_t /*Index*/) {}
void FrmVodE::cmdGradReset_Click() {}
void FrmVodE::ckGradPic_Click(std::int16_t /*Index*/) {}
// Form gradient
void FrmVodE::RS_Change() {}
void FrmVodE::GS_Change() {}
void FrmVodE::BS_Change() {}
void FrmVodE::RF_Change() {}
void FrmVodE::GF_Change() {}
void FrmVodE::BF_Change() {}
void FrmVodE::ckFormDirection_Click() {}
void FrmVodE::UpdateFormGradient() {}
void FrmVodE::FormGradient(forms::Form& /*TheForm*/, std::int16_t& /*RedStart*/,
                           std::int16_t& /*GreenStart*/, std::int16_t& /*BlueStart*/,
                           std::int16_t& /*RedEnd*/, std::int16_t& /*GreenEnd*/,
                           std::int16_t& /*BlueEnd*/) {}

// ----- wiring of the folders above -----
void FrmVodE::bindFxPanel() {}

} // namespace app
