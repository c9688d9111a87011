#pragma once

// The start-up splash: a picture with the title, version and date for eleven ticks of
// 100 ms, then the main window. A click pauses or resumes the count.

#include "forms/controls.h"
#include "forms/form.h"

#include <cstdint>

namespace app {

class frmFanfaroPRAX : public forms::Form {
public:
    frmFanfaroPRAX();
    ~frmFanfaroPRAX() override;

    // Ticks since the splash was loaded.
    std::int16_t xt = 0;

    void Form_Load();
    void Timer1_Timer();
    void Form_Click();
    void Label1_Click();

    forms::TimerControl Timer1;
    forms::Label lblTitle;
    forms::Label Label3;
    forms::Label Label2;
    forms::Label Label1;
    forms::Label lblVersion;
    forms::Label lblDisclaimer;
};

} // namespace app
