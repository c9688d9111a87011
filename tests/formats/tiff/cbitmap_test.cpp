// The DIB builder: colour tables, and bitmaps from DIB rows padded to 4 bytes, stored
// bottom-up or top-down.

#include "formats/tiff/cbitmap.h"
#include "formats/tiff/fixtures.h"

#include <gtest/gtest.h>

namespace tifftest {
namespace {

using CBitmap::RGBQUAD;

TEST(CBitmapPaletteTest, MonoPaletteFollowsThePhotometric) {
    // Photometric 0 puts white at entry 0 and 1 puts it at entry 1. Any other value leaves both
    // entries zero.
    EXPECT_EQ(CBitmap::SetMonoPalette(0), (CBitmap::MonoPalette{RGBQUAD{255, 255, 255, 0}, {}}));
    EXPECT_EQ(CBitmap::SetMonoPalette(1), (CBitmap::MonoPalette{RGBQUAD{}, {255, 255, 255, 0}}));
    EXPECT_EQ(CBitmap::SetMonoPalette(2), (CBitmap::MonoPalette{}));
}

// Entry i has the value i * 255 / (2^bits - 1). With 4 bits the step is 255 / 15 = 17, with 2 bits
// it is 85, and with 1 bit entry 1 is 255. Sixteen bits is capped at 256 entries, and 0 or 9 bits
// gives none. For 8 bits, ramp holds 768 = 3 * 256 values.
TEST(CBitmapPaletteTest, GrayRampSteps) {
    const CBitmap::GrayPalette eight = CBitmap::MakeGrayPalette(8);
    ASSERT_EQ(eight.entries.size(), 256u);
    for (int i = 0; i < 256; ++i) {
        const auto v = std::uint8_t(i);
        EXPECT_EQ(eight.entries[i], (RGBQUAD{v, v, v, 0}));
    }
    EXPECT_EQ(eight.ramp.size(), 768u);
    const CBitmap::GrayPalette four = CBitmap::MakeGrayPalette(4);
    ASSERT_EQ(four.entries.size(), 16u);
    EXPECT_EQ(four.entries[1].rgbRed, 17);
    EXPECT_EQ(four.entries[15].rgbRed, 255);
    EXPECT_EQ(CBitmap::MakeGrayPalette(2).entries[1].rgbGreen, 85);
    EXPECT_EQ(CBitmap::MakeGrayPalette(1).entries[1].rgbBlue, 255);
    EXPECT_EQ(CBitmap::MakeGrayPalette(16).entries.size(), 256u);
    EXPECT_TRUE(CBitmap::MakeGrayPalette(0).entries.empty());
    EXPECT_TRUE(CBitmap::MakeGrayPalette(9).entries.empty());
}

TEST(CBitmapPaletteTest, PaletteFromColorMap) {
    const CBitmap::Palette p =
        CBitmap::SetPaletteFromColorMap(std::vector<std::uint8_t>{10, 20, 30, 40, 50});
    // The bytes 10, 20, 30 land with 30 in the first member and 10 in the third, so each triple of
    // the map is stored reversed.
    EXPECT_EQ(p[0], (RGBQUAD{30, 20, 10, 0}));
    EXPECT_EQ(p[1], RGBQUAD{}); // the map has no whole entry for index 1
    std::vector<std::uint8_t> big(800, 7);
    // 800 bytes hold more than 256 * 3 = 768, so the last of the 256 entries is filled.
    EXPECT_EQ(CBitmap::SetPaletteFromColorMap(big)[255], (RGBQUAD{7, 7, 7, 0}));
}

// Widths 1 to 5 at each depth: the padded row length, and the last pixel of every row
// (the one right before the padding) in its place.
class DibPaddingTest : public ::testing::TestWithParam<int> {};

TEST_P(DibPaddingTest, TrueColorRowsArePaddedToFourBytes) {
    const int width = GetParam();
    const int height = 3;
    const auto rowBytes = static_cast<std::size_t>(CBitmap::DibRowBytes(width, 24));
    EXPECT_EQ(rowBytes % 4, 0u);
    // A row of width 5 needs 15 bytes and pads to 16. A row of width 1 needs 3 and pads to 4.
    EXPECT_LT(rowBytes - std::size_t(width) * 3, 4u);
    // Bottom-up: buffer row k holds picture row height - 1 - k; fill bytes are 0xCC.
    std::vector<std::uint8_t> dib(rowBytes * height, 0xCC);
    for (int k = 0; k < height; ++k) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = dib.data() + k * rowBytes + x * 3;
            p[0] = std::uint8_t(x);                // blue
            p[1] = std::uint8_t(k);                // green
            p[2] = std::uint8_t(100 + x + 10 * k); // red
        }
    }
    const CBitmap::Bitmap bitmap = CBitmap::CreateTrueColorBitmap(dib, width, height, false, 1);
    ASSERT_FALSE(bitmap.isNull());
    const pixels::ConstView v = bitmap.view();
    for (int y = 0; y < height; ++y) {
        const int k = height - 1 - y;
        for (int x = 0; x < width; ++x) {
            // Each output pixel is four bytes: blue, green and red as in the DIB, then 0xFF.
            const std::uint8_t* p = v.row(y) + 4 * x;
            EXPECT_EQ(p[0], x);
            EXPECT_EQ(p[1], k);
            EXPECT_EQ(p[2], 100 + x + 10 * k);
            EXPECT_EQ(p[3], 0xFF);
        }
    }
    // One byte short of the last padded row builds nothing.
    dib.pop_back();
    // The buffer must hold rowBytes * height bytes, padding of the last row included.
    EXPECT_TRUE(CBitmap::CreateTrueColorBitmap(dib, width, height, false, 1).isNull());
}

