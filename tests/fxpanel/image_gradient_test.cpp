/*
 * Tests the image-gradient handlers on the main window: a render blends the base in pic1grad with
 * the gradient picture in pic2grad, across or down, into picDest, which also becomes the canvas.
 * Each test first gives the three boxes one size and plain pictures through setPictures, then
 * clicks a direction, which renders and resizes the start and end sliders to the new direction's
 * length. Later slider moves, picture swaps, reset and the image check box each redraw, so the
 * tests read the canvas after each step. BlendValue's packed alpha is checked on its own, and a
 * final test shows a render leaves the FX base, the undo copy and the canvas pixel buffers as they
 * were.
 */
#include "gradient_fixture.h"

#include <QTemporaryDir>
#include <vector>

namespace app::testing {
namespace {

constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb black = 0xFF000000;

using ImageGradient = GradientWindowTest;

// White base, black gradient picture: every pixel of the ramp gets one blend, so its
// value is 255 minus its alpha.
TEST_F(ImageGradient, HorizontalRampOnePixelPerColumn) {
    // Range 0 to 256 over 256 columns gives one alpha per column: slice k, alpha k, lands on
    // column k + 1.
    setPictures(256, 4, white, black);
    w.cmdGradV(0).userClick();

    EXPECT_EQ(w.gradHpub, forms::True);
    EXPECT_EQ(w.gradVpub, forms::False);
    EXPECT_TRUE(w.optDirection(0).Value());
    EXPECT_EQ(w.cmbDirection.ListIndex(), 0);
    EXPECT_EQ(w.hStart.Max(), 256);
    EXPECT_EQ(w.hEnd.Max(), 256);
    // The end slider's value is clamped to its new maximum of 256.
    EXPECT_EQ(w.hEnd.Value(), 256); // moved down from 32767 by its new maximum

    ASSERT_EQ(canvas().size(), QSize(256, 4));
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(canvasRed(0, y), 255);
        // Column x gets alpha x - 1, so red is 255 - (x - 1) = 256 - x; column 0 lies before the
        // first slice and keeps white.
        for (int x = 1; x < 256; ++x) {
            ASSERT_EQ(canvasRed(x, y), 256 - x) << x << "," << y;
        }
    }
    // The blend is the canvas: the holder and the window show picDest's image itself.
    EXPECT_EQ(w.Picture().image().constBits(), canvas().constBits());
    EXPECT_EQ(w.picDest.Image().image().constBits(), canvas().constBits());
}

// Rows 0, 1, 2, 3, 4, 10, 50, 98, 99 of a 100-pixel ramp; the same numbers serve
// columns of a 100-pixel-wide horizontal ramp.
const std::vector<std::pair<int, int>> hundredPixelRamp = {
    {0, 255}, {1, 252}, {2, 250}, {3, 247}, {4, 245}, {10, 229}, {50, 127}, {98, 4}, {99, 2}};

TEST_F(ImageGradient, VerticalRampOneBlendPerRow) {
    setPictures(64, 100, white, black);
    w.cmdGradV(1).userClick();

    EXPECT_EQ(w.gradVpub, forms::True);
    EXPECT_EQ(w.gradHpub, forms::False);
    // The end slider is clamped to the 100 rows; each row gets one blend spanning the full width,
    // so left, middle and right columns agree.
    EXPECT_EQ(w.hEnd.Value(), 100);
    for (const auto& [row, value] : hundredPixelRamp) {
        for (int x : {0, 31, 63}) {
            EXPECT_EQ(canvasRed(x, row), value) << "row " << row << " x " << x;
        }
    }
}

TEST_F(ImageGradient, NarrowPictureGetsAHorizontalRamp) {
    // 100 / 256 rounds to 0: without slices of at least one pixel only the (empty) tail
    // would be drawn and the picture would stay white.
    setPictures(100, 64, white, black);
    w.cmdGradV(0).userClick();
    for (const auto& [column, value] : hundredPixelRamp) {
        EXPECT_EQ(canvasRed(column, 0), value) << "column " << column;
        EXPECT_EQ(canvasRed(column, 63), value) << "column " << column;
    }
}

// Start beyond end leaves only the tail from column 20 at alpha 255: white before it, black from
// it on.
TEST_F(ImageGradient, StartBeyondEndGivesAHardEdgeAtTheEnd) {
    setPictures(100, 64, white, black);
    w.cmdGradV(0).userClick();
    w.hStart.setValue(60);
    w.hEnd.setValue(20);
    for (int x = 0; x < 100; ++x) {
        ASSERT_EQ(canvasRed(x, 10), x < 20 ? 255 : 0) << x;
    }
}

TEST_F(ImageGradient, StartAndEndAtZeroShowOnlyTheGradientPicture) {
    setPictures(100, 64, white, black);
    w.cmdGradV(0).userClick();
    // With the end at 0 the tail spans the whole width at alpha 255, so every pixel is the black
    // gradient picture.
    w.hEnd.setValue(0);
    const QImage all = canvas();
    for (int y = 0; y < all.height(); ++y)
        for (int x = 0; x < all.width(); ++x)
            ASSERT_EQ(all.pixel(x, y), black) << x << "," << y;
}

TEST_F(ImageGradient, SwitchingDirectionMovesTheEndSliderToTheNewMaximum) {
    setPictures(100, 64, white, black);
    w.cmdGradV(0).userClick();
    w.hEnd.setValue(90);

    // Going down shrinks both maxima to 64 rows and clamps the end from 90 to 64.
    w.cmdGradV(1).userClick();
    EXPECT_EQ(w.hStart.Max(), 64);
    EXPECT_EQ(w.hEnd.Max(), 64);
    EXPECT_EQ(w.hEnd.Value(), 64);
    EXPECT_EQ(canvasRed(50, 63), 255 - 252); // the ramp's last row on a 64-row ramp
    EXPECT_EQ(canvasRed(50, 0), 255);

    // Back across: the end slider stays where it is, within the wider range.
    w.cmdGradV(0).userClick();
    // Going back across widens the maximum to 100 but keeps the end at 64, so columns 64 to 99 are
    // the black tail and column 63 is still ramp.
    EXPECT_EQ(w.hEnd.Max(), 100);
    EXPECT_EQ(w.hEnd.Value(), 64);
    EXPECT_EQ(canvasRed(64, 5), 0);
    EXPECT_EQ(canvasRed(99, 5), 0);
    EXPECT_GT(canvasRed(63, 5), 0);
}

TEST_F(ImageGradient, SwappingTwiceGivesBackBothPictures) {
    setPictures(40, 30, qRgb(200, 10, 10), qRgb(10, 10, 200));
    w.cmdGradV(0).userClick();
    const QImage base = w.pic1grad.Picture().image();
    const QImage gradient = w.pic2grad.Picture().image();

    // cmdSwapPic(0) exchanges base and gradient picture; a second swap restores both exactly, so
    // nothing is lost in between.
    w.cmdSwapPic(0).userClick();
    EXPECT_EQ(w.pic1grad.Picture().image(), gradient);
    EXPECT_EQ(w.pic2grad.Picture().image(), base);
    // Any swap redraws vertically.
    EXPECT_EQ(w.gradVpub, forms::True);
    // The top row of a vertical ramp is the base alone, here the former gradient picture.
    EXPECT_EQ(canvas().pixel(5, 0), gradient.pixel(5, 0)); // the swapped base at the top

    w.cmdSwapPic(0).userClick();
    EXPECT_EQ(w.pic1grad.Picture().image(), base);
    EXPECT_EQ(w.pic2grad.Picture().image(), gradient);
}

TEST_F(ImageGradient, MaterialImageBecomesBaseOrGradientPicture) {
    setPictures(40, 30, white, white);
    w.cmdGradV(1).userClick();
    w.hEnd.setValue(20); // the gradient picture alone from row 20 on
    w.picSmall.setAutoSize(true);
    w.picSmall.setPicture(forms::Picture(plainImage(40, 30, qRgb(0, 128, 0))));

    // cmdSwapPic(2) copies picSmall's picture into the gradient picture, cmdSwapPic(1) into the
    // base; the green shows in the tail at row 29 (past the end at 20) and in the top row
    // respectively.
    w.cmdSwapPic(2).userClick();
    EXPECT_EQ(w.pic2grad.Picture().image().pixel(3, 3), qRgb(0, 128, 0));
    EXPECT_EQ(canvas().pixel(3, 29), qRgb(0, 128, 0)); // the tail at the bottom

    w.cmdSwapPic(1).userClick();
    EXPECT_EQ(w.pic1grad.Picture().image().pixel(3, 3), qRgb(0, 128, 0));
    EXPECT_EQ(canvas().pixel(3, 0), qRgb(0, 128, 0));
}

// Reset replaces the red gradient picture with a black one of the box size and renders down; row
// 15 of 30 reaches alpha 128, giving red 127.
TEST_F(ImageGradient, ResetBringsBackTheBlackGradientPictureVertically) {
    setPictures(40, 30, white, qRgb(255, 0, 0));
    w.cmdGradV(0).userClick();
    w.cmdGradReset.userClick();
    EXPECT_EQ(w.gradVpub, forms::True);
    EXPECT_EQ(w.pic2grad.Picture().image().size(), QSize(40, 30));
    EXPECT_EQ(w.pic2grad.Picture().image().pixel(20, 15), black);
    EXPECT_EQ(canvas().pixel(20, 0), white);
    EXPECT_EQ(canvasRed(20, 15), 255 - 128);
}

class ImageCheckBox : public GradientWindowTest {
protected:
    // Each test gets its own temporary folder for the files PubPath names; the panel is shown as
    // when the check box is used.
    ImageCheckBox() {
        EXPECT_TRUE(m_folder.isValid());
        setPictures(40, 30, white, black);
        w.FrameGradFX.setVisible(true);
    }
    // Writes raw bytes, so a file can exist without being a readable picture.
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = m_folder.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // A 20 x 10 BMP, smaller than the 40 x 30 boxes, so a stretched load is visible in the box
    // size.
    QString picture(const QString& name, QRgb color) {
        const QString path = m_folder.filePath(name);
        EXPECT_TRUE(plainImage(20, 10, color).save(path, "BMP"));
        return path;
    }

private:
    QTemporaryDir m_folder;
};

TEST_F(ImageCheckBox, LoadsTheSelectedFileAndKeepsTheDirection) {
    w.cmdGradV(0).userClick();
    w.hEnd.setValue(20); // the gradient picture alone from column 20 on
    w.PubPath = picture("green.bmp", qRgb(0, 255, 0));

    w.ckGradPic(0).setValue(1);
    EXPECT_EQ(w.gradHpub, forms::True);
    // The file, stretched to the box, is the gradient picture; the black one is kept.
    EXPECT_EQ(w.pic2grad.Picture().image().size(), QSize(40, 30));
    EXPECT_EQ(w.pic2grad.Picture().image().pixel(39, 29), qRgb(0, 255, 0));
    EXPECT_EQ(canvas().pixel(39, 15), qRgb(0, 255, 0));

    // Unchecking brings back the black picture kept aside and redraws in the same direction.
    w.ckGradPic(0).setValue(0);
    EXPECT_EQ(w.gradHpub, forms::True);
    EXPECT_EQ(w.pic2grad.Picture().image().pixel(39, 29), black);
    EXPECT_EQ(canvas().pixel(39, 15), black);
}

TEST_F(ImageCheckBox, UnreadableFileLeavesTheGradientPictureAndStillRedraws) {
    w.cmdGradV(0).userClick();
    w.hEnd.setValue(0); // the gradient picture alone
    w.PubPath = file("broken.jpg", "not a picture");
    w.pic2grad.setPicture(forms::Picture(plainImage(40, 30, qRgb(9, 9, 9))));

    w.ckGradPic(0).setValue(1);
    EXPECT_EQ(w.pic2grad.Picture().image().pixel(5, 5), qRgb(9, 9, 9));
    EXPECT_EQ(canvas().pixel(5, 5), qRgb(9, 9, 9)); // redrawn with it
}

TEST_F(ImageCheckBox, NoFileClearsTheGradientPictureToTheBoxBackground) {
    w.cmdGradV(0).userClick();
    w.hEnd.setValue(0);
    // An empty Variant stands for no file chosen.
    w.PubPath = forms::Variant();

    w.ckGradPic(0).setValue(1);
    // pic2grad's background &HC00000& (blue 192) takes the picture's place.
    EXPECT_EQ(canvas().pixel(5, 5), qRgb(0, 0, 192));
}

TEST(ImageGradientBlendValue, DescriptorHoldsTheRoundedAlphaInItsThirdByte) {
    struct Case {
        double alpha;
        std::int32_t descriptor;
    };
    const Case cases[] = {{127.5, 128 << 16}, {300, 255 << 16}, {-3, 0},
                          {0.5, 0},           {1.5, 2 << 16},   {255, 255 << 16}};
    for (const Case& c : cases) {
        EXPECT_EQ(FrmVodE::BlendValue(c.alpha), c.descriptor) << c.alpha;
    }
}

TEST_F(ImageGradient, RenderLeavesTheFxBaseTheUndoCopyAndThePixelBuffers) {
    const forms::Picture fxBase(plainImage(30, 20, qRgb(1, 2, 3)));
    const forms::Picture undo(plainImage(30, 20, qRgb(4, 5, 6)));
    w.Picture1.setPicture(fxBase);
    w.Picture3.setPicture(undo);
    w.Pic1.setPicture(fxBase);
    w.PicImage.setPicture(fxBase);
    // Sizes the canvas pixel buffers from the 30 x 20 pictures just set, before the gradient boxes
    // get their own 40 x 30 size.
    w.SizeCanvasPixelBuffers();
    fxpanel::BitmapBits& buffer = FrmVodEInspector::bmPicImageToChange(w);
    ASSERT_TRUE(buffer.isSized());
    // Fills the buffer with the repeating pattern i x 7 (kept to a byte), so any write by a render
    // shows in the comparison.
    for (std::size_t i = 0; i < buffer.Bits.size(); ++i)
        buffer.Bits[i] = static_cast<std::uint8_t>(i * 7);
    const auto bytesOf = [](const fxpanel::BitmapBits& b) {
        return std::vector<std::uint8_t>(b.Bits.data(), b.Bits.data() + b.Bits.size());
    };
    const std::vector<std::uint8_t> before = bytesOf(buffer);
    const std::vector<std::uint8_t> beforeSource = bytesOf(FrmVodEInspector::bmPic1(w));

    setPictures(40, 30, white, black);
    w.cmdGradV(0).userClick();
    w.cmdGradV(1).userClick();
    w.hStart.setValue(5);

    EXPECT_EQ(canvas().size(), QSize(40, 30));
    // sharesImageWith proves the same image is still held, not a redrawn copy with equal pixels.
    EXPECT_TRUE(w.Picture1.Picture().sharesImageWith(fxBase));
    EXPECT_TRUE(w.Picture3.Picture().sharesImageWith(undo));
    EXPECT_EQ(w.Picture1.Image().image().pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(w.Picture3.Image().image().pixel(0, 0), qRgb(4, 5, 6));
    EXPECT_EQ(bytesOf(FrmVodEInspector::bmPicImage(w)), before);
    EXPECT_EQ(bytesOf(FrmVodEInspector::bmPic1(w)), beforeSource);
}

} // namespace
} // namespace app::testing
