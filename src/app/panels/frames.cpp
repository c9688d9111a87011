// Hiding and showing the frames around the canvas, the pixel-sampler panel, and the
// caption labels that send the material image to the canvas.

#include "app/frmvode.h"

#include <initializer_list>

namespace app {

namespace {

using Controls = std::initializer_list<forms::Control*>;

void setShown(Controls controls, bool visible) {
    for (forms::Control* c : controls) {
        c->setVisible(visible);
    }
}

// The pixel sampler's size, twips inside the file browser.
constexpr double samplerWidth = 3945;
constexpr double samplerHeight = 3650;

} // namespace

void FrmVodE::cmdHideFrame_Click(std::int16_t Index) {
    if (Index == 0) {
        // The right-hand frames, toggled as Frame4 shows. The SuperBatch frame Frame8
        // keeps its own state: hidden with the others, never shown with them.
        if (!Frame4.Visible()) {
            setShown({&Frame3, &Frame4, &Frame6, &Frame7, &picSmall}, true);
        } else {
            setShown({&Frame3, &Frame4, &Frame6, &Frame7}, false);
            if (Frame8.Visible()) {
                Frame8.setVisible(false);
            }
            picSmall.setVisible(false);
        }
    } else if (Index == 1) {
        // Hide all: the floating panel holds the way back.
        FrShowFrames(0).setVisible(true);
        cmdShowFrames.setVisible(true);
        setShown({&Frame3, &Frame4, &Frame6, &Frame7, &picSmall, &Frame5}, false);
    }
}

void FrmVodE::cmdShowFrames_Click() {
    setShown({&Frame5, &Frame3, &Frame4, &Frame6, &Frame7, &picSmall}, true);
    cmdShowFrames.setVisible(false);
    FrShowFrames(0).setVisible(false);
}

void FrmVodE::cmdColorPick_Click() {
    FramePics.setWidth(samplerWidth);
    FramePics.setHeight(samplerHeight);
    if (!FramePics.Visible()) {
        FramePics.setVisible(true);
        setShown({&Frame3, &ckLock, &ckKeep, &ckOnly}, false);
        // Maximized, the sampler takes the file browser's place.
        if (WindowState() == 2) {
            FramePics.setWidth(samplerWidth);
            FramePics.setHeight(samplerHeight);
            setShown({&Dir5, &Drive5, &Combo5, &File5, &Label8(46)}, false);
        }
    } else {
        FramePics.setVisible(false);
        setShown({&Frame3, &Dir5, &Drive5, &Combo5, &File5, &Label8(46), &ckLock, &ckKeep, &ckOnly},
                 true);
    }
    // Maximized on a short screen, the sampler's buttons and the file browser's row need
    // different heights of the column.
    if (WindowState() == 2) {
        placeMaximizedColumn();
    }
}

void FrmVodE::Label2_Click(std::int16_t /*Index*/) {
    // The material image onto the canvas; the effects' base picture and the undo copy
    // stay as they were.
    forms::skipStep([&] { PicImage.setWidth(picSmall.Width()); });
    forms::skipStep([&] { PicImage.setHeight(picSmall.Height()); });
    forms::skipStep([&] { PicImage.setPicture(picSmall.Image()); });
    forms::skipStep([&] { setPicture(picSmall.Image()); });
}

} // namespace app
