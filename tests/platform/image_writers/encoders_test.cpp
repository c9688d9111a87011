#include "formats/tiff/reader.h"
#include "platform/image_writers/encoders.h"
#include "platform/image_writers/quantizer.h"
#include "platform/image_writers/readers.h"
#include "platform/image_writers/test_images.h"

#include <climits>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <tiffio.h>

using namespace testimages;
using imagewriters::EncodeResult;
using testreaders::Decoded;

namespace {

struct Format {
    const char* name;
    std::function<EncodeResult(const pixels::ConstView&)> encode;
    std::function<Decoded(const std::string&)> read;
    int samplesPerPixel;
};

void PrintTo(const Format& format, std::ostream* out) {
    *out << format.name;
}

const Format formats[] = {
    {"png", imagewriters::encodePng, testreaders::readPng, 3},
    {"tif", imagewriters::encodeTiff, testreaders::readTiff, 3},
    {"gif", imagewriters::encodeGif, testreaders::readGif, 0},
    {"bmp", imagewriters::encodeBmp, testreaders::readBmp, 3},
    {"tga", imagewriters::encodeTga, testreaders::readTga, 3},
};

// Writes the encoder's bytes into the folder as image.<extension>; returns the path.
std::string writeEncoded(const EncodeResult& encoded, const TemporaryFolder& folder,
                         const std::string& extension) {
    const std::string path = folder.file("image." + extension);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(encoded.bytes.data()),
               static_cast<std::streamsize>(encoded.bytes.size()));
    return path;
}

Decoded roundTrip(const Format& format, const DisplayImage& image, const TemporaryFolder& folder) {
    const EncodeResult encoded = format.encode(image.view());
    if (!encoded.ok()) {
        Decoded d;
        d.error = "encoder: " + encoded.error;
        return d;
    }
    return format.read(writeEncoded(encoded, folder, format.name));
}

class EveryFormat : public ::testing::TestWithParam<Format> {};

// The "F" shows flips and channel swaps, the odd width BMP's row padding, the single
// pixel the smallest file; images of at most 256 colours come back exactly from GIF too.
TEST_P(EveryFormat, ReadsBackPixelExact) {
    const Format& format = GetParam();
    TemporaryFolder folder;
    DisplayImage twoHundredFiftySix(16, 16);
    for (int i = 0; i < 256; ++i) {
        twoHundredFiftySix.set(i % 16, i / 16,
                               (static_cast<std::uint32_t>(i) * 0x9E3779u) & 0xFFFFFF);
    }
    DisplayImage single(1, 1, 0);
    single.set(0, 0, 0x123456);
    for (const DisplayImage& image : {letterF(), noise(37, 3), single, twoHundredFiftySix}) {
        const Decoded d = roundTrip(format, image, folder);
        ASSERT_EQ(d.error, "") << format.name << " " << image.width << "x" << image.height;
        EXPECT_EQ(d.width, image.width);
        EXPECT_EQ(d.height, image.height);
        EXPECT_EQ(d.rgb, image.rgb()) << format.name << " " << image.width << "x" << image.height;
        if (format.samplesPerPixel) {
            EXPECT_EQ(d.samplesPerPixel, format.samplesPerPixel) << format.name;
            EXPECT_EQ(d.bitsPerSample, 8) << format.name;
        }
    }
}

