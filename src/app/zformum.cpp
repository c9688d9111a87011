/*
 * Holds the one user-manual form of the run in a function-local static pointer. instance creates
 * the form on first call, hasInstance checks for it without creating it, and discardInstance
 * destroys it; runProgram calls discardInstance before it returns. The constructor builds the two
 * buttons from a table and binds the form's events. A click opens the web address or the local PDF
 * with the desktop's default program, and a message box reports an empty address, a missing file
 * or a failed open.
 */
#include "app/zformum.h"

#include "app/frmvode.h"
#include "forms/app.h"
#include "library/core/library_paths.h"

#include <QFileInfo>
#include <memory>

namespace app {

namespace {

std::unique_ptr<zFormUM>& slot() {
    static std::unique_ptr<zFormUM> form;
    return form;
}

struct ButtonDesign {
    std::int16_t index;
    const char* caption;
    int top;
    const char* toolTip;
};

// Each row gives a button's control-array index, caption, top in twips and tool tip; the left,
// width and height are shared and set in the loop below.
constexpr ButtonDesign buttons[] = {
    {0, "Web", 390, "View the user manual online"},
    {1, "Local", 1155, "View the user manual in the default PDF viewer"},
};

void say(const QString& prompt) {
    forms::skipStep([&] { forms::MsgBox(prompt); });
}

// Opens a file or address with the desktop's default program, or says which one could
// not be opened.
void openWithDesktop(const QString& target) {
    if (!forms::ShellOpen(target)) {
        say(QStringLiteral("No program could open the user manual: %1").arg(target));
    }
}

} // namespace

zFormUM& zFormUM::instance() {
    auto& form = slot();
    if (!form) {
        form = std::make_unique<zFormUM>();
    }
    return *form;
}

bool zFormUM::hasInstance() {
    return slot() != nullptr;
}

void zFormUM::discardInstance() {
    slot().reset();
}

// An empty RAREVO_MANUAL_URL leaves manualAddress empty, and Command1_Click then reports that no
// online manual is set.
zFormUM::zFormUM()
    : forms::Form(QStringLiteral("zFormUM")), manualAddress(QString::fromUtf8(RAREVO_MANUAL_URL)) {
    {
        forms::ConstructionGuard quiet;
        setCaption(QStringLiteral("View User Manual"));
        setClientSizeTwips(3570, 2115);
        for (const ButtonDesign& b : buttons) {
            forms::CommandButton& button = Command1.add(b.index, *this);
            button.setGeometryTwips(1125, b.top, 1215, 495);
            button.setCaption(QString::fromLatin1(b.caption));
            button.setToolTipText(QString::fromLatin1(b.toolTip));
        }
    }
    Load = [this] { Form_Load(); };
    QueryUnload = [this](std::int16_t& cancel, std::int16_t mode) {
        Form_QueryUnload(cancel, mode);
    };
    Command1.on(&forms::CommandButton::Click, [this](std::int16_t i) { Command1_Click(i); });
}

zFormUM::~zFormUM() = default;

// The path is built from App().Path on every call.
QString zFormUM::localManualPath() {
    return library::joinPath(forms::App().Path, u"Support/Vendrix1UserManual1.pdf");
}

void zFormUM::Form_Load() {}

// Cancel is never set here, so the form still closes; the main window is restored first.
void zFormUM::Form_QueryUnload(std::int16_t& /*Cancel*/, std::int16_t /*UnloadMode*/) {
    // The main window comes back in its normal state; this form closes.
    FrmVodE& main = FrmVodE::instance();
    forms::skipStep([&] { main.setWindowState(0); });
    forms::skipStep([&] { main.Show(); });
}

void zFormUM::Command1_Click(std::int16_t Index) {
    if (Index == 0) {
        if (manualAddress.isEmpty()) {
            say(QStringLiteral("No online user manual is set for this program."));
            return;
        }
        openWithDesktop(manualAddress);
    } else if (Index == 1) {
        const QString path = localManualPath();
        // isFile is false both for a missing path and for a folder, so either case gets the "not
        // found" message.
        if (!QFileInfo(path).isFile()) {
            say(QStringLiteral("The user manual was not found: %1").arg(path));
            return;
        }
        openWithDesktop(path);
    }
}

} // namespace app
