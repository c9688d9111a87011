/*
 * Turns a decoded bitmap into a forms picture and draws a picture into a picture box. toPicture
 * hands the bitmap's pixel buffer to a QImage together with a cleanup function, so the image frees
 * the pixels when it is done with them. DrawBitmapToPicture clears the box and can resize it. When
 * the picture would land 1:1 over the box's client area, it sets the picture directly. Otherwise
 * it paints the picture scaled in the box's own units and keeps what the box then shows as its
 * picture.
 */
#include "formats/tiff/draw_bitmap.h"

#include "forms/picturebox.h"

#include <QImage>

namespace CBitmap {

namespace {

// QImage calls this as its cleanup function. It deletes with delete[] the buffer whose ownership
// toPicture passed on.
void freePixels(void* pixels) {
    delete[] static_cast<std::uint8_t*>(pixels);
}

} // namespace

forms::Picture toPicture(Bitmap&& bitmap) {
    if (bitmap.isNull()) {
        return {};
    }
    // Width and height are read before release(), because the bitmap is empty afterwards. The
    // stride of width * 4 bytes means 32-bit pixels with no row padding; for example, width 100
    // gives 400 bytes a row.
    const int width = bitmap.width();
    const int height = bitmap.height();
    std::uint8_t* pixels = bitmap.release().release();
    return forms::Picture(QImage(pixels, width, height, qsizetype(width) * 4, QImage::Format_RGB32,
                                 freePixels, pixels));
}

void DrawBitmapToPicture(const forms::Picture& bitmap, int bmWidth, int bmHeight,
                         forms::PictureBox& dest, bool autoSize, int destX, int destY) {
    dest.Cls();
    if (autoSize) {
        dest.setGeometryTwips(dest.leftTwips(), dest.topTwips(), bmWidth * forms::twipsPerPixel,
                              bmHeight * forms::twipsPerPixel);
    }
    const bool bordered = dest.BorderStyle() != 0;
    const QSize inner = dest.clientPixelSize();
    // With a border, the target is the outer size in pixels (twips divided by twipsPerPixel, then
    // rounded), so the picture is stretched over the border area too.
    const QSize target = bordered ? QSize(qRound(dest.widthTwips() / forms::twipsPerPixel),
                                          qRound(dest.heightTwips() / forms::twipsPerPixel))
                                  : inner;
    // The whole bitmap 1:1 over the whole box is the picture itself: no pixel is copied.
    if (!bitmap.isNothing() && destX == 0 && destY == 0 && target == inner &&
        bitmap.image().size() == QSize(bmWidth, bmHeight) && inner == QSize(bmWidth, bmHeight)) {
        dest.setPicture(bitmap);
        return;
    }
    if (!bitmap.isNothing()) {
        const std::int16_t unit = dest.ScaleMode();
        // Positions and sizes are converted into the box's ScaleMode units and offset by
        // ScaleLeft/ScaleTop, so the drawing lands at destX, destY whatever scale the box uses.
        dest.PaintPicture(bitmap, dest.ScaleLeft() + dest.ScaleX(destX, 3, unit),
                          dest.ScaleTop() + dest.ScaleY(destY, 3, unit),
                          dest.ScaleX(target.width(), 3, unit),
                          dest.ScaleY(target.height(), 3, unit), 0, 0,
                          dest.ScaleX(bmWidth, 3, unit), dest.ScaleY(bmHeight, 3, unit));
    }
    // Whatever was painted becomes the box's picture; with no bitmap, that is only the cleared
    // box.
    dest.setPicture(dest.Image());
}

} // namespace CBitmap
