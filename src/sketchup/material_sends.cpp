// The tool strip's material sends: a new material with the selected image as its
// texture (Command6), a new texture for an existing material (Command7), and the
// switch between the two modes (cmdReMat).

#include "app/frmvode.h"
#include "forms/app.h"
#include "material/material_name.h"
#include "sketchup/console_sends.h"
#include "sketchup/console_service.h"

#include <optional>
#include <string>

namespace app {

namespace {

const QString consoleNotVisible = QStringLiteral("Make sure the Ruby Console is visible");
const QString enterImageName = QStringLiteral("Enter Image Name");
const QString enterMaterialName = QStringLiteral("\"EnterMaterialName\"");
const QString designNameTip = QStringLiteral(
    "Fast Save: Select/Enter file and material name for save; select Increment Checkbox to "
    "increment");
const QString reTextureNameTip = QStringLiteral(
    "Enter \" Material Name \" to attach new texture to as currently selected image");
constexpr forms::Color newMaterialBack = 0x000000;
constexpr forms::Color reTextureBack = 0x800080;

// What a send reads from the window, taken when the checks have passed.
struct SendInputs {
    std::string name;
    std::string path;
    std::string sizeText;
    std::optional<sketchup::SizeRequest> size;
};

SendInputs readInputs(FrmVodE& w) {
    SendInputs in;
    in.name = w.textProfileName.Text().toStdString();
    in.path = w.PubPath.toText().toStdString();
    in.sizeText = w.TextMatSize.Text().toStdString();
    if (w.ckSize.Value() == 1) {
        in.size = sketchup::SizeRequest{in.sizeText, w.optUnits(0).Value(), w.optUnits(1).Value(),
                                        w.optUnits(2).Value()};
    }
    return in;
}

// A send's own error handler: the console missing (error 5) is told to the user; any
// other failure ends the send where it happened, silently.
template <class Send> void runSend(Send&& send) {
    try {
        send();
    } catch (const platform::SendError& e) {
        if (e.number == platform::sendErr::consoleNotActivated) {
            forms::MsgBox(consoleNotVisible);
        }
    } catch (const forms::Error& e) {
        if (e.number == forms::err::invalidCall) {
            forms::MsgBox(consoleNotVisible);
        }
    }
}

} // namespace

void FrmVodE::Command6_Click() {
    const bool noName = textProfileName.Text().isEmpty();
    const bool noFiles = File5.ListCount() == 0;
    if (noName && noFiles) {
        forms::MsgBox(QStringLiteral(
            "Select image directory, and name material before sending materials to SketchUp"));
        textProfileName.setText(enterImageName);
        return;
    }
    if (noName) {
        forms::MsgBox(QStringLiteral("Enter image name before sending material to SketchUp"));
        textProfileName.setText(enterImageName);
        return;
    }
    if (noFiles) {
        forms::MsgBox(
            QStringLiteral("Select directory with images before sending materials to SketchUp"));
        return;
    }
    runSend([&] {
        SendInputs in = readInputs(*this);
        sketchup::sendNewMaterial(sketchup::consoleTyper(), in.name, in.path, in.size);
    });
}

void FrmVodE::Command7_Click() {
    const bool noName = textProfileName.Text().isEmpty();
    const bool noFiles = File5.ListCount() == 0;
    if (noName && noFiles) {
        forms::MsgBox(QStringLiteral(
            "Select directory and image before applying texture and enter exact material name "
            "(in quotes) before changing its texture in SketchUp"));
        textProfileName.setText(enterMaterialName);
        return;
    }
    if (noName) {
        forms::MsgBox(
            QStringLiteral("Enter material name before changing its texture in SketchUp"));
        textProfileName.setText(enterMaterialName);
        return;
    }
    if (noFiles) {
        forms::MsgBox(
            QStringLiteral("Select directory with images before applying texture to SketchUp"));
        return;
    }
    runSend([&] {
        SendInputs in = readInputs(*this);
        sketchup::sendNewTexture(sketchup::consoleTyper(), in.name, in.path, in.size);
    });
}

void FrmVodE::cmdReMat_Click() {
    if (!Command7.Visible()) {
        textProfileName.setBackColor(reTextureBack);
        textProfileName.setText(QStringLiteral("\"\""));
        textProfileName.setToolTipText(reTextureNameTip);
        Command7.setVisible(true);
        Command6.setVisible(false);
    } else {
        textProfileName.setBackColor(newMaterialBack);
        // With no file selected the name box is left empty.
        textProfileName.setText(material::nameBeforeFirstDot(File5.FileName()));
        textProfileName.setToolTipText(designNameTip);
        Command7.setVisible(false);
        Command6.setVisible(true);
    }
}

} // namespace app
