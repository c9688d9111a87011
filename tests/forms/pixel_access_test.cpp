// Bulk pixel access to pictures and persistent images: reads in place, writes that keep
// what is not written, and writes of every pixel that neither copy nor fill.

#include "fixtures.h"
#include "forms/forms.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

using formsTest::blue;
using formsTest::colorOf;
using formsTest::letterF;
using formsTest::red;

// A pixel-scale form with a persistent, borderless box of the given size in pixels. Each
// test uses a size of its own, so buffers that other tests gave back to the layer's pool
// never stand in for the ones a test follows.
struct PixelForm : forms::Form {
    PixelForm(int width, int height) : forms::Form("FrmPixels") {
        forms::ConstructionGuard building;
        setScaleMode(3);
        for (forms::PictureBox* b : {&box, &other}) {
            b->setBorderStyle(0);
            b->setScaleMode(3);
            b->setAutoRedraw(true);
            b->setBackColor(0x000000);
            b->setGeometryTwips(0, 0, width * 15.0, height * 15.0);
        }
    }
    forms::PictureBox box{*this, "picTemp"};
    forms::PictureBox other{*this, "PicImage"};
};

// Writes every pixel of a view: colour &H00BBGGRR = x + 256 * y, fourth byte opaque.
void writeRamp(const pixels::View& v) {
    for (int y = 0; y < v.height; ++y) {
        std::uint8_t* row = v.row(y);
        for (int x = 0; x < v.width; ++x) {
            row[4 * x + pixels::blue] = 0;
            row[4 * x + pixels::green] = std::uint8_t(y);
            row[4 * x + pixels::red] = std::uint8_t(x);
            row[4 * x + pixels::fourth] = pixels::opaque;
        }
    }
}

