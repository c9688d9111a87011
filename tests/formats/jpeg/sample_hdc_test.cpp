// SampleHDC on a picture box: the persistent image's pixels go to the encoder as they are.

#include "formats/jpeg/encoder_harness.h"
#include "formats/jpeg/sample_hdc.h"
#include "forms/forms.h"

#include <gtest/gtest.h>

namespace {

// A pixel-scale form with a persistent, borderless 10 x 8 box showing a red "F" on blue.
struct BoxForm : forms::Form {
    BoxForm() : forms::Form("FrmJpeg") {
        forms::ConstructionGuard building;
        setScaleMode(3);
        picSmall.setBorderStyle(0);
        picSmall.setScaleMode(3);
        picSmall.setAutoRedraw(true);
        picSmall.setBackColor(0xFF0000); // blue (&H00BBGGRR)
        picSmall.setGeometryTwips(0, 0, 10 * 15, 8 * 15);
    }
    forms::PictureBox picSmall{*this, "picSmall"};
};

// Copies row by row because a QImage scan line may be longer than width × 4 bytes. Bgrx rows are
// packed. The image must already hold 4 bytes per pixel.
jpegtest::Bgrx pixelsOf(const QImage& image) {
    jpegtest::Bgrx out{
        image.width(), image.height(),
        std::vector<std::uint8_t>(static_cast<std::size_t>(image.width()) * image.height() * 4)};
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        std::copy(row, row + image.width() * 4, out.at(0, y));
    }
    return out;
}

TEST(JpegSampleHdc, PersistentImageIsSampledAsItIs) {
    BoxForm f;
    const char* rows[] = {"#####.", "#.....", "####..", "#.....", "#....."};
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            if (rows[y][x] == '#') {
                f.picSmall.PSet(2 + x, 1 + y, 0x0000FF); // red
            }
        }
    }
    const QImage shown = f.picSmall.Image().image();
    ASSERT_EQ(shown.size(), QSize(10, 8));
    // Format_RGB32 stores each pixel as 0xffRRGGBB. In memory on little-endian hosts that reads B,
    // G, R, X, which is the layout Bgrx expects.
    const jpegtest::Bgrx expected = pixelsOf(shown.convertToFormat(QImage::Format_RGB32));

    cJPEG enc;
    enc.SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
    enc.Quality(100);
    enc.Comment(u"");
    // A return value of 0 means the whole 10 × 8 box was sampled.
    ASSERT_EQ(enc.SampleHDC(f.picSmall.hDC(), 10, 8), 0);
    const auto bytes = enc.EncodeToMemory();
    jpegtest::Settings s;
    s.quality = 100;
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
              jpegtest::encodeReference(expected, s));

    // A part of the box.
    ASSERT_EQ(enc.SampleHDC(f.picSmall.hDC(), 6, 5, 2, 1), 0);
    EXPECT_EQ(enc.imgWidth(), 6);
    EXPECT_EQ(enc.imgHeight(), 5);
}

TEST(JpegSampleHdc, NothingToSampleGivesOne) {
    BoxForm f;
    cJPEG enc;
    // A default DeviceContext has no pixels. A zero width, a width of 11 (the box is 10) and a
    // 10-wide rectangle starting at column 1 all return 1.
    EXPECT_EQ(enc.SampleHDC(forms::DeviceContext(), 10, 8), 1);
    EXPECT_EQ(enc.SampleHDC(f.picSmall.hDC(), 0, 8), 1);
    EXPECT_EQ(enc.SampleHDC(f.picSmall.hDC(), 11, 8), 1);
    EXPECT_EQ(enc.SampleHDC(f.picSmall.hDC(), 10, 8, 1, 0), 1);
    // The failed samples leave no image, so encoding raises. withFormsErrors turns that error into
    // a forms::Error.
    EXPECT_THROW(jpeg::withFormsErrors([&] { return enc.EncodeToMemory(); }), forms::Error);
}

TEST(JpegSampleHdc, EncoderErrorsReachTheCallerAsFormsErrors) {
    BoxForm f;
    cJPEG enc;
    try {
        // A side over 65535 raises instead of returning 1. The forms error keeps number 1, source
        // "cJPEG" and the limit in its text.
        enc.SampleHDC(f.picSmall.hDC(), 70000, 8);
        FAIL();
    } catch (const forms::Error& e) {
        EXPECT_EQ(e.number, 1);
        EXPECT_EQ(e.source, "cJPEG");
        EXPECT_TRUE(e.description.contains("65535"));
    }
    try {
        jpeg::withFormsErrors([&] { enc.SetSamplingFrequencies(0, 1, 1, 1, 1, 1); });
        FAIL();
    } catch (const forms::Error& e) {
        EXPECT_EQ(e.number, 1);
        EXPECT_EQ(e.description, "Invalid Sampling Value");
    }
}

} // namespace
