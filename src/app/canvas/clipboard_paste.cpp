// Paste, copy and clear of the clipboard (Command5, Command12, Command8).

#include "app/frmvode.h"
#include "forms/app.h"
#include "forms/user_input.h"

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

void FrmVodE::Command5_Click() {
    using forms::skipStep;
    namespace Clipboard = forms::Clipboard;

    // The clipboard is read once: every box the paste fills takes that one picture, also
    // when the clipboard changes during the paste's yield (the user copies the next
    // screenshot while a large one still comes in). A picture the program cannot take (too
    // large, or data it cannot decode) is told, and nothing changes.
    forms::Picture clip;
    if (Clipboard::GetFormat(bitmapFormat)) {
        try {
            clip = Clipboard::GetData();
        } catch (const forms::Error& e) {
            forms::MsgBox(e.description);
            return;
        }
    }
    const bool hasBitmap = !clip.isNothing();
    const bool autoPaste = ckAutoPaste.Value() == 1;

    // A bitmap goes at once into the canvas holder, the FX base and the undo copy, and
    // into the gradient panel when it is shown.
    if (hasBitmap) {
        skipStep([&] { PicImage.setPicture(required(clip)); });
        skipStep([&] { Picture1.setPicture(required(clip)); });
        skipStep([&] { Picture3.setPicture(required(clip)); });
        ClipwasLast = forms::True;
        if (FrameGradFX.Visible()) {
            skipStep([&] { Picture4.setPicture(required(clip)); });
            Picture4.Refresh();
            // The gradient boxes draw exactly the picture's pixels.
            const QSize size = Picture4.clientPixelSize();
            for (forms::PictureBox* box : {&pic1grad, &pic2grad, &picDest}) {
                skipStep([&] { box->setClientPixelSize(size.width(), size.height()); });
            }
            skipStep([&] { pic1grad.setPicture(required(clip)); });
            // Redraw the blend once, in the direction last rendered (vertical when none).
            skipStep([&] { cmdGradV_Click(gradHpub ? 0 : 1); });
        }
    }

    // Nothing to paste: only a click asks for a screenshot.
    if (!autoPaste && !hasBitmap) {
        forms::MsgBox(QStringLiteral("Clipboard contains no picture; Hit Printscreen button"));
        return;
    }

    // The canvas holder, the undo copy and the visible canvas, which the yield shows.
    // Timers may run during the yield. The user's clicks and keys wait until the paste is
    // over: a click on the canvas now would crop the picture half pasted, and the rest of
    // the paste would put the whole picture over that crop.
    skipStep([&] { PicImage.setPicture(required(clip)); });
    skipStep([&] { Picture3.setPicture(required(clip)); });
    setPicture(PicImage.Picture());
    {
        const forms::HoldUserInput untilThePasteIsOver;
        forms::DoEvents();
    }
    PicImage.Refresh();
    PicImage.Refresh();
    setPicture(PicImage.Picture());

    // The material image, unless Keep holds it.
    if (ckKeep.Value() != 1) {
        picSmall.Refresh();
        skipStep([&] { picSmall.setPicture(required(clip)); });
        picSmall.Refresh();
    }

    // The window shows the canvas holder's picture once more.
    setPicture(PicImage.Picture());

    // Thumbnail of the material image, from nine tenths of its size.
    fitThumbnail(0.9 * picSmall.Width(), 0.9 * picSmall.Height());

    // The whole-image copy; then the holder and the undo copy once more, in case a
    // handler that ran in the yield gave them another picture.
    if (hasBitmap) {
        skipStep([&] { Pic1.setPicture(required(clip)); });
        skipStep([&] { PicImage.setPicture(required(clip)); });
        skipStep([&] { Picture3.setPicture(required(clip)); });
    }

    // The canvas pixel buffers take the size of the new canvas.
    SizeCanvasPixelBuffers();
}

void FrmVodE::Command12_Click() {
    using forms::skipStep;
    // The persistent image: a crop draws into picSmall, so the copy is what is shown.
    forms::Clipboard::Clear();
    skipStep([&] { forms::Clipboard::SetData(picSmall.Image()); });
}

void FrmVodE::Command8_Click() {
    forms::Clipboard::Clear();
}

} // namespace app
