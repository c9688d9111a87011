#include "forms/forms.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// A pixel-scale form holding a frame (twips) and a pixel-scale picture box.
struct UnitsForm : forms::Form {
    UnitsForm() : forms::Form("FrmUnits") {
        forms::ConstructionGuard building;
        setScaleMode(3);
        setClientSizeTwips(9705, 7935);
        frame.setGeometryTwips(5190, 4170, 4530, 4080);
        inFrame.setGeometryTwips(3315, 75, 675, 210);
        onForm.setGeometryTwips(525, 120, 4440, 990);
        viewport.setGeometryTwips(0, 0, 4000, 3090);
        viewport.setScaleMode(3);
        inViewport.setGeometryTwips(3870, 0, 105, 2955);
    }
    forms::Frame frame{*this, "Frame7"};
    forms::CheckBox inFrame{frame, "ckLock"};
    forms::PictureBox onForm{*this, "PicImage"};
    forms::PictureBox viewport{frame, "PicScroll"};
    forms::VScrollBar inViewport{viewport, "VSImage"};
};

TEST(UnitsTest, EachContainerReadsPositionsInItsScale) {
    UnitsForm f;
    // The window measures in pixels: 15 twips make one pixel.
    EXPECT_DOUBLE_EQ(f.onForm.Left(), 35);
    EXPECT_DOUBLE_EQ(f.onForm.Top(), 8);
    EXPECT_DOUBLE_EQ(f.onForm.Width(), 296);
    EXPECT_DOUBLE_EQ(f.onForm.Height(), 66);
    // Inside a frame the numbers are twips.
    EXPECT_DOUBLE_EQ(f.inFrame.Left(), 3315);
    EXPECT_DOUBLE_EQ(f.inFrame.Width(), 675);
    EXPECT_DOUBLE_EQ(f.frame.Left(), 346);
    // Inside a pixel-scale picture box, pixels again.
    EXPECT_DOUBLE_EQ(f.inViewport.Left(), 258);
    EXPECT_DOUBLE_EQ(f.inViewport.Height(), 197);
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 647);
    EXPECT_DOUBLE_EQ(f.ScaleHeight(), 529);
}

TEST(UnitsTest, AssignmentsConvertFromTheContainersScale) {
    UnitsForm f;
    f.frame.setTop(440);
    EXPECT_DOUBLE_EQ(f.frame.topTwips(), 6600);
    f.inFrame.setTop(4600);
    EXPECT_DOUBLE_EQ(f.inFrame.topTwips(), 4600);
    f.inViewport.setLeft(252);
    EXPECT_DOUBLE_EQ(f.inViewport.leftTwips(), 3780);
    // The widget shows the position in pixels.
    EXPECT_EQ(f.frame.widget()->geometry().top(), 440);
    EXPECT_EQ(f.inFrame.widget()->geometry().top(), 307);
    // Fractional pixels stay as assigned.
    f.onForm.setLeft(10.5);
    EXPECT_DOUBLE_EQ(f.onForm.Left(), 10.5);
}

// A fractional length: what the container tells beforehand, the drawing surface of a
// picture box given it and a shape's size on the screen are the same whole pixels, the
// nearest, an exact half away from zero.
struct WholePixelsCase {
    double length;
    int pixels;
};

void PrintTo(const WholePixelsCase& c, std::ostream* os) {
    *os << c.length << " pixels";
}

class WholePixelsTest : public ::testing::TestWithParam<WholePixelsCase> {};

