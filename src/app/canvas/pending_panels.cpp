// Empty bodies of the main window's handlers of panels, frames, window modes and the manual,
// whose behaviour comes with later work, so that every caller links meanwhile. Each body
// goes when its handler is written; the file goes with the last one.
#include "app/frmvode.h"

namespace app {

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
// User manual
void FrmVodE::cmdGetTovik_Click(std::int16_t /*Index*/) {}

} // namespace app
