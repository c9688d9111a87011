// Empty bodies of the main window's handlers of the batch sends and the palette,
// whose behaviour comes with later work, so that every caller links meanwhile. Each body
// goes when its handler is written; the file goes with the last one.
#include "app/frmvode.h"

namespace app {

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

} // namespace app
