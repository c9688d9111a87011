// The whole-image operations of the FX panel: the canvas is captured into bmPic1, the
// result computed into bmPicImage, and written back as the canvas, the undo copy and the
// FX base in one commit. None of them can be undone; Revert brings back the start state.

#include "app/frmvode.h"
#include "effects/effects.h"
#include "forms/app.h"
#include "fxpanel/core/pixel_rules.h"
#include "fxpanel/panel_steps.h"

#include <cstring>

namespace app {

using forms::skipStep;

namespace {

constexpr int bitmapFormat = 2;

// A computation that did not write its result ends the operation before the commit.
void require(fxpanel::Status status) {
    if (status != fxpanel::Status::done) {
        forms::raise(forms::err::invalidCall, QStringLiteral("Whole-image operation"));
    }
}

// SetBitmapBits: every byte of one view into another of the same size; anything else is
// refused before a byte moves.
void transfer(const pixels::ConstView& from, const pixels::View& to) {
    if (!from.isValid() || !to.isValid() || from.width != to.width || from.height != to.height) {
        forms::raise(forms::err::invalidCall, QStringLiteral("Whole-image transfer"));
    }
    for (int y = 0; y < from.height; ++y) {
        std::memcpy(to.row(y), from.row(y), from.rowBytes());
    }
}

// Capture, compute, commit. A failing capture, computation or commit ends the operation
// without a message and, up to the commit's own assignments, with every picture as it
// was; the pointer returns to the default however it ends.
template <class Compute> void operate(FrmVodE& w, Compute compute) {
    const fxpanel::BusyPointer busy(w);
    try {
        w.CaptureCanvasPixels();
        compute();
        w.CommitCanvasPixels();
    } catch (const forms::Error&) {
    }
}

} // namespace

// The canvas holder's image into bmPic1, through Pic1: bmPic1 reads Pic1's image in place
// (a picture never changes once made, so this is the copy without moving a byte). The
// result buffer follows the canvas whenever its size has changed since it was sized (a
// gradient, Undo or Revert can change it), so no transfer ever reaches past an image.
// Fails, with Pic1 and the buffers as they were, when the canvas holds no picture.
void FrmVodE::CaptureCanvasPixels() {
    setMousePointer(forms::vbHourglass);
    if (!fxpanel::hasPicture(PicImage.Picture())) {
        forms::raise(forms::err::invalidPicture, QStringLiteral("CaptureCanvasPixels"));
    }
    const forms::Picture canvas = PicImage.Image();
    const int width = canvas.pixelWidth();
    const int height = canvas.pixelHeight();
    const pixels::View result = m_fx.bmPicImage.view();
    if (result.width != width || result.height != height) {
        m_fx.bmPicImage.sizeFor32Bit(width, height);
    }
    Pic1.setPicture(canvas);
    m_fx.bmPic1.capture(Pic1.Image());
}

// bmPicImage into the canvas holder's image, which becomes the canvas, the undo copy and
// the FX base.
void FrmVodE::CommitCanvasPixels() {
    const pixels::ConstView result = m_fx.bmPicImage.constView();
    // Refused before the holder's image is touched.
    if (PicImage.clientPixelSize() != QSize(result.width, result.height)) {
        forms::raise(forms::err::invalidCall, QStringLiteral("CommitCanvasPixels"));
    }
    forms::DeviceContext dc = PicImage.hDC();
    transfer(result, dc.overwriteAll());
    dc.update();
    const forms::Picture image = PicImage.Image();
    Picture3.setPicture(image);
    PicImage.setPicture(image);
    setPicture(image);
    Refresh();
    cmdSetMain_Click();
    setMousePointer(forms::vbDefault);
}

void FrmVodE::cmdFlipVert_Click() {
    operate(*this, [this] {
        m_fx.MaxMirrorIndex = m_fx.bmPic1.bmHeight - 1;
        require(fxpanel::flipVertical(m_fx.bmPic1.constView(), m_fx.bmPicImage.view(),
                                      m_fx.MaxMirrorIndex));
    });
}

void FrmVodE::cmdFlipHoriz_Click() {
    operate(*this, [this] {
        m_fx.MaxMirrorIndex = m_fx.bmPic1.bmWidth - 1;
        require(fxpanel::flipHorizontal(m_fx.bmPic1.constView(), m_fx.bmPicImage.view(),
                                        m_fx.MaxMirrorIndex));
    });
}

void FrmVodE::cmdNegativeX_Click() {
    operate(*this, [this] {
        require(effects::ApplyNegative(m_fx.bmPic1.constView(), m_fx.bmPicImage.view()));
    });
}

void FrmVodE::cmdGreyScale_Click() {
    operate(*this, [this] {
        require(fxpanel::greyScale(m_fx.bmPic1.constView(), m_fx.bmPicImage.view()));
    });
}

namespace {

// A swap's name reads old order > new order: "RGB>GBR" gives the new red the old green,
// the new green the old blue and the new blue the old red.
void swapChannels(FrmVodE& w, fxpanel::PanelState& fx, fxpanel::ChannelOrder order) {
    operate(w, [&] {
        require(fxpanel::reorderChannels(fx.bmPic1.constView(), fx.bmPicImage.view(), order));
    });
}

} // namespace

void FrmVodE::cmdRGB2RBG_Click() {
    swapChannels(*this, m_fx, {pixels::red, pixels::blue, pixels::green});
}

void FrmVodE::cmdRGB2BGR_Click() {
    swapChannels(*this, m_fx, {pixels::blue, pixels::green, pixels::red});
}

void FrmVodE::cmdRGB2BRG_Click() {
    swapChannels(*this, m_fx, {pixels::blue, pixels::red, pixels::green});
}

void FrmVodE::cmdRGB2GRB_Click() {
    swapChannels(*this, m_fx, {pixels::green, pixels::red, pixels::blue});
}

void FrmVodE::cmdRGB2GBR_Click() {
    swapChannels(*this, m_fx, {pixels::green, pixels::blue, pixels::red});
}

// Every channel moved by its slider (index 0 blue, 1 green, 2 red), limited to 0..255. All
// three apply on every run, on the canvas of that moment, so shifts compound.
void FrmVodE::HSColorShift_Change(std::int16_t /*Index*/) {
    if (m_fx.holdColourShift) {
        return;
    }
    operate(*this, [this] {
        require(effects::AdjustRGB(m_fx.bmPic1.constView(), m_fx.bmPicImage.view(),
                                   HSColorShift(2).Value(), HSColorShift(1).Value(),
                                   HSColorShift(0).Value()));
    });
}

// Revert: the clipboard bitmap again when the canvas came from a paste and one is there;
// the selected file opened again when it came from a file; otherwise the canvas as it is.
// Whichever it shows becomes the undo copy and the FX base, so neither the next effect
// nor "Undo last FX" brings back what Revert undid. The sliders go back to 0 without
// shifting anything.
void FrmVodE::cmdCopy_Click() {
    const fxpanel::BusyPointer busy(*this);
    const bool captured = skipStep([&] { CaptureCanvasPixels(); });
    m_fx.holdColourShift = true;
    for (std::int16_t i = 0; i <= 2; ++i) {
        skipStep([&] { HSColorShift(i).setValue(0); });
    }
    m_fx.holdColourShift = false;
    try {
        if (ClipwasLast != forms::False && forms::Clipboard::GetFormat(bitmapFormat)) {
            const forms::Picture clip = forms::Clipboard::GetData();
            if (!fxpanel::hasPicture(clip)) {
                return;
            }
            PicImage.setPicture(clip);
            Picture3.setPicture(clip);
            Picture1.setPicture(clip);
            setPicture(clip);
            return;
        }
        setMousePointer(forms::vbHourglass);
        if (ClipwasLast == forms::False) {
            // The open writes the undo copy only with Form as Canvas ticked, and leaves
            // the canvas as it was when the file cannot be read or Only is ticked.
            File5_Click();
            if (fxpanel::hasPicture(PicImage.Picture())) {
                Picture3.setPicture(PicImage.Picture());
                Picture1.setPicture(PicImage.Picture());
            }
            return;
        }
        // Without a capture there is no canvas to write back. Otherwise the captured
        // colours, as they are, become the result.
        if (captured) {
            require(fxpanel::reorderChannels(m_fx.bmPic1.constView(), m_fx.bmPicImage.view(),
                                             fxpanel::ChannelOrder{}));
            CommitCanvasPixels();
        }
    } catch (const forms::Error&) {
    }
}

} // namespace app
