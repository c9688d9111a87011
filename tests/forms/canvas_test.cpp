#include "fixtures.h"
#include "forms/forms.h"

#include <gtest/gtest.h>

namespace {

using formsTest::blue;
using formsTest::colorOf;
using formsTest::letterF;
using formsTest::red;

constexpr forms::Color black = 0x000000;

// A pixel-scale form with a persistent, borderless 10 x 8 pixel box.
struct CanvasForm : forms::Form {
    CanvasForm() : forms::Form("FrmCanvas") {
        forms::ConstructionGuard building;
        setScaleMode(3);
        box.setBorderStyle(0);
        box.setScaleMode(3);
        box.setAutoRedraw(true);
        box.setBackColor(black);
        box.setGeometryTwips(0, 0, 10 * 15, 8 * 15);
    }
    forms::PictureBox box{*this, "picSmall"};
};

QRgb pixelAt(forms::PictureBox& box, int x, int y) {
    return box.Image().image().pixel(x, y) | 0xFF000000u;
}

TEST(CanvasTest, PaintPictureCopiesOneToOne) {
    CanvasForm f;
    const forms::Picture F(letterF());
    f.box.PaintPicture(F, 2, 3, 6, 5, 0, 0, 6, 5);
    const QImage img = f.box.Image().image();
    ASSERT_EQ(img.size(), QSize(10, 8));
    EXPECT_EQ(img.format(), QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x < 8 && y >= 3 && y < 8;
            const QRgb expected = inside ? letterF().pixel(x - 2, y - 3) : 0xFF000000u;
            ASSERT_EQ(img.pixel(x, y) | 0xFF000000u, expected) << x << "," << y;
        }
    }
}

TEST(CanvasTest, SourceRectanglePartlyOutsideCopiesOnlyThePictureArea) {
    CanvasForm f;
    const forms::Picture F(letterF());
    // Source starts 2 left and 1 above the picture: its top-left 2 x 1 band lies outside.
    f.box.PaintPicture(F, 0, 0, 8, 6, -2, -1, 8, 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int sx = x - 2;
            const int sy = y - 1;
            const bool inPicture = sx >= 0 && sx < 6 && sy >= 0 && sy < 5;
            const QRgb expected = inPicture ? letterF().pixel(sx, sy) : 0xFF000000u;
            ASSERT_EQ(pixelAt(f.box, x, y), expected) << x << "," << y;
        }
    }
    // Source beyond the right and bottom edges, destination running off the box.
    CanvasForm g;
    g.box.PaintPicture(F, 7, 6, 4, 4, 4, 3, 4, 4);
    EXPECT_EQ(pixelAt(g.box, 7, 6), letterF().pixel(4, 3));
    EXPECT_EQ(pixelAt(g.box, 8, 7), letterF().pixel(5, 4));
    EXPECT_EQ(pixelAt(g.box, 9, 7), 0xFF000000u); // source x 6 is outside the picture
    EXPECT_EQ(pixelAt(g.box, 6, 6), 0xFF000000u);
}

TEST(CanvasTest, PaintPictureStretchesWhenSizesDiffer) {
    CanvasForm f;
    f.box.PaintPicture(forms::Picture(letterF()), 0, 0, 12, 10, 0, 0, 6, 5);
    // Each source pixel covers 2 x 2: the F's stem and the blue right of it.
    EXPECT_EQ(pixelAt(f.box, 0, 7), red);
    EXPECT_EQ(pixelAt(f.box, 1, 7), red);
    EXPECT_EQ(pixelAt(f.box, 2, 7), blue);
    EXPECT_EQ(pixelAt(f.box, 9, 0), red);
    EXPECT_EQ(pixelAt(f.box, 9, 2), blue);
}

