// The colour and panel buttons of the bottom bar (crop hairline colour, canvas colour,
// the Image FX and Gradient FX panels, the gradient colour), their right-click defaults,
// Lock and Form as Canvas.

#include "app/frmvode.h"

namespace app {

namespace {

using forms::skipStep;

// Design colours that a right click on a colour button restores.
constexpr forms::Color hairlineDesign = 0x00FFFF; // Shape1 and cmdColorDialog(0)
constexpr forms::Color clickBoxDesign = 0xFFFFFF; // Shape2
constexpr forms::Color windowDesign = 0x404040;   // the window and cmdColorDialog(1)
constexpr forms::Color canvasFramesDesign = 0xC0C0C0;

constexpr std::int16_t rightButton = 2;
// The Image FX and Gradient FX panels share one spot in the bottom bar, 1020 twips high.
constexpr double fxPanelHeight = 1020;

// Shows the colour dialog with Cancel raising 32755. Whether a colour applies: not after
// a cancel; after any other failure of the dialog, its current colour does.
bool colourChosen(forms::CommonDialog& dialog) {
    try {
        dialog.ShowColor();
    } catch (const forms::Error& e) {
        return e.number != forms::err::cancelSelected;
    }
    return true;
}

} // namespace

void FrmVodE::cmdColorDialog_Click(std::int16_t Index) {
    CDialog1.setCancelError(true);
    switch (Index) {
    case 0: {
        if (!colourChosen(CDialog1)) {
            return;
        }
        const forms::Color c = CDialog1.ColorValue();
        Shape1.setBorderColor(c);
        Shape2.setBorderColor(c);
        cmdColorDialog(0).setBackColor(c);
        break;
    }
    case 1: {
        if (!colourChosen(CDialog1)) {
            return;
        }
        const forms::Color c = CDialog1.ColorValue();
        setBackColor(c);
        cmdColorDialog(1).setBackColor(c);
        // The colour number halved as one number, not per channel; black gives grey.
        const auto half = static_cast<forms::Color>(forms::CLng(c / 2.0));
        const forms::Color frames = c == 0 ? canvasFramesDesign : half;
        FrameMatCanvas.setBackColor(frames);
        FrameMatCanvas2.setBackColor(frames);
        PicScroll.setBackColor(frames);
        // The frames repaint with their new colour; the canvases are refreshed.
        PicScroll.Refresh();
        Refresh();
        if (ckUseFormCanvas.Value() == 1) {
            skipStep([&] { PicImage.setPicture(Image()); });
            skipStep([&] { Picture3.setPicture(Image()); });
        }
        break;
    }
    case 2:
        // Each switch of the Image FX panel reverts the canvas to its start state.
        skipStep([&] { cmdCopy_Click(); });
        FrameRGBFX.setHeight(fxPanelHeight);
        FrameGradFX.setVisible(false);
        if (!FrameRGBFX.Visible()) {
            skipStep([&] { cmdCopy_Click(); });
            FrameRGBFX.setVisible(true);
        } else {
            FrameRGBFX.setVisible(false);
            skipStep([&] { cmdCopy_Click(); });
        }
        break;
    case 3:
        // Leaving the Image FX panel, its result becomes the first gradient picture.
        if (FrameRGBFX.Visible()) {
            skipStep([&] { pic1grad.setPicture(PicImage.Image()); });
        }
        FrameGradFX.setHeight(fxPanelHeight);
        if (!FrameGradFX.Visible()) {
            FrameGradFX.setVisible(true);
            FrameRGBFX.setVisible(false);
            // Redraw the blend once, in the direction last rendered (vertical when none).
            skipStep([&] { cmdGradV_Click(gradHpub ? 0 : 1); });
        } else {
            FrameGradFX.setVisible(false);
        }
        break;
    case 4: {
        // A cancel keeps the gradient picture and its backup as they were.
        if (!colourChosen(CDialog1)) {
            return;
        }
        const forms::Color c = CDialog1.ColorValue();
        Picture5.setPicture(forms::Picture());
        Picture5.setBackColor(c);
        Picture5.Refresh();
        cmdColorDialog(4).setPicture(forms::Picture());
        cmdColorDialog(4).setBackColor(c);
        skipStep([&] { pic2grad.setPicture(Picture5.Image()); });
        skipStep([&] { cmdGradV_Click(1); });
        break;
    }
    default:
        break;
    }
}

void FrmVodE::cmdColorDialog_MouseDown(std::int16_t /*Index*/, std::int16_t Button,
                                       std::int16_t /*Shift*/, float /*X*/, float /*Y*/) {
    if (Button != rightButton) {
        return;
    }
    // PicScroll, the gradient colour and the canvas pictures keep theirs.
    Shape1.setBorderColor(hairlineDesign);
    Shape2.setBorderColor(clickBoxDesign);
    setBackColor(windowDesign);
    FrameMatCanvas.setBackColor(canvasFramesDesign);
    FrameMatCanvas2.setBackColor(canvasFramesDesign);
    cmdColorDialog(0).setBackColor(hairlineDesign);
    cmdColorDialog(1).setBackColor(windowDesign);
}

void FrmVodE::ckLock_Click() {
    // Locked, the material image box keeps its size and the crop paints into it.
    if (ckLock.Value() == 1) {
        picSmall.setAutoSize(false);
    } else if (ckLock.Value() == 0) {
        picSmall.setAutoSize(true);
    }
}

void FrmVodE::ckUseFormCanvas_Click() {
    // The window as drawn now (its colour with the canvas picture on it) becomes the
    // canvas and the undo copy, whatever the box's value.
    skipStep([&] { PicImage.setPicture(Image()); });
    skipStep([&] { Picture3.setPicture(Image()); });
}

} // namespace app