TEST_P(WholePixelsTest, ContainerBoxAndShapeAgree) {
    const WholePixelsCase c = GetParam();
    UnitsForm f;
    forms::PictureBox box{f.viewport, "picSmall"};
    box.setBorderStyle(0);
    forms::Shape shape{f, "Shape2"};

    EXPECT_EQ(f.viewport.lengthToWholePixelsX(c.length), c.pixels);
    EXPECT_EQ(f.viewport.lengthToWholePixelsY(c.length), c.pixels);
    box.setWidth(c.length);
    box.setHeight(c.length);
    EXPECT_EQ(box.clientPixelSize(), QSize(c.pixels, c.pixels));
    shape.Move(3, 4, c.length, c.length);
    EXPECT_EQ(shape.widget()->geometry(), QRect(3, 4, c.pixels, c.pixels));
    // In a frame the unit is the twip: 15 to the pixel.
    EXPECT_EQ(f.frame.lengthToWholePixelsX(c.length * forms::twipsPerPixel), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Lengths, WholePixelsTest,
                         ::testing::Values(WholePixelsCase{0.4, 0}, WholePixelsCase{0.5, 1},
                                           WholePixelsCase{0.6, 1}, WholePixelsCase{2.5, 3},
                                           WholePixelsCase{8191.5, 8192},
                                           WholePixelsCase{8192.5, 8193},
                                           WholePixelsCase{32767.4, 32767},
                                           WholePixelsCase{32767.5, 32768}));

TEST(UnitsTest, UserScaleKeepsItsUnitWhenTheAreaChanges) {
    UnitsForm f;
    f.setScaleHeight(529);
    EXPECT_EQ(f.ScaleMode(), 0);
    EXPECT_DOUBLE_EQ(f.ScaleHeight(), 529);
    // One vertical unit is one pixel: a control at 100 units sits at pixel 100.
    f.onForm.setTop(100);
    EXPECT_EQ(f.onForm.widget()->geometry().top(), 100);
    // The horizontal unit stays the pixel it was.
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 647);
    f.setClientSizeTwips(9705, 9000);
    EXPECT_DOUBLE_EQ(f.ScaleHeight(), 600);
}

TEST(UnitsTest, TwipsScaleAndConversions) {
    UnitsForm f;
    f.setScaleMode(1);
    EXPECT_DOUBLE_EQ(f.onForm.Left(), 525);
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 9705);
    EXPECT_DOUBLE_EQ(f.ScaleX(10, 3, 1), 150);
    EXPECT_DOUBLE_EQ(f.ScaleY(150, 1, 3), 10);
    EXPECT_THROW(f.setScaleMode(9), forms::Error);
}

TEST(UnitsTest, ScreenSizeIsInTwips) {
    EXPECT_GT(forms::Screen::Width(), 0);
    EXPECT_EQ(std::fmod(forms::Screen::Width(), 15.0), 0.0);
    EXPECT_EQ(std::fmod(forms::Screen::Height(), 15.0), 0.0);
}

TEST(UnitsTest, MouseEventsReportTheControlsUnits) {
    UnitsForm f;
    float x = -1, y = -1;
    f.MouseMove = [&](std::int16_t, std::int16_t, float mx, float my) {
        x = mx;
        y = my;
    };
    f.userMouseMove(0, 0, QPointF(120, 80));
    EXPECT_FLOAT_EQ(x, 120);
    EXPECT_FLOAT_EQ(y, 80);
    f.frame.MouseMove = [&](std::int16_t, std::int16_t, float mx, float my) {
        x = mx;
        y = my;
    };
    f.frame.userMouseMove(0, 0, QPointF(2, 3));
    EXPECT_FLOAT_EQ(x, 30);
    EXPECT_FLOAT_EQ(y, 45);
}

} // namespace

TEST(FontTest, TheDesignFontIsANarrowSansSizedInTheControlsPixels) {
    const forms::Font design;
    const QFont f = design.toQFont();
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans Narrow"));
    EXPECT_EQ(f.pixelSize(), 11);
    // "Increment" must fit beside the box of its 69-pixel design check box.
    EXPECT_LE(QFontMetrics(f).horizontalAdvance(QStringLiteral("Increment")), 52);
    forms::Font other;
    other.name = QStringLiteral("DejaVu Serif");
    // Points become pixels at 20 twips a point and 15 twips a pixel.
    for (const auto& [points, pixels] : {std::pair{9.75, 13}, {12.0, 16}, {13.5, 18}, {10.0, 13}}) {
        other.size = points;
        EXPECT_EQ(other.toQFont().pixelSize(), pixels) << points;
    }
    EXPECT_EQ(QFontInfo(other.toQFont()).family(), QStringLiteral("DejaVu Serif"));
}
