// The effects over the main window's picture boxes, as the FX buttons call them: from the
// FX base Picture1's picture into the bordered FX output box picTemp.

#include "app/frmvode.h"
#include "effects/effect_frame.h"
#include "effects/effects.h"
#include "forms/testing/scripted_services.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A 6 x 5 "F" in red on blue, with a green stroke: flips, cuts and channel swaps show.
QImage letterF() {
    static const char* rows[] = {"######", "#.....", "####..", "#...g.", "#....."};
    QImage img(6, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            const char c = rows[y][x];
            img.setPixel(x, y,
                         c == '#'   ? qRgb(230, 20, 40)
                         : c == 'g' ? qRgb(5, 200, 90)
                                    : qRgb(10, 30, 240));
        }
    }
    return img;
}

// Every pixel's four bytes as stored.
std::vector<QRgb> rawPixels(const QImage& image) {
    std::vector<QRgb> out;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        out.insert(out.end(), line, line + image.width());
    }
    return out;
}

class EffectFrame : public ::testing::Test {
protected:
    QImage output() { return window.picTemp.Image().image(); }

    forms::testing::ScriptedServices fake;
    app::FrmVodE window;
};

// An identity effect gives the picture back, the same size, opaque; the bordered box's
// drawing surface is exactly the picture, so its outer size is 4 pixels more each way.
TEST_F(EffectFrame, RoundTripThroughTheFxOutputBox) {
    const QImage f = letterF();
    window.Picture1.setPicture(forms::Picture(f));
    KetraModule1::ApplyLighten(window.Picture1, window.picTemp, 0);
    EXPECT_EQ(window.picTemp.clientPixelSize(), QSize(6, 5));
    EXPECT_EQ(window.picTemp.Width(), (6 + 4) * 15.0);
    EXPECT_EQ(window.picTemp.Height(), (5 + 4) * 15.0);
    ASSERT_EQ(output().size(), QSize(6, 5));
    EXPECT_EQ(rawPixels(output()), rawPixels(f));
    EXPECT_TRUE(window.picTemp.Picture().isNothing());
}

// The frame hands the kernels the picture's pixels and draws what they give, whatever
// the box held before (a larger earlier result, a picture of its own).
TEST_F(EffectFrame, DrawsTheKernelsResultOverWhateverTheBoxHeld) {
    window.picTemp.setPicture(forms::Picture(QImage(40, 30, QImage::Format_RGB32)));
    window.Picture1.setPicture(forms::Picture(letterF()));
    KetraModule1::ApplyEmboss(window.Picture1, window.picTemp, 100);
    QImage expected(6, 5, QImage::Format_RGB32);
    const QImage f = letterF();
    ASSERT_EQ(effects::ApplyEmboss({f.constBits(), f.bytesPerLine(), 6, 5},
                                   {expected.bits(), expected.bytesPerLine(), 6, 5}, 100),
              effects::Status::done);
    EXPECT_EQ(rawPixels(output()), rawPixels(expected));
    EXPECT_TRUE(window.picTemp.Picture().isNothing());
}

// No picture, or an icon: nothing is drawn and the output box keeps its size and image.
// (Read literally, the frame sized the box from the previous run and drew a black block,
// or a grey one for Lighten; NoGreen gave up half-way with the box emptied.)
TEST_F(EffectFrame, AnEmptySourceLeavesTheOutputBoxAsItWas) {
    window.Picture1.setPicture(forms::Picture(letterF()));
    KetraModule1::ApplyNegative(window.Picture1, window.picTemp);
    const std::vector<QRgb> before = rawPixels(output());
    QImage icon(3, 3, QImage::Format_ARGB32_Premultiplied);
    icon.fill(qRgba(10, 20, 30, 255));
    for (const forms::Picture& empty :
         {forms::Picture(), forms::Picture(icon, forms::Picture::Icon)}) {
        window.Picture1.setPicture(empty);
        EXPECT_EQ(KetraModule1::ApplyNoGreen(window.Picture1, window.picTemp), 0);
        KetraModule1::ApplyLighten(window.Picture1, window.picTemp, 50);
        KetraModule1::ApplyBlurMore(window.Picture1, window.picTemp);
        EXPECT_EQ(window.picTemp.clientPixelSize(), QSize(6, 5));
        EXPECT_EQ(rawPixels(output()), before);
    }
}

// A bitmap with transparency is made opaque as saving it would: its colours taken back
// out of their premultiplied form, the fourth byte 0xFF.
TEST_F(EffectFrame, ATransparentBitmapIsMadeOpaqueFirst) {
    QImage straight(3, 2, QImage::Format_ARGB32);
    straight.setPixel(0, 0, qRgba(255, 100, 50, 128));
    straight.setPixel(1, 0, qRgba(255, 100, 50, 0));
    straight.setPixel(2, 0, qRgba(10, 20, 30, 255));
    straight.setPixel(0, 1, qRgba(0, 0, 0, 0));
    straight.setPixel(1, 1, qRgba(200, 201, 202, 10));
    straight.setPixel(2, 1, qRgba(1, 2, 3, 254));
    const QImage premultiplied = straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    window.Picture1.setPicture(forms::Picture(premultiplied));
    KetraModule1::AdjustRGB(window.Picture1, window.picTemp, 0, 0, 0);
    EXPECT_EQ(rawPixels(output()), rawPixels(premultiplied.convertToFormat(QImage::Format_RGB32)));
    EXPECT_EQ(output().pixel(0, 0), qRgb(255, 100, 50));
}

// The source box itself as the destination: its picture is read, then removed.
TEST_F(EffectFrame, TheSourceBoxCanTakeItsOwnResult) {
    window.picTemp.setPicture(forms::Picture(letterF()));
    KetraModule1::ApplyNegative(window.picTemp, window.picTemp);
    QImage negative = letterF();
    negative.invertPixels();
    EXPECT_EQ(rawPixels(output()), rawPixels(negative));
    EXPECT_TRUE(window.picTemp.Picture().isNothing());
}

} // namespace
