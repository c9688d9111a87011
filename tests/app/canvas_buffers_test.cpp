// The canvas pixel buffers sized from the persistent images of Pic1 and PicImage.
#include "app_fixture.h"

namespace app {
namespace {

using CanvasBuffers = WindowTest;

// Builds a solid blue picture of the given pixel size in 32-bit RGB, so the buffers sized from it
// should hold 4 bytes for each pixel.
forms::Picture picture(int width, int height) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::blue);
    return forms::Picture(img);
}

// A fresh window has no buffers yet. Both report unsized, and the image buffer's width stays 0
// until SizeCanvasPixelBuffers runs.
TEST_F(CanvasBuffers, UnsizedBeforeAnyPasteOrOpen) {
    FrmVodE w;
    EXPECT_FALSE(FrmVodEInspector::bmPic1(w).isSized());
    EXPECT_FALSE(FrmVodEInspector::bmPicImage(w).isSized());
    EXPECT_EQ(FrmVodEInspector::bmPicImage(w).bmWidth, 0);
}

TEST_F(CanvasBuffers, APastedScreenshotOnA32BitDisplay) {
    FrmVodE w;
    w.Pic1.setPicture(picture(100, 50));
    w.PicImage.setPicture(picture(100, 50));
    w.SizeCanvasPixelBuffers();
    for (const fxpanel::BitmapBits* b :
         {&FrmVodEInspector::bmPicImage(w), &FrmVodEInspector::bmPic1(w)}) {
        EXPECT_EQ(b->bmType, 0);
        EXPECT_EQ(b->bmWidth, 100);
        EXPECT_EQ(b->bmHeight, 50);
        // 400 is 100 pixels times 4 bytes per pixel.
        EXPECT_EQ(b->bmWidthBytes, 400);
        EXPECT_EQ(b->bmPlanes, 1);
        EXPECT_EQ(b->bmBitsPixel, 32);
        // Bits(0 To 3, 0 To 99, 0 To 49)
        EXPECT_EQ(b->channels, 4);
        EXPECT_EQ(b->width, 100);
        EXPECT_EQ(b->height, 50);
        // Bits holds channels x width x height bytes: 4 x 100 x 50 = 20000.
        EXPECT_EQ(b->Bits.size(), 4u * 100 * 50);
    }
}

// Pic1 and PicImage hold pictures of different sizes. Each buffer follows its own picture, so the
// image buffer is 7 x 3 and holds 4 x 7 x 3 = 84 bytes.
TEST_F(CanvasBuffers, EachBufferTakesItsOwnBox) {
    FrmVodE w;
    w.Pic1.setPicture(picture(30, 20));
    w.PicImage.setPicture(picture(7, 3));
    w.SizeCanvasPixelBuffers();
    EXPECT_EQ(FrmVodEInspector::bmPic1(w).bmWidth, 30);
    EXPECT_EQ(FrmVodEInspector::bmPicImage(w).bmWidth, 7);
    EXPECT_EQ(FrmVodEInspector::bmPicImage(w).bmHeight, 3);
    EXPECT_EQ(FrmVodEInspector::bmPicImage(w).Bits.size(), 4u * 7 * 3);
}

TEST_F(CanvasBuffers, SizingAgainKeepsTheBoundsAndClearsTheBytes) {
    FrmVodE w;
    w.Pic1.setPicture(picture(10, 8));
    w.PicImage.setPicture(picture(10, 8));
    w.SizeCanvasPixelBuffers();
    // The arguments of at follow the order of Bits(0 To 3, 0 To 99, 0 To 49): channel, x, y. In a
    // 10 x 8 buffer, (2, 9, 7) is the third channel of the last pixel.
    FrmVodEInspector::bmPicImageToChange(w).at(2, 9, 7) = 200;
    FrmVodEInspector::bmPicImageToChange(w).at(0, 0, 0) = 17;
    // Sizing again with the same pictures keeps width and height but zeroes both bytes written
    // above, at the far corner and at the start.
    w.SizeCanvasPixelBuffers();
    const fxpanel::BitmapBits& b = FrmVodEInspector::bmPicImage(w);
    EXPECT_EQ(b.width, 10);
    EXPECT_EQ(b.height, 8);
    EXPECT_EQ(b.at(2, 9, 7), 0);
    EXPECT_EQ(b.at(0, 0, 0), 0);
}

} // namespace
} // namespace app
