// LoadTIFF over the forms layer: the file is read and decoded whole before the box is
// touched, so a file that cannot be read leaves the box as it was.

#include "formats/tiff/cls_tiff.h"
#include "formats/tiff/draw_bitmap.h"
#include "forms/picturebox.h"

void clsTiff::LoadTIFF(const QString& Filename, forms::PictureBox& picSmall) {
    const QString source = QStringLiteral("clsTiff");
    const forms::Picture picture =
        forms::decodeTiff(forms::readPictureFile(Filename, source), *this, source);
    CBitmap::DrawBitmapToPicture(picture, ImageWidth(), ImageHeight(), picSmall, true, 0, 0);
}
