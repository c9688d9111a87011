#pragma once

// The user-manual form: two buttons that open the program's manual, on the web or as
// the PDF file in the Support folder, with the desktop's default program. One form for
// the run, created on first use; closing it brings the main window back.

#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/form.h"

#include <QString>
#include <cstdint>

namespace app {

class zFormUM : public forms::Form {
public:
    // The one user-manual form of the run, created (not loaded) on first use.
    static zFormUM& instance();
    static bool hasInstance();
    // Ends the form; the program does so before its widgets go, tests between tests.
    static void discardInstance();

    zFormUM();
    ~zFormUM() override;

    // The PDF manual below the program folder.
    static QString localManualPath();

    // The online manual's address, set when the program is built; empty while the
    // program has no web page.
    QString manualAddress;

    void Form_Load();
    void Form_QueryUnload(std::int16_t& Cancel, std::int16_t UnloadMode);
    void Command1_Click(std::int16_t Index);

    // Command1(0) "Web", Command1(1) "Local".
    forms::ControlArray<forms::CommandButton> Command1{QStringLiteral("Command1")};
};

} // namespace app
