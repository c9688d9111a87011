#pragma once

#include "app/design/design_table.h"

namespace app::design {

// The containers of the permanent layout and of the panels, each list parents first.
std::span<const ContainerTable> permanentTables();
std::span<const ContainerTable> panelTables();

} // namespace app::design
