// Opening the file selected in the library's file list: one decode of the file, shared
// by every box that shows it.

#include "app/canvas/crop_rules.h"
#include "app/frmvode.h"
#include "forms/app.h"
#include "library/core/library_paths.h"
#include "library/core/suffix.h"

#include <cmath>
#include <optional>

namespace app {

using forms::skipStep;

namespace {

// Step 20 selects the opened entry once more, which raises File5_Click again; that
// nested click must not start a second open.
bool reselectingOpenedEntry = false;

// The gradient pictures take the size of Picture4, converted from its pixels to the
// twips of their frame.
void sizeGradientPictures(FrmVodE& w) {
    for (forms::PictureBox* box : {&w.pic1grad, &w.pic2grad, &w.picDest}) {
        skipStep([&] { box->setHeight(w.Picture4.Height() * forms::twipsPerPixel); });
        skipStep([&] { box->setWidth(w.Picture4.Width() * forms::twipsPerPixel); });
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

    // 1. Path.
    PubPath = library::joinPath(folder, fileName);
    const QString path = PubPath.toText();

    // The file is decoded at most once; every box below shares that one picture. When it
    // cannot be read, each load step fails and its box keeps what it had.
    std::optional<forms::Picture> decoded;
    bool decodeFailed = false;
    const auto picture = [&]() -> const forms::Picture& {
        if (!decoded) {
            if (decodeFailed) {
                forms::raise(forms::err::invalidPicture, QStringLiteral("LoadPicture"));
            }
            try {
                decoded = forms::LoadPicture(path);
            } catch (const forms::Error&) {
                decodeFailed = true;
                throw;
            }
        }
        return *decoded;
    };

    // 2. SuperBatch single add: never the same path twice.
    if (Frame8.Visible() && ckSingleFile.Value() == 1) {
        const QString p = library::joinPath(folder, fileName);
        skipStep([&] { List2.setText(p); });
        skipStep([&] {
            if (List2.ListIndex() < 0 || List2.List(List2.ListIndex()) != p) {
                List2.AddItem(p);
            }
        });
    }

    // 3. Name only.
    if (ckNoOpen.Value() == 1) {
        skipStep([&] { textProfileName.setText(library::nameBeforeFirstDot(fileName)); });
        return;
    }

    // 4. Gradient image only.
    if (FrameGradFX.Visible() && ckGradPic(0).Value() == 1) {
        skipStep([&] {
            Picture4.setPicture(picture());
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

    // 5.-8. Source, name, path label, pattern.
    ClipwasLast = forms::False;
    // The name is the part before the first "."; a name without one (or no entry
    // selected) gives no name, and the name box keeps its text.
    skipStep([&] {
        if (!fileName.contains(u'.')) {
            forms::raise(forms::err::invalidCall, File5.Name());
        }
        textProfileName.setText(library::nameBeforeFirstDot(fileName));
    });
    skipStep([&] { lblPubPath.setCaption(forms::Trim(path)); });
    if (File5.Pattern() != Combo5.Text()) {
        skipStep([&] { File5.setPattern(Combo5.Text()); });
    }

    // 9. The hidden thumbnail's box.
    skipStep([&] { Imagex.setHeight(1575); });
    skipStep([&] { Imagex.setWidth(3135); });

    // 10. Counter from the name.
    if (ckGetCount.Value() == 1) {
        const std::optional<QString> piece = library::counterPieceOfName(fileName);
        if (piece && ckIncrement.Value() == 1 && forms::IsNumeric(*piece)) {
            skipStep([&] { TextLoops.setText(*piece); });
        }
    }

    // 11. Hidden thumbnail.
    skipStep([&] { Imagex.setPicture(picture()); });

    // 12. Material image.
    if (ckKeep.Value() == 0) {
        skipStep([&] { picSmall.setAutoSize(true); });
        skipStep([&] { picSmall.setPicture(picture()); });
    }

    // 13. Canvas, effect base, whole-image copy and gradient panel.
    if (ckOnly.Value() == 0) {
        skipStep([&] { setPicture(PicImage.Picture()); });
        skipStep([&] {
            PicImage.setPicture(picture());
            PicImage.Refresh();
        });
        skipStep([&] {
            Pic1.setPicture(picture());
            Pic1.Refresh();
        });
        skipStep([&] { Picture1.setPicture(picture()); });
        skipStep([&] {
            Picture4.setPicture(picture());
            Picture4.Refresh();
        });
        sizeGradientPictures(*this);
        skipStep([&] { pic1grad.setPicture(picture()); });
    }

    // 14. The image gradient is redrawn while its panel is shown.
    if (FrameGradFX.Visible()) {
        skipStep([&] { cmdGradV_Click(gradHpub == forms::True ? 0 : 1); });
    }

    // 15. Pixel buffers follow Pic1 and PicImage (unchanged pictures with Only ticked).
    skipStep([&] { SizeCanvasPixelBuffers(); });

    // 16. Form as canvas.
    if (ckUseFormCanvas.Value() == 1) {
        skipStep([&] { ckUseFormCanvas_Click(); });
    }

    // 17.-18. Thumbnail of the material image, from nine tenths of its size (as the
    // paste). Image1 lies in a frame: the rule's products are taken as twips.
    const canvas::ThumbSize thumb = canvas::fitThumbnail(
        {0.9 * picSmall.Width(), 0.9 * picSmall.Height()}, picSmall.Width(), picSmall.Height());
    skipStep([&] { Image1.setWidth(thumb.width); });
    skipStep([&] { Image1.setHeight(thumb.height); });
    skipStep([&] { Image1.setPicture(picSmall.Image()); });

    // 19. A tall picture is stretched into the hidden thumbnail; nothing undoes it.
    skipStep([&] {
        if (himetricHeight(Imagex.Picture()) > 1575) {
            Imagex.setStretch(true);
        }
    });

    // 20. The opened entry stays selected and the window shows the canvas.
    if (ckGradPic(0).Value() == 0) {
        skipStep([&] {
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
        });
        skipStep([&] { setPicture(PicImage.Picture()); });
        skipStep([&] { Refresh(); });
    }
}

} // namespace app
