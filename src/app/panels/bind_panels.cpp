// Wiring of the panels, frames and window modes, and of the user-manual button.

#include "app/frmvode.h"

namespace app {

namespace {

using MouseHandler = void (FrmVodE::*)(std::int16_t, std::int16_t, float, float);
using IndexedMouseHandler = void (FrmVodE::*)(std::int16_t, std::int16_t, std::int16_t, float,
                                              float);

// A mouse event of a control, or of every element of a control array, to a handler.
forms::MouseEvent mouse(FrmVodE* w, MouseHandler handler) {
    return [w, handler](std::int16_t b, std::int16_t s, float x, float y) {
        (w->*handler)(b, s, x, y);
    };
}
std::function<void(std::int16_t, std::int16_t, std::int16_t, float, float)>
mouse(FrmVodE* w, IndexedMouseHandler handler) {
    return [w, handler](std::int16_t i, std::int16_t b, std::int16_t s, float x, float y) {
        (w->*handler)(i, b, s, x, y);
    };
}

} // namespace

void FrmVodE::bindPanels() {
    using forms::CommandButton;
    using forms::Frame;
    using forms::Label;

    // Colour and panel buttons; Lock and Form as Canvas.
    cmdColorDialog.on(&CommandButton::Click, [this](std::int16_t i) { cmdColorDialog_Click(i); });
    cmdColorDialog.on(&CommandButton::MouseDown, mouse(this, &FrmVodE::cmdColorDialog_MouseDown));
    ckLock.Click = [this] { ckLock_Click(); };
    ckUseFormCanvas.Click = [this] { ckUseFormCanvas_Click(); };

    // Frames and the floating panel that brings them back.
    cmdHideFrame.on(&CommandButton::Click, [this](std::int16_t i) { cmdHideFrame_Click(i); });
    cmdShowFrames.Click = [this] { cmdShowFrames_Click(); };
    cmdShowFrames.MouseMove = mouse(this, &FrmVodE::cmdShowFrames_MouseMove);
    FrShowFrames.on(&Frame::MouseDown, mouse(this, &FrmVodE::FrShowFrames_MouseDown));
    FrShowFrames.on(&Frame::MouseMove, mouse(this, &FrmVodE::FrShowFrames_MouseMove));
    FrShowFrames.on(&Frame::MouseUp, mouse(this, &FrmVodE::FrShowFrames_MouseUp));
    FrShowFrames.on(&Frame::DragDrop, [this](std::int16_t i, forms::Control& src, float x,
                                             float y) { FrShowFrames_DragDrop(i, src, x, y); });
    DragOver = [this](forms::Control& src, float x, float y, std::int16_t state) {
        Form_DragOver(src, x, y, state);
    };
    DragDrop = [this](forms::Control& src, float x, float y) { Form_DragDrop(src, x, y); };

    // Window modes and the pixel sampler.
    cmdFullScreen.Click = [this] { cmdFullScreen_Click(); };
    cmdFullScreen.MouseMove = mouse(this, &FrmVodE::cmdFullScreen_MouseMove);
    Command18.on(&CommandButton::Click, [this](std::int16_t i) { Command18_Click(i); });
    cmdColorPick.Click = [this] { cmdColorPick_Click(); };

    // The caption labels send the material image to the canvas.
    Label2.on(&Label::Click, [this](std::int16_t i) { Label2_Click(i); });

    // Hover hints.
    Frame1.on(&Frame::MouseMove, mouse(this, &FrmVodE::Frame1_MouseMove));
    Frame3.MouseMove = mouse(this, &FrmVodE::Frame3_MouseMove);
    Frame4.MouseMove = mouse(this, &FrmVodE::Frame4_MouseMove);
    Frame5.MouseMove = mouse(this, &FrmVodE::Frame5_MouseMove);
    FrameRGBFX.MouseMove = mouse(this, &FrmVodE::FrameRGBFX_MouseMove);
    Label2.on(&Label::MouseMove, mouse(this, &FrmVodE::Label2_MouseMove));
    Dir5.MouseMove = mouse(this, &FrmVodE::Dir5_MouseMove);
    File5.MouseMove = mouse(this, &FrmVodE::File5_MouseMove);

    // The user manual.
    cmdGetTovik.on(&CommandButton::Click, [this](std::int16_t i) { cmdGetTovik_Click(i); });
}

} // namespace app
