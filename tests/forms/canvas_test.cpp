#include "fixtures.h"
#include "forms/forms.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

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
    // Corners given the other way round make the same boxes, both corners included.
    CanvasForm g;
    g.box.Line(6, 5, 1, 1, 0xFFFFFF, forms::LineBox::Box);
    EXPECT_EQ(g.box.Point(1, 1), 0xFFFFFF);
    EXPECT_EQ(g.box.Point(6, 5), 0xFFFFFF);
    EXPECT_EQ(g.box.Point(3, 3), 0);
    g.box.Line(9, 7, 8, 6, 0x00FF00, forms::LineBox::Filled);
    EXPECT_EQ(g.box.Point(8, 6), 0x00FF00);
    EXPECT_EQ(g.box.Point(9, 7), 0x00FF00);
    EXPECT_EQ(g.box.Point(7, 6), 0);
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

TEST(CanvasTest, InsideSolidPenLiesInsideTheBox) {
    // Boxes with a 2-pixel pen of style 6, given by two corners (pixels, both inside the
    // box), and the rows and columns the pen must cover inside the 10 x 8 box.
    struct Case {
        int x1, y1, x2, y2;
        std::vector<QPoint> painted;
        std::vector<QPoint> untouched;
    };
    const Case cases[] = {
        // An outline: two columns and two rows inside each edge, the middle left empty,
        // nothing outside.
        {1,
         1,
         8,
         6,
         {{1, 1}, {2, 2}, {8, 6}, {7, 5}, {1, 6}, {8, 1}, {2, 4}, {7, 3}},
         {{0, 0}, {0, 3}, {9, 3}, {4, 0}, {4, 7}, {3, 3}, {6, 4}}},
        // Corners given the other way round.
        {8, 6, 1, 1, {{1, 1}, {8, 6}, {2, 5}}, {{0, 3}, {9, 3}, {4, 3}}},
        // A band two rows high, as the form gradient draws (corners (0, Y) and (W, Y - 1)
        // with W far beyond the right edge): both rows whole, the rows around untouched.
        {0, 4, 100000, 3, {{0, 3}, {9, 3}, {0, 4}, {9, 4}}, {{0, 2}, {9, 2}, {0, 5}, {9, 5}}},
        // Narrower than two pens: filled.
        {3, 2, 5, 6, {{3, 2}, {4, 4}, {5, 6}}, {{2, 4}, {6, 4}, {4, 1}, {4, 7}}},
    };
    for (const Case& c : cases) {
        CanvasForm f;
        f.box.setDrawStyle(6);
        f.box.setDrawWidth(2);
        f.box.Line(c.x1, c.y1, c.x2, c.y2, 0xFFFFFF, forms::LineBox::Box);
        for (QPoint p : c.painted) {
            EXPECT_EQ(f.box.Point(p.x(), p.y()), 0xFFFFFF)
                << c.x1 << "," << c.y1 << " " << p.x() << "," << p.y();
        }
        for (QPoint p : c.untouched) {
            EXPECT_EQ(f.box.Point(p.x(), p.y()), 0)
                << c.x1 << "," << c.y1 << " " << p.x() << "," << p.y();
        }
    }
    // An xor pen changes each pixel of the outline once, corners included.
    CanvasForm f;
    f.box.setDrawStyle(6);
    f.box.setDrawWidth(2);
    f.box.setDrawMode(7);
    f.box.Line(1, 1, 8, 6, 0xFFFFFF, forms::LineBox::Box);
    EXPECT_EQ(f.box.Point(1, 1), 0xFFFFFF);
    EXPECT_EQ(f.box.Point(2, 2), 0xFFFFFF);
    EXPECT_EQ(f.box.Point(1, 4), 0xFFFFFF);
    // Other pens keep to the outline's middle: a solid 2-pixel pen reaches outside.
    CanvasForm g;
    g.box.setDrawWidth(2);
    g.box.Line(1, 1, 8, 6, 0xFFFFFF, forms::LineBox::Box);
    EXPECT_EQ(g.box.Point(0, 3), 0xFFFFFF);
}

TEST(CanvasTest, ColourComponentsAbove255CountAs255) {
    EXPECT_EQ(forms::RGB(356, 0, 0), 0x0000FFu);
    EXPECT_EQ(forms::RGB(255, 256, 1000), 0xFFFFFFu);
    EXPECT_EQ(forms::RGB(100, 32767, 7), 0x07FF64u);
    EXPECT_EQ(forms::RGB(145, 6, 117), 0x750691u);
    CanvasForm f;
    f.box.Line(0, 0, 3, 3, forms::RGB(356, 300, 100), forms::LineBox::Filled);
    EXPECT_EQ(f.box.Point(1, 1), 0x64FFFF);
}

