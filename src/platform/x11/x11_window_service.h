#pragma once

// Always-on-top on an X11 display: the window manager's "above" state of the form's own
// window (_NET_WM_STATE_ABOVE), set and cleared on the same native window, so its id
// stays valid and it is never unmapped. Qt's own way (changing the widget's window flags)
// makes a new native window each time. The frame the window manager draws around a form's
// window, asked of it before the window is shown (Qt learns it only once it is).

#include "forms/services.h"

struct _XDisplay;

namespace platform {

class X11WindowService final : public forms::WindowService {
public:
    // Works on `display`, the connection Qt's windows were made on, so that its requests
    // and Qt's reach the server in the order they were made. Not owned.
    explicit X11WindowService(_XDisplay* display);

    void setTopMost(forms::Form& form, bool topMost) override;
    // Asks the window manager, before the form's window is made or mapped; its widths in
    // the X server's pixels become logical pixels, rounded up.
    QMargins frameMargins(forms::Form& form) override;

private:
    _XDisplay* m_display;
};

} // namespace platform
