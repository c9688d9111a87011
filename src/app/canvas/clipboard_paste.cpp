// Paste, copy and clear of the clipboard (Command5, Command12, Command8), and the
// thumbnail fit that the paste, the crop and the open share.

#include "app/canvas/crop_rules.h"
#include "app/canvas/thumbnail.h"
#include "app/frmvode.h"
#include "forms/app.h"

namespace app {

namespace {

constexpr int bitmapFormat = 2;

// The clipboard's picture request as a step: without a bitmap there is nothing to
// assign, and the step fails, so every picture keeps what it had.
const forms::Picture& required(const forms::Picture& clip) {
    if (clip.isNothing()) {
        forms::raise(forms::err::invalidPicture, QStringLiteral("Clipboard"));
    }
    return clip;
}

} // namespace

namespace canvas {

void fitThumbnailOf(FrmVodE& window, ThumbSize start, OnFailure onFailure) {
    const auto step = [onFailure](auto&& f) {
        if (onFailure == OnFailure::Skip) {
            forms::skipStep(f);
        } else {
            f();
        }
    };
    const ThumbSize size = fitThumbnail(start, window.picSmall.Width(), window.picSmall.Height());
    // Image1 lies in a frame: its size is in twips, and the products of the rule are
    // taken as twips without conversion.
    step([&] { window.Image1.setWidth(size.width); });
    step([&] { window.Image1.setHeight(size.height); });
    step([&] { window.Image1.setPicture(window.picSmall.Image()); });
}

} // namespace canvas

void FrmVodE::Command5_Click() {
    using forms::skipStep;
    namespace Clipboard = forms::Clipboard;

    // The picture request is answered the same way until the program yields (nothing
    // else can change the clipboard before that), so one request serves the steps
    // before the yield and one the steps after it.
    forms::Picture clip;
    bool hasBitmap = false;
    skipStep([&] {
        hasBitmap = Clipboard::GetFormat(bitmapFormat);
        clip = Clipboard::GetData();
    });
    const bool autoPaste = ckAutoPaste.Value() == 1;

    // 1. The FX base and the undo copy; the gradient panel when it is shown.
    if (hasBitmap) {
        skipStep([&] { PicImage.setPicture(required(clip)); });
        skipStep([&] { Picture1.setPicture(required(clip)); });
        skipStep([&] { Picture3.setPicture(required(clip)); });
        ClipwasLast = forms::True;
        if (FrameGradFX.Visible()) {
            skipStep([&] { Picture4.setPicture(required(clip)); });
            skipStep([&] { Picture4.Refresh(); });
            for (forms::PictureBox* box : {&pic1grad, &pic2grad, &picDest}) {
                skipStep([&] { box->setHeight(Picture4.Height() * forms::twipsPerPixel); });
                skipStep([&] { box->setWidth(Picture4.Width() * forms::twipsPerPixel); });
            }
            skipStep([&] { pic1grad.setPicture(required(clip)); });
            // Redraw the blend once, in the direction last rendered (vertical when none).
            skipStep([&] { cmdGradV_Click(gradHpub ? 0 : 1); });
        }
    }

    // 2. Nothing to paste: only a click asks for a screenshot.
    if (!autoPaste && !hasBitmap) {
        skipStep([] {
            forms::MsgBox(QStringLiteral("Clipboard contains no picture; Hit Printscreen button"));
        });
        return;
    }

    // 3. The canvas holder, the undo copy and the visible canvas.
    skipStep([&] { PicImage.setPicture(required(clip)); });
    skipStep([&] { Picture3.setPicture(required(clip)); });
    skipStep([&] { setPicture(PicImage.Picture()); });
    forms::DoEvents();
    skipStep([&] {
        hasBitmap = Clipboard::GetFormat(bitmapFormat);
        clip = Clipboard::GetData();
    });
    skipStep([&] { PicImage.Refresh(); });
    skipStep([&] { PicImage.Refresh(); });
    skipStep([&] { setPicture(PicImage.Picture()); });

    // 4. The material image, unless Keep holds it.
    if (ckKeep.Value() != 1) {
        skipStep([&] { picSmall.Refresh(); });
        skipStep([&] { picSmall.setPicture(required(clip)); });
        skipStep([&] { picSmall.Refresh(); });
    }

    // 5.
    skipStep([&] { setPicture(PicImage.Picture()); });

    // 6. Thumbnail of the material image, from nine tenths of its size.
    canvas::fitThumbnailOf(*this, {0.9 * picSmall.Width(), 0.9 * picSmall.Height()});

    // 7. The whole-image copy; then the holder and the undo copy once more.
    if (hasBitmap) {
        skipStep([&] { Pic1.setPicture(required(clip)); });
        skipStep([&] { PicImage.setPicture(required(clip)); });
        skipStep([&] { Picture3.setPicture(required(clip)); });
    }

    // 8.
    skipStep([&] { SizeCanvasPixelBuffers(); });
}

void FrmVodE::Command12_Click() {
    using forms::skipStep;
    // The persistent image: a crop draws into picSmall, so the copy is what is shown.
    skipStep([] { forms::Clipboard::Clear(); });
    skipStep([&] { forms::Clipboard::SetData(picSmall.Image()); });
}

void FrmVodE::Command8_Click() {
    forms::skipStep([] { forms::Clipboard::Clear(); });
}

} // namespace app