TEST(CanvasTest, ClientPixelSizeSizesTheDrawingSurfaceExactly) {
    // Sized by its outside in twips, a bordered box draws 2 pixels fewer on each side;
    // sized by its client area, it draws exactly what was asked.
    struct Case {
        std::int16_t border;
        int width, height;
    };
    for (const Case c :
         {Case{1, 100, 50}, Case{1, 1, 1}, Case{1, 0, 0}, Case{0, 100, 50}, Case{0, 1, 1}}) {
        CanvasForm f;
        f.box.setBorderStyle(c.border);
        f.box.setWidth(c.width);
        f.box.setHeight(c.height);
        const int border = c.border == 1 ? 4 : 0;
        EXPECT_EQ(f.box.clientPixelSize(),
                  QSize(std::max(0, c.width - border), std::max(0, c.height - border)));

        int resizes = 0;
        f.box.Resize = [&] { ++resizes; };
        f.box.setClientPixelSize(c.width, c.height);
        EXPECT_EQ(f.box.clientPixelSize(), QSize(c.width, c.height)) << c.border;
        EXPECT_DOUBLE_EQ(f.box.ScaleWidth(), c.width);
        EXPECT_DOUBLE_EQ(f.box.ScaleHeight(), c.height);
        EXPECT_DOUBLE_EQ(f.box.Width(), c.width + border);
        EXPECT_EQ(f.box.hDC().width(), c.width);
        EXPECT_EQ(f.box.hDC().height(), c.height);
        EXPECT_EQ(resizes, c.border == 1 ? 1 : 0);
    }
    CanvasForm f;
    f.box.setLeft(3);
    f.box.setClientPixelSize(7, 2);
    EXPECT_DOUBLE_EQ(f.box.Left(), 3);
    EXPECT_THROW(f.box.setClientPixelSize(-1, 2), forms::Error);
    EXPECT_THROW(f.box.setClientPixelSize(100000, 100000), forms::Error); // persistent
    EXPECT_EQ(f.box.clientPixelSize(), QSize(7, 2));
}

TEST(CanvasTest, SizesThatAreNotNumbersOrAbsurdAreRefusedBeforeAnythingChanges) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const bool persistent : {true, false}) {
        // Not a number is refused where it is given; where it means "left out" (the
        // sizes of Move and PaintPicture) it keeps the value.
        for (const double v : {nan, inf, -inf, 1e300, 1e30}) {
            const bool given = !std::isnan(v);
            CanvasForm f;
            f.box.setAutoRedraw(persistent);
            f.box.PSet(2, 2, 0xFFFFFF);
            EXPECT_THROW(f.box.setWidth(v), forms::Error) << v;
            EXPECT_THROW(f.box.setHeight(v), forms::Error) << v;
            EXPECT_THROW(f.box.Move(v), forms::Error) << v;
            if (given) {
                EXPECT_THROW(f.box.Move(0, 0, v, 5), forms::Error) << v;
            }
            EXPECT_DOUBLE_EQ(f.box.Width(), 10);
            EXPECT_DOUBLE_EQ(f.box.Height(), 8);
            EXPECT_EQ(f.box.Point(2, 2), 0xFFFFFF);

            f.setClientSizeTwips(300, 150);
            EXPECT_THROW(f.setClientSizeTwips(v, 150), forms::Error) << v;
            EXPECT_THROW(f.setClientSizeTwips(300, v), forms::Error) << v;
            EXPECT_THROW(f.Move(v), forms::Error) << v;
            if (given) {
                EXPECT_THROW(f.setWidth(v), forms::Error) << v;
            }
            EXPECT_EQ(f.clientPixelSize(), QSize(20, 10));

            // Drawing at such a place is refused too; reading or setting a pixel there
            // finds none.
            if (given) {
                EXPECT_THROW(f.box.PaintPicture(forms::Picture(letterF()), 0, 0, v, 5),
                             forms::Error);
            }
            EXPECT_THROW(f.box.PaintPicture(forms::Picture(letterF()), v, 0), forms::Error);
            EXPECT_THROW(f.box.Line(0, 0, v, 3), forms::Error);
            EXPECT_EQ(f.box.Point(v, 1), -1);
            f.box.PSet(v, 1, 0x00FF00);
            EXPECT_EQ(f.box.Point(2, 2), 0xFFFFFF);
        }
    }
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