TEST(PixelAccessTest, ViewsReadPicturesAndImagesInPlace) {
    const forms::Picture F(letterF());
    const pixels::ConstView pic = F.constView();
    ASSERT_TRUE(pic.isValid());
    EXPECT_EQ(pic.top, F.image().constBits());
    EXPECT_EQ(pic.width, 6);
    EXPECT_EQ(pic.height, 5);
    EXPECT_EQ(pic.stride, 24);
    // Row 2 of the F is "####..": red at x 3, blue at x 4, in B, G, R order.
    EXPECT_EQ(pic.row(2)[4 * 3 + pixels::red], 255);
    EXPECT_EQ(pic.row(2)[4 * 4 + pixels::blue], 255);
    EXPECT_EQ(pic.row(2)[4 * 4 + pixels::red], 0);

    // A picture with transparent parts has no display-order pixels; no picture neither.
    QImage icon(4, 4, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    EXPECT_FALSE(forms::Picture(icon, forms::Picture::Icon).constView().isValid());
    EXPECT_FALSE(forms::Picture().constView().isValid());

    // An auto-size box that was only given a picture reads the picture itself.
    PixelForm f(6, 5);
    f.box.setAutoSize(true);
    f.box.setPicture(F);
    const pixels::ConstView image = f.box.hDC().constView();
    EXPECT_EQ(image.top, F.image().constBits());
    EXPECT_EQ(image.width, 6);
    EXPECT_EQ(image.height, 5);

    // What was drawn is read too.
    f.box.PSet(1, 4, 0x0000FF);
    const pixels::ConstView drawn = f.box.hDC().constView();
    EXPECT_NE(drawn.top, F.image().constBits());
    EXPECT_EQ(drawn.row(4)[4 * 1 + pixels::red], 255);
    EXPECT_EQ(drawn.row(4)[4 * 1 + pixels::blue], 0);
}

TEST(PixelAccessTest, OverwriteAllWritesTheBoxsOwnImageWithoutCopyingOrFilling) {
    PixelForm f(23, 7);
    forms::DeviceContext dc = f.box.hDC();
    const pixels::View first = dc.overwriteAll();
    ASSERT_TRUE(first.isValid());
    EXPECT_EQ(first.width, 23);
    EXPECT_EQ(first.height, 7);
    writeRamp(first);
    dc.update();
    EXPECT_EQ(f.box.Point(5, 3), 5 + 256 * 3);

    // The image is the box's own: the next overwrite gets the same pixels back, as they
    // were left, neither cleared nor copied elsewhere.
    const pixels::View again = dc.overwriteAll();
    EXPECT_EQ(again.top, first.top);
    EXPECT_EQ(again.row(3)[4 * 5 + pixels::red], 5);

    // Someone holds the image now: the overwrite gets other memory, and the holder keeps
    // what it took.
    const forms::Picture held = f.box.Image();
    const pixels::View fresh = dc.overwriteAll();
    ASSERT_TRUE(fresh.isValid());
    EXPECT_NE(fresh.top, first.top);
    for (int y = 0; y < fresh.height; ++y) {
        std::memset(fresh.row(y), 0xFF, fresh.rowBytes());
    }
    dc.update();
    EXPECT_EQ(f.box.Point(5, 3), 0xFFFFFF);
    EXPECT_EQ(held.image().pixel(5, 3), qRgb(5, 3, 0));
}

TEST(PixelAccessTest, WholeImageWritesReuseTheMemoryOfReleasedImages) {
    // A written image shared into a second box, then replaced there: its memory goes
    // back to the pool and serves the next write of that size, which is never the
    // fresh, slow-to-touch memory a new allocation would give.
    PixelForm f(41, 13);
    forms::DeviceContext dc = f.box.hDC();
    const pixels::View first = dc.overwriteAll();
    writeRamp(first);
    f.other.setPicture(f.box.Image());
    const pixels::View second = dc.overwriteAll();
    EXPECT_NE(second.top, first.top);
    writeRamp(second);
    f.other.setPicture(f.box.Image()); // the first image is held by no one now
    EXPECT_EQ(dc.overwriteAll().top, first.top);

    // A write that keeps what was there copies a shared image into pooled memory too,
    // where Qt would have copied it into memory of its own.
    f.other.setPicture(f.box.Image()); // the second image is held by no one now
    const forms::Picture held = f.box.Image();
    uchar* bits = dc.bits();
    EXPECT_EQ(bits, second.top);
    EXPECT_EQ(bits[3 * dc.stride() + 4 * 5 + pixels::red], 5); // the contents came along
    EXPECT_NE(held.image().constBits(), bits);
}

TEST(PixelAccessTest, EveryDrawingLeavesThePixelsOpaque) {
    // Raster operations work on whole 32-bit pixels; a fourth byte that came out 0 (an
    // xor of two opaque pixels, an inverted one) would show as transparent.
    PixelForm f(12, 9);
    f.box.setBackColor(0x336699);
    f.box.PaintPicture(forms::Picture(letterF()), 1, 1, 10, 7, 0, 0, 6, 5);
    QImage icon(3, 3, QImage::Format_ARGB32_Premultiplied);
    icon.fill(qRgba(0, 128, 0, 128));
    f.box.PaintPicture(forms::Picture(icon, forms::Picture::Icon), 8, 0);
    for (std::int16_t mode = 1; mode <= 16; ++mode) {
        f.box.setDrawMode(mode);
        f.box.setDrawWidth(1 + mode % 3);
        f.box.setDrawStyle(mode % 7);
        f.box.Line(0, mode % 9, 11, 8 - mode % 9, 0x00A0FF);
        f.box.Line(1, 1, 10, 7, 0xFF00A0, forms::LineBox::Box);
        f.box.Line(2, 2, 5, 5, 0x0A0B0C, forms::LineBox::Filled);
    }
    f.box.PSet(11, 8, 0x010203);
    f.box.setWidth(14); // grows: the new columns show the background
    const pixels::ConstView v = f.box.hDC().constView();
    ASSERT_TRUE(v.isValid());
    for (int y = 0; y < v.height; ++y) {
        for (int x = 0; x < v.width; ++x) {
            ASSERT_EQ(v.row(y)[4 * x + pixels::fourth], pixels::opaque) << x << "," << y;
        }
    }
}

TEST(PixelAccessTest, AnEmptyBoxHasNothingToWrite) {
    PixelForm f(0, 0);
    EXPECT_FALSE(f.box.hDC().overwriteAll().isValid());
    EXPECT_FALSE(f.box.hDC().view().isValid());
    EXPECT_FALSE(f.box.hDC().constView().isValid());
    EXPECT_FALSE(forms::DeviceContext().overwriteAll().isValid());
}

TEST(PixelAccessTest, WritesIntoBoxesShowingAPictureLeaveThePictureAlone) {
    PixelForm f(6, 5);
    const forms::Picture F(letterF());
    for (forms::PictureBox* b : {&f.box, &f.other}) {
        b->setAutoSize(true);
        b->setPicture(F);
    }
    // A write that keeps what it does not write.
    const pixels::View kept = f.box.hDC().view();
    ASSERT_TRUE(kept.isValid());
    kept.row(0)[pixels::green] = 0xFF;
    EXPECT_EQ(f.box.Point(0, 0), colorOf(red) | 0x00FF00);
    EXPECT_EQ(f.box.Point(5, 4), colorOf(blue));
    // A write of every pixel.
    const pixels::View all = f.other.hDC().overwriteAll();
    ASSERT_TRUE(all.isValid());
    EXPECT_NE(all.top, F.image().constBits());
    writeRamp(all);
    EXPECT_EQ(f.other.Point(2, 1), 2 + 256 * 1);

    EXPECT_EQ(F.image().pixel(0, 0), red);
    EXPECT_EQ(F.image().pixel(2, 1), blue);
    EXPECT_TRUE(f.box.Picture().sharesImageWith(F));
    EXPECT_TRUE(f.other.Picture().sharesImageWith(F));
}

} // namespace
