#pragma once

// Fast Save's wiring: Command3's Click and MouseMove to FrmVodE::Command3_Click and
// FrmVodE::Command3_MouseMove. Called once, when the window is built.

namespace app {

class FrmVodE;

void bindFastSave(FrmVodE& window);

} // namespace app