TEST_P(EveryFormat, RefusesAnEmptyView) {
    const Format& format = GetParam();
    const std::uint8_t pixel[4] = {};
    for (const pixels::ConstView& view : {pixels::ConstView{}, pixels::ConstView{pixel, 4, 0, 1},
                                          pixels::ConstView{pixel, 4, 2, 1}}) {
        const EncodeResult result = format.encode(view);
        EXPECT_FALSE(result.ok()) << format.name;
        EXPECT_TRUE(result.bytes.empty()) << format.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, EveryFormat, ::testing::ValuesIn(formats),
                         [](const auto& info) { return std::string(info.param.name); });

// A row of bytes that alternate one single byte with two pairs (a b b c c d e e f f ...):
// a coder that codes every pair as a run record spends a header byte on each single.
DisplayImage singlesBetweenPairs(int w, int h) {
    static const int offsets[5] = {0, 1, 1, 2, 2};
    DisplayImage image(w, h);
    for (int y = 0; y < h; ++y) {
        std::uint8_t bytes[3];
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < 3; ++c) {
                const int k = 3 * x + c;
                bytes[c] = static_cast<std::uint8_t>((3 * (k / 5) + offsets[k % 5] + y) % 251);
            }
            image.set(x, y,
                      std::uint32_t{bytes[0]} << 16 | std::uint32_t{bytes[1]} << 8 | bytes[2]);
        }
    }
    return image;
}

// Each row is a PackBits strip of its own, of at most n + ceil(n / 128) bytes for its n
// bytes of pixels, as readers of PackBits allow a strip: rows of noise (all literal),
// of one grey (runs longer than one record) and of singles between pairs. libtiff and
// the program's own reader both read them back exactly.
TEST(TiffWriter, PacksEveryRowIntoAStripWithinThePackBitsBound) {
    TemporaryFolder folder;
    DisplayImage grey(300, 2);
    for (int y = 0; y < grey.height; ++y) {
        for (int x = 0; x < grey.width; ++x) {
            grey.set(x, y, x < 290 ? 0x777777 : 0x123456);
        }
    }
    for (const DisplayImage& image : {noise(301, 3), grey, singlesBetweenPairs(200, 3)}) {
        SCOPED_TRACE(std::to_string(image.width) + "x" + std::to_string(image.height));
        const EncodeResult encoded = imagewriters::encodeTiff(image.view());
        ASSERT_TRUE(encoded.ok()) << encoded.error;
        const std::string path = writeEncoded(encoded, folder, "tif");

        TIFF* tif = TIFFOpen(path.c_str(), "r");
        ASSERT_NE(tif, nullptr);
        std::uint16_t compression = 0;
        std::uint32_t rowsPerStrip = 0;
        std::uint64_t* byteCounts = nullptr;
        TIFFGetField(tif, TIFFTAG_COMPRESSION, &compression);
        TIFFGetField(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
        ASSERT_EQ(TIFFGetField(tif, TIFFTAG_STRIPBYTECOUNTS, &byteCounts), 1);
        EXPECT_EQ(compression, COMPRESSION_PACKBITS);
        EXPECT_EQ(rowsPerStrip, 1u);
        ASSERT_EQ(TIFFNumberOfStrips(tif), static_cast<std::uint32_t>(image.height));
        const std::uint64_t n = 3 * static_cast<std::uint64_t>(image.width);
        for (int strip = 0; strip < image.height; ++strip) {
            EXPECT_LE(byteCounts[strip], n + (n + 127) / 128) << "strip " << strip;
        }
        TIFFClose(tif);

        const Decoded d = testreaders::readTiff(path);
        ASSERT_EQ(d.error, "");
        EXPECT_EQ(d.rgb, image.rgb());

        // The program's own reader gives the same pixels.
        const tiffdec::Decoded ours = tiffdec::decode(encoded.bytes, tiffdec::Limits{});
        ASSERT_EQ(ours.error, tiffdec::Error::none);
        const pixels::ConstView back = ours.bitmap.view();
        ASSERT_EQ(back.width, image.width);
        ASSERT_EQ(back.height, image.height);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const std::uint8_t* p = back.row(y) + 4 * x;
                ASSERT_EQ((std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0],
                          image.get(x, y))
                    << x << "," << y;
            }
        }
    }
}

// Per-channel error of a palette image against the original.
struct ChannelError {
    double mean = 0;
    int max = 0;
};