TEST_P(DibPaddingTest, MonoAndPalettedRowsArePaddedToFourBytes) {
    const int width = GetParam();
    const CBitmap::MonoPalette mono = CBitmap::SetMonoPalette(1);
    // Two rows top-down, the first all ones then a fill of ones; the second alternating.
    const auto monoRow = static_cast<std::size_t>(CBitmap::DibRowBytes(width, 1));
    // Up to 8 one-bit pixels fit in one byte, which pads to 4, for every width tested.
    EXPECT_EQ(monoRow, 4u);
    std::vector<std::uint8_t> bits(monoRow * 2, 0xFF);
    // 0x55 is 01010101, read from the high bit first. Pixel 0 is 0, which is black under
    // photometric 1, and pixel 1 is 1, which is white.
    bits[monoRow] = 0x55;
    const CBitmap::Bitmap m = CBitmap::CreateMonoBitmap(bits, width, 2, true, 0, mono);
    ASSERT_FALSE(m.isNull());
    for (int x = 0; x < width; ++x) {
        EXPECT_EQ(m.view().row(0)[4 * x], 255);
        EXPECT_EQ(m.view().row(1)[4 * x], x % 2 ? 255 : 0);
    }
    CBitmap::Palette palette{};
    palette[7] = {1, 2, 3, 0};
    const auto row8 = static_cast<std::size_t>(CBitmap::DibRowBytes(width, 8));
    std::vector<std::uint8_t> indices(row8, 0);
    // The index goes at the last pixel before the padding. Every other pixel uses entry 0, which
    // is zero.
    indices[std::size_t(width) - 1] = 7;
    const CBitmap::Bitmap p = CBitmap::CreatePalettedBitmap(indices, width, 1, false, 256, palette);
    ASSERT_FALSE(p.isNull());
    const std::uint8_t* last = p.view().row(0) + 4 * (width - 1);
    EXPECT_EQ((std::vector<int>{last[0], last[1], last[2], last[3]}),
              (std::vector<int>{1, 2, 3, 255}));
    indices.resize(row8 - 1);
    EXPECT_TRUE(CBitmap::CreatePalettedBitmap(indices, width, 1, false, 256, palette).isNull());
}

INSTANTIATE_TEST_SUITE_P(Widths, DibPaddingTest, ::testing::Values(1, 2, 3, 4, 5));

TEST(CBitmapTest, ColoursBeyondTheUsedEntriesAreBlack) {
    CBitmap::Palette palette{};
    palette[0] = {9, 9, 9, 0};
    palette[1] = {200, 100, 50, 0};
    const std::vector<std::uint8_t> dib{0, 1, 0, 0};
    // The 2-pixel row pads to 4 bytes. With only 1 entry in use, index 1 shows as black even
    // though palette[1] is set.
    const CBitmap::Bitmap b = CBitmap::CreatePalettedBitmap(dib, 2, 1, true, 1, palette);
    ASSERT_FALSE(b.isNull());
    EXPECT_EQ(b.view().row(0)[0], 9);
    EXPECT_EQ(b.view().row(0)[4], 0);
}

TEST(CBitmapTest, ThirtyTwoBitRowsBecomeOpaqueAndOtherKindsBuildNothing) {
    const std::vector<std::uint8_t> dib{1, 2, 3, 0, 4, 5, 6, 0};
    const CBitmap::Bitmap b = CBitmap::CreateTrueColorBitmap(dib, 2, 1, false, 0);
    ASSERT_FALSE(b.isNull());
    // The fourth byte of each 32-bit pixel is replaced by 255, whatever it held.
    EXPECT_EQ(pixelsOf(b.view()).bgrx, (std::vector<std::uint8_t>{1, 2, 3, 255, 4, 5, 6, 255}));
    EXPECT_TRUE(CBitmap::CreateTrueColorBitmap(dib, 2, 1, false, 2).isNull());
    EXPECT_TRUE(CBitmap::CreateTrueColorBitmap(dib, 0, 1, false, 0).isNull());
}

} // namespace
} // namespace tifftest