TEST(CanvasTest, PersistentImageStaysRgb32AfterDrawing) {
    CanvasForm f;
    QImage icon(4, 4, QImage::Format_ARGB32);
    icon.fill(qRgba(0, 255, 0, 128));
    f.box.PaintPicture(forms::Picture(icon, forms::Picture::Icon), 0, 0);
    f.box.Line(0, 0, 9, 7, 0x0000FF);
    f.box.Line(1, 1, 4, 4, 0x00FF00, forms::LineBox::Filled);
    f.box.PSet(9, 0, 0xFFFFFF);
    const forms::Picture image = f.box.Image();
    EXPECT_EQ(image.image().format(), QImage::Format_RGB32);
    forms::DeviceContext dc = f.box.hDC();
    EXPECT_EQ(dc.width(), 10);
    EXPECT_EQ(dc.height(), 8);
    EXPECT_EQ(dc.stride(), 40);
    // B, G, R, X in memory.
    const uchar* p = dc.constBits() + 0 * dc.stride() + 9 * 4;
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(f.box.Point(9, 0), 0xFFFFFF);
    EXPECT_EQ(f.box.Point(2, 2), 0x00FF00);
    EXPECT_EQ(f.box.Point(10, 0), -1);
    EXPECT_EQ(f.box.Point(-1, 0), -1);
}

TEST(CanvasTest, DeviceContextWritesAreSeenByPointAndImage) {
    CanvasForm f;
    forms::DeviceContext dc = f.box.hDC();
    uchar* row = dc.scanLine(3);
    row[5 * 4 + 0] = 0x10; // blue
    row[5 * 4 + 1] = 0x20; // green
    row[5 * 4 + 2] = 0x30; // red
    dc.update();
    EXPECT_EQ(f.box.Point(5, 3), 0x102030);
    EXPECT_EQ(pixelAt(f.box, 5, 3), qRgb(0x30, 0x20, 0x10));
}

TEST(CanvasTest, WritesNeverReachAPictureTakenEarlier) {
    CanvasForm f;
    f.box.PSet(1, 1, 0x00FF00);
    const forms::Picture before = f.box.Image();
    forms::DeviceContext dc = f.box.hDC();
    dc.scanLine(1)[1 * 4 + 1] = 0;
    f.box.Line(0, 0, 9, 0, 0xFFFFFF);
    f.box.PaintPicture(forms::Picture(letterF()), 0, 0);
    EXPECT_EQ(before.image().pixel(1, 1) | 0xFF000000u, qRgb(0, 255, 0));
    EXPECT_EQ(before.image().pixel(3, 0) | 0xFF000000u, 0xFF000000u);
    EXPECT_EQ(f.box.Point(1, 1), colorOf(blue));
}

TEST(CanvasTest, LineBoxesPenAndMode) {
    CanvasForm f;
    f.box.Line(1, 1, 6, 5, 0xFFFFFF, forms::LineBox::Box);
    // Both corners belong to the box; the inside stays empty.
    EXPECT_EQ(f.box.Point(1, 1), 0xFFFFFF);
    EXPECT_EQ(f.box.Point(6, 5), 0xFFFFFF);
    EXPECT_EQ(f.box.Point(6, 1), 0xFFFFFF);
    EXPECT_EQ(f.box.Point(3, 3), 0);
    EXPECT_EQ(f.box.Point(7, 5), 0);
    // Xor pen twice restores what was there.
    f.box.setDrawMode(7);
    f.box.Line(0, 4, 9, 4, 0x00FFFF);
    EXPECT_EQ(f.box.Point(3, 4), 0x00FFFF);
    f.box.Line(0, 4, 9, 4, 0x00FFFF);
    EXPECT_EQ(f.box.Point(3, 4), 0);
    EXPECT_EQ(f.box.Point(1, 4), 0xFFFFFF);
    f.box.setDrawMode(13);
    // A wide pen covers more than one row.
    f.box.setDrawWidth(3);
    f.box.Line(0, 7, 9, 7, 0x0000FF);
    EXPECT_EQ(f.box.Point(4, 6), 0x0000FF);
    EXPECT_THROW(f.box.setDrawWidth(0), forms::Error);
    EXPECT_THROW(f.box.setDrawMode(17), forms::Error);
}

