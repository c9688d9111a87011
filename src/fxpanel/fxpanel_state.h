#pragma once

// What the Image FX and gradient panel keeps between its handlers. The main window holds
// one PanelState (FrmVodE::m_fx); only the panel's handlers in this folder use it.

#include "forms/picture.h"

#include <cstdint>

namespace fxpanel {

struct PanelState {
    // Form gradient: the start and finish colours last computed from the six sliders.
    std::int16_t gradRedStart = 0;
    std::int16_t gradGreenStart = 0;
    std::int16_t gradBlueStart = 0;
    std::int16_t gradRedEnd = 0;
    std::int16_t gradGreenEnd = 0;
    std::int16_t gradBlueEnd = 0;

    // Image gradient: the pictures of pic1grad and pic2grad as the redraw hook found them,
    // before stretching; every render draws them again.
    forms::Picture gradPic1;
    forms::Picture gradPic2;
};

} // namespace fxpanel
