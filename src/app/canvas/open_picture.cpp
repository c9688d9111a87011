// Opening a picture file onto the canvas: through the open-file dialog into the
// material image and the canvas, or by its name's extension into the material image
// (TIFF files through the program's own reader).

#include "app/frmvode.h"
#include "formats/tiff/cls_tiff.h"
#include "forms/app.h"

#include <optional>

namespace app {

using forms::skipStep;

void FrmVodE::Command23_Click() {
    CDialog1.setFilter(QStringLiteral(
        "JPG Files (*.jpeg;*.jpg)|*.jpeg;*.jpg|Bmp Files (*.bmp)|*.bmp|Gif Files (*.gif)|*.gif"));
    CDialog1.setDialogTitle(QStringLiteral("Open to Canvas"));
    CDialog1.setFlags(2050); // the path must exist; prompt before overwriting
    CDialog1.setCancelError(true);
    try {
        CDialog1.ShowOpen();
    } catch (const forms::Error& e) {
        if (e.number == forms::err::cancelSelected) {
            forms::MsgBox(QStringLiteral("Open cancelled"));
            return;
        }
        // Any other failure leaves FileName as it was: the last file chosen is opened.
    }

    // The file is read and decoded once, and both boxes share that picture. A file whose
    // picture cannot be shown is told, with the reason; it (or no file chosen yet) leaves
    // every picture as it was.
    const QString path = CDialog1.FileName();
    std::optional<forms::Picture> picture;
    if (!path.isEmpty()) {
        picture = pictureToOpen(path);
    }
    skipStep([&] { picSmall.setAutoSize(true); });
    if (picture) {
        skipStep([&] { picSmall.setPicture(*picture); });
    }
    // "Open Both" is ticked at design and nothing unticks it: the canvas follows.
    if (Check4.Value() == 1) {
        skipStep([&] { PicImage.setAutoSize(true); });
        if (picture) {
            skipStep([&] { PicImage.setPicture(*picture); });
        }
        setPicture(PicImage.Picture());
    }
}

void FrmVodE::LoadImageByExtension(const QString& Filename) {
    // The last three characters decide: ".jpeg" and ".tiff" give PEG and IFF, which
    // load nothing.
    const QString key = Filename.right(3).toUpper();
    if (key == QLatin1String("PCX")) {
        picSmall.setPicture(forms::Picture());
    }
    static const QStringList loaderKeys = {
        QStringLiteral("BMP"), QStringLiteral("DIB"), QStringLiteral("GIF"), QStringLiteral("JPG"),
        QStringLiteral("WMF"), QStringLiteral("EMF"), QStringLiteral("ICO"), QStringLiteral("CUR")};
    if (loaderKeys.contains(key)) {
        skipStep([&] { picSmall.setPicture(forms::LoadPicture(Filename)); });
    } else if (key == QLatin1String("TIF")) {
        skipStep([&] {
            clsTiff reader;
            reader.LoadTIFF(Filename, picSmall);
        });
    }
}

} // namespace app