TEST(CanvasTest, ClsClearsDrawingButKeepsThePicture) {
    CanvasForm f;
    f.box.setAutoSize(true);
    f.box.setPicture(forms::Picture(letterF()));
    f.box.Line(0, 0, 5, 0, 0x00FF00);
    EXPECT_EQ(f.box.Point(2, 0), 0x00FF00);
    f.box.Cls();
    EXPECT_EQ(f.box.Point(2, 0), colorOf(red));
    EXPECT_FALSE(f.box.Picture().isNothing());
    f.box.Line(0, 1, 5, 1, 0x00FF00);
    f.box.setBackColor(0x123456);
    EXPECT_EQ(f.box.Point(1, 1), colorOf(blue));
}

TEST(CanvasTest, AutoSizeTakesThePicturesSizeInsideTheBorder) {
    CanvasForm f;
    f.box.setBorderStyle(1);
    f.box.setAutoSize(true);
    f.box.setPicture(forms::Picture(letterF()));
    EXPECT_DOUBLE_EQ(f.box.ScaleWidth(), 6);
    EXPECT_DOUBLE_EQ(f.box.ScaleHeight(), 5);
    EXPECT_DOUBLE_EQ(f.box.Width(), 10); // 2 border pixels on each side
    EXPECT_EQ(f.box.Image().image().size(), QSize(6, 5));
}

TEST(CanvasTest, AbsurdSizeFailsWithoutChangingOrAllocating) {
    CanvasForm f;
    f.box.Line(0, 0, 3, 0, 0xFFFFFF);
    try {
        f.box.setWidth(999999);
        ADD_FAILURE() << "a 999999 pixel persistent box was accepted";
    } catch (const forms::Error& e) {
        EXPECT_EQ(e.number, 480);
    }
    EXPECT_DOUBLE_EQ(f.box.Width(), 10);
    EXPECT_EQ(f.box.Point(2, 0), 0xFFFFFF);
    // A box that does not keep its drawing may be that large, but cannot give an image.
    CanvasForm g;
    g.box.setAutoRedraw(false);
    g.box.setWidth(999999);
    g.box.setHeight(999999);
    EXPECT_THROW(g.box.Image(), forms::Error);
    EXPECT_THROW(g.box.Line(0, 0, 5, 5), forms::Error);
    EXPECT_EQ(g.box.Point(5, 5), 0); // read without an image
}

TEST(CanvasTest, OnePictureInSeveralBoxesIsShared) {
    CanvasForm f;
    forms::PictureBox second{f, "second"};
    second.setBorderStyle(0);
    second.setAutoSize(true);
    f.box.setAutoSize(true);
    const forms::Picture F(letterF());
    f.box.setPicture(F);
    second.setPicture(F);
    EXPECT_TRUE(f.box.Picture().sharesImageWith(second.Picture()));
    // The untouched image of an auto-size box is the picture itself, no copy.
    EXPECT_EQ(f.box.Image().image().constBits(), F.image().constBits());
    // Drawing makes the box's own copy; the picture and the other box stay as they were.
    f.box.PSet(0, 0, 0x00FF00);
    EXPECT_NE(f.box.Image().image().constBits(), F.image().constBits());
    EXPECT_EQ(F.image().pixel(0, 0), red);
    EXPECT_EQ(second.Point(0, 0), colorOf(red));
}

TEST(CanvasTest, FormIsACanvasToo) {
    forms::Form form("FrmVodE");
    form.setScaleMode(3);
    form.setClientSizeTwips(300, 150);
    form.setBackColor(0x404040);
    form.setPicture(forms::Picture(letterF()));
    EXPECT_EQ(form.Point(0, 0), colorOf(red));
    EXPECT_EQ(form.Point(15, 5), 0x404040);
    form.Line(10, 0, 12, 2, 0xFFFFFF, forms::LineBox::Filled);
    EXPECT_EQ(form.Image().image().format(), QImage::Format_RGB32);
    EXPECT_EQ(form.Image().image().size(), QSize(20, 10));
    EXPECT_EQ(form.Point(11, 1), 0xFFFFFF);
}

} // namespace
