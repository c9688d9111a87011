// The reader against libtiff on files made by libtiff's tools and ImageMagick, its
// properties, and every file it must refuse by name.

#include "formats/tiff/cls_tiff.h"
#include "formats/tiff/fixtures.h"
#include "formats/tiff/libtiff_reference.h"
#include "formats/tiff/tiff_writer.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tifftest {
namespace {

using tiffdec::Error;

// Decodes a whole file with default limits and hands the error out when asked. A refused file
// gives an empty 0 x 0 Pixels, so results compare by ==.
Pixels decoded(const std::vector<std::uint8_t>& file, Error* error = nullptr) {
    tiffdec::Decoded d = tiffdec::decode(file, tiffdec::Limits{});
    if (error) {
        *error = d.error;
    }
    return d.bitmap.isNull() ? Pixels{} : pixelsOf(d.bitmap.view());
}

// Every pixel as libtiff reads it (libtiff gives each pixel an alpha of 255, the
// fourth byte the reader writes).
class AcceptedFixtureTest : public ::testing::TestWithParam<const char*> {};

TEST_P(AcceptedFixtureTest, EqualsLibtiffPixelForPixel) {
    const std::string path = fixture(GetParam());
    const std::optional<Pixels> reference = readWithLibtiff(path);
    // Without libtiff's reading there is nothing to compare against, so the test stops here.
    ASSERT_TRUE(reference) << "libtiff cannot read " << path;
    Error error{};
    const Pixels ours = decoded(readFile(path), &error);
    ASSERT_EQ(error, Error::none) << tiffdec::errorText(error);
    EXPECT_EQ(ours.width, reference->width);
    EXPECT_EQ(ours.height, reference->height);
    EXPECT_EQ(ours.bgrx, reference->bgrx);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, AcceptedFixtureTest,
                         ::testing::Values("rgb_none_le.tif", "rgb_none_be.tif",
                                           "rgb_packbits_le.tif", "rgb_packbits_be.tif",
                                           "rgb_none_rows.tif", "rgb_packbits_rows_be.tif",
                                           "gray.tif", "gray_packbits_be.tif",
                                           "gray_packbits_pairs.tif", "gray_white_is_zero.tif",
                                           "mono_black_is_zero.tif", "mono_white_is_zero.tif",
                                           "palette_be.tif", "palette_256.tif"));

// The fixture is 5 x 3. Pixel (x, y) starts at byte (y * 5 + x) * 4, so (2, 1) starts at 28, and a
// file pixel of R 250, G 5, B 125 is stored as 125, 5, 250, 255.
TEST(ReaderTest, RgbPixelsLandWhereTheFileHasThem) {
    const Pixels p = decoded(readFile(fixture("rgb_packbits_rows_be.tif")));
    ASSERT_EQ(p.width, 5);
    ASSERT_EQ(p.height, 3);
    const auto at = [&](int x, int y) {
        const std::size_t i = (std::size_t(y) * 5 + x) * 4;
        return std::vector<int>{p.bgrx[i], p.bgrx[i + 1], p.bgrx[i + 2], p.bgrx[i + 3]};
    };
    EXPECT_EQ(at(0, 0), (std::vector<int>{0, 0, 255, 255}));   // red
    EXPECT_EQ(at(4, 0), (std::vector<int>{30, 20, 10, 255}));  // 10, 20, 30
    EXPECT_EQ(at(2, 1), (std::vector<int>{32, 64, 128, 255})); // 128, 64, 32
    EXPECT_EQ(at(4, 2), (std::vector<int>{125, 5, 250, 255})); // 250, 5, 125
}

TEST(ReaderTest, BothByteOrdersGiveTheSamePicture) {
    for (const char* kind : {"none", "packbits"}) {
        SCOPED_TRACE(kind);
        const Pixels le = decoded(readFile(fixture(std::string("rgb_") + kind + "_le.tif")));
        const Pixels be = decoded(readFile(fixture(std::string("rgb_") + kind + "_be.tif")));
        // The two files share the same pixels in opposite byte orders, so equal Pixels show the
        // order is handled when offsets and counts are read.
        EXPECT_EQ(le, be);
        EXPECT_EQ(le.width, 5);
    }
}

// Only each pixel's blue byte is compared. With both fixtures holding the same samples, each
// white-is-zero value must be 255 minus the ordinary one. Pixel 14 is the last of 5 x 3.
TEST(ReaderTest, EightBitWhiteIsZeroIsDrawnInverted) {
    const Pixels normal = decoded(readFile(fixture("gray.tif")));
    const Pixels inverted = decoded(readFile(fixture("gray_white_is_zero.tif")));
    ASSERT_EQ(normal.bgrx.size(), inverted.bgrx.size());
    for (std::size_t i = 0; i < normal.bgrx.size(); i += 4) {
        EXPECT_EQ(inverted.bgrx[i], 255 - normal.bgrx[i]);
    }
    EXPECT_EQ(normal.bgrx[0], 0);        // the file's first sample
    EXPECT_EQ(normal.bgrx[4 * 14], 255); // and its last
}

TEST(ReaderTest, OnlyTheFirstPageIsRead) {
    // Equal to the single-page file, so the second page leaves no trace in the result.
    EXPECT_EQ(decoded(readFile(fixture("two_pages.tif"))),
              decoded(readFile(fixture("rgb_none_le.tif"))));
}

// ReadDirectory alone fills these properties. BitsPerPixel is samples times bits, e.g. 3 x 8 = 24
// for RGB, and Compression is the file's own code, 32773 for PackBits and 1 for none.
TEST(ReaderTest, PropertiesTellWhatWasRead) {
    struct Case {
        const char* file;
        int width, height, bits, compression;
    };
    for (const Case& c :
         {Case{"rgb_packbits_le.tif", 5, 3, 24, 32773}, Case{"rgb_none_rows.tif", 5, 3, 24, 1},
          Case{"gray.tif", 5, 3, 8, 1}, Case{"mono_white_is_zero.tif", 9, 3, 1, 32773},
          Case{"palette_256.tif", 256, 256, 8, 1}}) {
        SCOPED_TRACE(c.file);
        clsTiff reader;
        ASSERT_EQ(reader.ReadDirectory(readFile(fixture(c.file)), {}), Error::none);
        EXPECT_EQ(reader.ImageWidth(), c.width);
        EXPECT_EQ(reader.ImageHeight(), c.height);
        EXPECT_EQ(reader.BitsPerPixel(), c.bits);
        EXPECT_EQ(reader.Compression(), c.compression);
    }
}

// Missing fields take the TIFF 6.0 defaults: one sample of one bit, uncompressed, one
// strip for the whole image.
TEST(ReaderTest, MissingFieldsTakeTheDefaults) {
    TiffWriter w;
    w.field(256, Short, {9}).field(257, Short, {3}).field(262, Short, {1});
    // Rows start on a byte, so each row of 9 one-bit pixels takes 2 bytes and 3 rows take 6. The
    // defaults must find all 6 in one strip.
    w.strips.push_back({0b10110010, 0b10000000, 0b01001101, 0b00000000, 0b11100011, 0b00000000});
    const std::string path =
        (std::filesystem::temp_directory_path() / "rarevo_tiff_bare.tif").string();
    writeFile(path, w.build());
    const std::optional<Pixels> reference = readWithLibtiff(path);
    // Removed before the assertion, so the temporary file goes even when libtiff fails.
    std::filesystem::remove(path);
    ASSERT_TRUE(reference);
    Error error{};
    EXPECT_EQ(decoded(w.build(), &error), *reference);
    EXPECT_EQ(error, Error::none);
}

TEST(ReaderTest, OneBitWithoutPhotometricIsWhiteIsZero) {
    TiffWriter w;
    w.field(256, Short, {2}).field(257, Short, {1});
    w.strips.push_back({0b01000000});
    const Pixels p = decoded(w.build());
    // The first bit 0 becomes white and the second bit 1 black.
    EXPECT_EQ(p.bgrx, (std::vector<std::uint8_t>{255, 255, 255, 255, 0, 0, 0, 255}));
}

TEST(ReaderTest, ValuesAreReadByTypeAndCount) {
    // A 2 x 3 RGB image in three strips whose offsets are SHORT at an offset, byte counts
    // BYTE inline, and size fields BYTE: each read by its own type.
    TiffWriter w;
    w.bigEndian = true;
    w.field(256, Byte, {2}).field(257, Short, {3}).field(258, Short, {8, 8, 8});
    w.field(262, Long, {2}).field(277, Byte, {3}).field(278, Long, {1});
    w.strips = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18}};
    // The strips follow the 8-byte header, 6 bytes each.
    w.field(273, Short, {8, 14, 20}).field(279, Byte, {6, 6, 6});
    const Pixels p = decoded(w.build());
    ASSERT_EQ(p.height, 3);
    EXPECT_EQ(p.bgrx[0], 3); // blue of the first pixel is the file's third byte
    EXPECT_EQ(p.bgrx[2], 1);
    // With a width of 2, pixel 4 is x 0, y 2; red is its third byte.
    EXPECT_EQ(p.bgrx[4 * 4 + 2], 13); // the third strip's first red
}