ChannelError compare(const std::vector<std::uint32_t>& got,
                     const std::vector<std::uint32_t>& want) {
    ChannelError e;
    double total = 0;
    for (std::size_t i = 0; i < want.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            const int diff = std::abs(static_cast<int>((got[i] >> shift) & 0xFF) -
                                      static_cast<int>((want[i] >> shift) & 0xFF));
            total += diff;
            e.max = std::max(e.max, diff);
        }
    }
    e.mean = total / (3.0 * static_cast<double>(want.size()));
    return e;
}

// 4096 colours spread evenly over the whole cube: each of 256 entries has to stand for
// 16 colours, which leaves a mean channel error of about 11 at best. A quantiser that
// wastes entries (duplicates, unused boxes, a collapse to few colours) lands well above.
TEST(GifWriter, QuantisesAFullCubeWithBoundedError) {
    TemporaryFolder folder;
    DisplayImage cube(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const std::uint32_t r = 17u * (x % 16), g = 17u * (y % 16),
                                b = 17u * (x / 16 + 4 * (y / 16));
            cube.set(x, y, r << 16 | g << 8 | b);
        }
    }
    const Decoded d = roundTrip(formats[2], cube, folder);
    ASSERT_EQ(d.error, "");
    EXPECT_EQ(d.paletteSize, 256);
    const ChannelError e = compare(d.rgb, cube.rgb());
    EXPECT_LT(e.mean, 12.0);
    EXPECT_LE(e.max, 32);
}

// 400 colours in eight tight clusters: a good palette puts its entries where the
// colours are and keeps every pixel within a few levels; a palette spread evenly over
// the cube, or one that merges clusters, does not.
TEST(GifWriter, KeepsClusteredColoursClose) {
    TemporaryFolder folder;
    const std::uint32_t centres[8] = {0x204060, 0xE0C020, 0x10F0A0, 0x808080,
                                      0xF01010, 0x3030F0, 0xA0A0E8, 0x602000};
    DisplayImage clusters(40, 10);
    for (int i = 0; i < 400; ++i) {
        const std::uint32_t c = centres[i % 8];
        const int k = i / 8; // 50 variations of each centre, within +-3 a channel
        const auto shift = [](std::uint32_t v, int d) {
            return static_cast<std::uint32_t>(std::clamp(static_cast<int>(v) + d, 0, 255));
        };
        const std::uint32_t r = shift(c >> 16 & 0xFF, k % 7 - 3),
                            g = shift(c >> 8 & 0xFF, k / 7 % 7 - 3), b = shift(c & 0xFF, k % 5 - 2);
        clusters.set(i % 40, i / 40, r << 16 | g << 8 | b);
    }
    const Decoded d = roundTrip(formats[2], clusters, folder);
    ASSERT_EQ(d.error, "");
    const ChannelError e = compare(d.rgb, clusters.rgb());
    EXPECT_LE(e.max, 3);
    EXPECT_LT(e.mean, 1.0);
}

int squaredDistance(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16}) {
        const int diff =
            static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        d += diff * diff;
    }
    return d;
}

// Without dithering every pixel must take the nearest palette colour; the search prunes
// candidates, so compare it with a search over the whole palette.
TEST(Quantiser, MapsEveryPixelToItsNearestPaletteColour) {
    const DisplayImage image = noise(64, 64);
    const imagewriters::IndexedImage indexed = imagewriters::quantizeColours(image.view(), 256);
    ASSERT_EQ(indexed.palette.size(), 256u);
    ASSERT_EQ(indexed.indices.size(), 64u * 64u);
    const std::vector<std::uint32_t> pixels = image.rgb();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        int best = INT_MAX;
        for (const std::uint32_t colour : indexed.palette) {
            best = std::min(best, squaredDistance(colour, pixels[i]));
        }
        ASSERT_EQ(squaredDistance(indexed.palette[indexed.indices[i]], pixels[i]), best)
            << "pixel " << i;
    }
}

TEST(GifWriter, RefusesSidesBeyondTheFormat) {
    DisplayImage wide(65536, 1, 0);
    const EncodeResult result = imagewriters::encodeGif(wide.view());
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("65535"), std::string::npos);
}

} // namespace
