// Opening the file selected in the library's file list: one decode of the file, shared
// by every box that shows it.

#include "app/frmvode.h"
#include "forms/app.h"
#include "library/core/library_paths.h"
#include "library/core/suffix.h"
#include "material/material_name.h"

#include <cmath>
#include <optional>

namespace app {

using forms::skipStep;

namespace {

// The open ends by selecting the opened entry once more, which raises File5_Click
// again; that nested click must not start a second open.
bool reselectingOpenedEntry = false;

// The gradient boxes take the size of Picture4's drawing surface: they draw exactly the
// picture's pixels.
void sizeGradientPictures(FrmVodE& w) {
    const QSize size = w.Picture4.clientPixelSize();
    for (forms::PictureBox* box : {&w.pic1grad, &w.pic2grad, &w.picDest}) {
        skipStep([&] { box->setClientPixelSize(size.width(), size.height()); });
    }
}

// A picture's height in its own unit, hundredths of a millimetre, at the fixed 15 twips
// (1/96 inch) per pixel.
double himetricHeight(const forms::Picture& picture) {
    return std::round(picture.pixelHeight() * 2540.0 / 96.0);
}

} // namespace

void FrmVodE::File5_Click() {
    if (reselectingOpenedEntry) {
        return;
    }
    // The entry and folder are taken once: the pattern step below re-reads the list.
    const std::int32_t openedIndex = File5.ListIndex();
    const QString fileName = File5.FileName();
    const QString folder = File5.Path();
    const QString path = library::joinPath(folder, fileName);

    // The file is decoded once, before anything changes, and every box below shares that
    // one picture. A file whose picture cannot be shown (or no entry selected) changes
    // nothing: the path, the name, the counter and every picture stay with the picture
    // shown, so that neither Fast Save nor a send aims at that file. Name only opens
    // nothing and takes the name alone; the box is read once, so that the whole open
    // follows one value whatever the handlers it raises do.
    const bool nameOnly = ckNoOpen.Value() == 1;
    std::optional<forms::Picture> decoded;
    if (!nameOnly) {
        if (fileName.isEmpty()) {
            return;
        }
        decoded = pictureToOpen(path);
        if (!decoded) {
            // As after any open that reaches the material image, its box takes the size of
            // its pictures from now on (a paste after a start-up whose opens all failed
            // relies on it); its picture stays.
            if (!(FrameGradFX.Visible() && ckGradPic(0).Value() == 1) && ckKeep.Value() == 0) {
                skipStep([&] { picSmall.setAutoSize(true); });
            }
            return;
        }
    }

    PubPath = path;

    // The SuperBatch panel's single add: the path joins List2 unless it is there already.
    if (Frame8.Visible() && ckSingleFile.Value() == 1) {
        List2.setText(path);
        if (List2.ListIndex() < 0 || List2.List(List2.ListIndex()) != path) {
            List2.AddItem(path);
        }
    }

    // Name only: the name box takes the file's name and nothing is opened.
    if (nameOnly) {
        textProfileName.setText(material::nameBeforeFirstDot(fileName));
        return;
    }
    const forms::Picture& picture = *decoded;

    // Gradient image only: the file goes into the gradient panel alone, whose blend is
    // redrawn; canvas, material image, name and counter stay.
    if (FrameGradFX.Visible() && ckGradPic(0).Value() == 1) {
        skipStep([&] {
            Picture4.setPicture(picture);
            Picture4.Refresh();
        });
        sizeGradientPictures(*this);
        if (gradVpub == forms::True) {
            skipStep([&] { cmdGradV_Click(1); });
        }
        if (gradHpub == forms::True) {
            skipStep([&] { cmdGradV_Click(0); });
        }
        skipStep([&] { ckGradPic_Click(0); });
        skipStep([&] { ckGradPic_Click(0); });
        return;
    }

    // The canvas now comes from a file; the name box, the path label and the list's
    // pattern follow it. The name is the part before the first "."; a name without one
    // (or no entry selected) gives no name, and the name box keeps its text.
    ClipwasLast = forms::False;
    if (fileName.contains(u'.')) {
        textProfileName.setText(material::nameBeforeFirstDot(fileName));
    }
    lblPubPath.setCaption(forms::Trim(path));
    if (File5.Pattern() != Combo5.Text()) {
        skipStep([&] { File5.setPattern(Combo5.Text()); });
    }

    // The hidden thumbnail's box.
    Imagex.setHeight(1575);
    Imagex.setWidth(3135);

    // With Get Count and Increment ticked, a numeric suffix of the name becomes the
    // counter text.
    if (ckGetCount.Value() == 1) {
        const std::optional<QString> piece = library::counterPieceOfName(fileName);
        if (piece && ckIncrement.Value() == 1 && forms::IsNumeric(*piece)) {
            TextLoops.setText(*piece);
        }
    }

    skipStep([&] { Imagex.setPicture(picture); });

    // The material image, unless Keep holds it.
    if (ckKeep.Value() == 0) {
        skipStep([&] { picSmall.setAutoSize(true); });
        skipStep([&] { picSmall.setPicture(picture); });
    }

    // Canvas, effect base, whole-image copy and gradient panel, unless Only limits the
    // open to the material image. The window shows the previous canvas until the end.
    if (ckOnly.Value() == 0) {
        setPicture(PicImage.Picture());
        skipStep([&] {
            PicImage.setPicture(picture);
            PicImage.Refresh();
        });
        skipStep([&] {
            Pic1.setPicture(picture);
            Pic1.Refresh();
        });
        skipStep([&] { Picture1.setPicture(picture); });
        skipStep([&] {
            Picture4.setPicture(picture);
            Picture4.Refresh();
        });
        sizeGradientPictures(*this);
        skipStep([&] { pic1grad.setPicture(picture); });
    }

    // The image gradient is redrawn while its panel is shown.
    if (FrameGradFX.Visible()) {
        skipStep([&] { cmdGradV_Click(gradHpub == forms::True ? 0 : 1); });
    }

    // Pixel buffers follow Pic1 and PicImage (unchanged pictures with Only ticked).
    SizeCanvasPixelBuffers();

    if (ckUseFormCanvas.Value() == 1) {
        skipStep([&] { ckUseFormCanvas_Click(); });
    }

    // Thumbnail of the material image, from nine tenths of its size (as the paste).
    fitThumbnail(0.9 * picSmall.Width(), 0.9 * picSmall.Height());

    // A tall picture is stretched into the hidden thumbnail; nothing undoes it.
    if (himetricHeight(Imagex.Picture()) > 1575) {
        Imagex.setStretch(true);
    }

    // The opened entry stays selected and the window shows the canvas.
    if (ckGradPic(0).Value() == 0) {
        if (openedIndex >= 0 && File5.ListIndex() != openedIndex &&
            File5.List(openedIndex) == fileName) {
            reselectingOpenedEntry = true;
            try {
                File5.setListIndex(openedIndex);
            } catch (...) {
                reselectingOpenedEntry = false;
                throw;
            }
            reselectingOpenedEntry = false;
        }
        setPicture(PicImage.Picture());
        Refresh();
    }
}

} // namespace app
