/*
 * Built-in design data of the main window: the container tables joined into one list, the window's
 * own settings, and a list of extra pictures. Each lives in a function-local static built on the
 * first call, so the spans and references returned stay valid for the program's run.
 */
#include "app/design/design_table.h"
#include "app/design/tables.h"

#include <vector>

namespace app::design {

std::span<const ContainerTable> mainWindowTables() {
    static const std::vector<ContainerTable> all = [] {
        std::vector<ContainerTable> tables;
        for (const auto& t : permanentTables()) {
            tables.push_back(t);
        }
        for (const auto& t : panelTables()) {
            tables.push_back(t);
        }
        return tables;
    }();
    return all;
}

const WindowDesign& mainWindowDesign() {
    // Fixed single border; the client area is 647 x 529 pixels, centred on the screen.
    static const WindowDesign design{
        "Rarevo Rizovev Ivorovi", 0x404040, 0x000000, 9705, 7935, 32, 256};
    return design;
}

std::span<const ExtraPicture> extraPictures() {
    static const ExtraPicture pictures[] = {
        {"FrmVodE_icon", "ICO 32x32"},
        {"frmFanfaroPRAX", "JPEG 438x401"},
    };
    return pictures;
}

} // namespace app::design