TEST(ReaderTest, PictureLimitsComeFromTheCaller) {
    const std::vector<std::uint8_t> file = readFile(fixture("palette_256.tif"));
    clsTiff reader;
    // A 256 x 256 file: a first limit of 255, or a second of 65535, refuses it. 256 and exactly
    // 256 x 256 let it through, so both limits are inclusive.
    EXPECT_EQ(reader.ReadDirectory(file, {255, 1 << 20}), Error::tooLarge);
    EXPECT_EQ(reader.ReadDirectory(file, {256, 256 * 256 - 1}), Error::tooLarge);
    EXPECT_EQ(reader.ReadDirectory(file, {256, 256 * 256}), Error::none);
}

TEST(ReaderTest, DecodingWithoutADirectoryReadDecodesNothing) {
    const std::vector<std::uint8_t> bad = readFile(fixture("refused/lzw.tif"));
    clsTiff reader;
    ASSERT_NE(reader.ReadDirectory(bad, {}), Error::none);
    std::vector<std::uint8_t> out(5 * 3 * 4, 0xAB);
    // The target is 5 x 3 BGRX with a 20-byte stride. A failed ReadDirectory leaves nothing to
    // decode, and the buffer must keep every 0xAB.
    EXPECT_EQ(reader.DecodeInto(bad, {out.data(), 20, 5, 3}), Error::emptyImage);
    EXPECT_EQ(out, std::vector<std::uint8_t>(5 * 3 * 4, 0xAB));
}

