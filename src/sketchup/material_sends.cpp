// The tool strip's material sends: a new material with the selected image as its
// texture (Command6), a new texture for an existing material (Command7), and the
// switch between the two modes (cmdReMat).

#include "app/frmvode.h"
#include "forms/app.h"
#include "material/material_name.h"
#include "sketchup/console_sends.h"
#include "sketchup/console_service.h"
#include "sketchup/send_support.h"

#include <optional>
#include <string>

namespace app {

namespace {

const QString enterImageName = QStringLiteral("Enter Image Name");
const QString enterMaterialName = QStringLiteral("\"EnterMaterialName\"");
const QString designNameTip = QStringLiteral(
    "Fast Save: Select/Enter file and material name for save; select Increment Checkbox to "
    "increment");
const QString reTextureNameTip = QStringLiteral(
    "Enter \" Material Name \" to attach new texture to as currently selected image");
constexpr forms::Color newMaterialBack = 0x000000;
constexpr forms::Color reTextureBack = 0x800080;

// What a send reads from the window, taken when the checks have passed. The size
// request points into sizeText, so the inputs are filled in place, never copied.
struct SendInputs {
    std::string name;
    std::string path;
    std::string sizeText;
    std::optional<sketchup::SizeRequest> size;
};

void readInputs(FrmVodE& w, SendInputs& in) {
    in.name = w.textProfileName.Text().toStdString();
    in.path = w.PubPath.toText().toStdString();
    in.size = sends::readSizeRequest(w, in.sizeText);
}

} // namespace

void FrmVodE::Command6_Click() {
    // During a batch's pause the batch's next blocks would mix with this send's.
    if (m_batchRunning) {
        return;
    }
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
    sends::runSend([&] {
        SendInputs in;
        readInputs(*this, in);
        sketchup::sendNewMaterial(sketchup::consoleTyper(), in.name, in.path, in.size);
    });
}

void FrmVodE::Command7_Click() {
    if (m_batchRunning) {
        return;
    }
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
    sends::runSend([&] {
        SendInputs in;
        readInputs(*this, in);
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
