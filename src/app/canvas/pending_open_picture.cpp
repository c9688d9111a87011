// Empty bodies of the main window's handlers of Open Picture,
// whose behaviour comes with later work, so that every caller links meanwhile. Each body
// goes when its handler is written; the file goes with the last one.
#include "app/frmvode.h"

namespace app {

void FrmVodE::Command23_Click() {}
void FrmVodE::LoadImageByExtension(const QString& /*Filename*/) {}

} // namespace app
