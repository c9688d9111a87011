// Empty bodies of the main window's handlers of the image and form gradients,
// whose behaviour comes with later work, so that every caller links meanwhile. Each body
// goes when its handler is written; the file goes with the last one.
#include "app/frmvode.h"

namespace app {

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

} // namespace app