struct Refusal {
    const char* file;
    Error error;
};

class RefusedFixtureTest : public ::testing::TestWithParam<Refusal> {};

// Each refused fixture gives its own error, no pixels, and an error text that is not empty.
TEST_P(RefusedFixtureTest, IsRefusedByName) {
    Error error{};
    const Pixels p = decoded(readFile(fixture(GetParam().file)), &error);
    EXPECT_EQ(error, GetParam().error) << tiffdec::errorText(error);
    EXPECT_EQ(p.width, 0);
    EXPECT_STRNE(tiffdec::errorText(error), "");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RefusedFixtureTest,
                         ::testing::Values(Refusal{"refused/lzw.tif", Error::compression},
                                           Refusal{"refused/deflate.tif", Error::compression},
                                           Refusal{"refused/tiled.tif", Error::tiled},
                                           Refusal{"refused/planar.tif", Error::planar},
                                           Refusal{"refused/gray16.tif", Error::bitsPerSample},
                                           Refusal{"refused/rgb48.tif", Error::bitsPerSample},
                                           Refusal{"refused/palette4.tif", Error::bitsPerSample},
                                           Refusal{"refused/rgba.tif", Error::samplesPerPixel},
                                           Refusal{"refused/cmyk.tif", Error::samplesPerPixel}));

} // namespace
} // namespace tifftest
