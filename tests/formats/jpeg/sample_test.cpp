// Sampling: block grids, colour and transform values, quantiser rounding, the pixel
// sources and their bounds.

#include "formats/jpeg/encoder_harness.h"
#include "formats/jpeg/kernels.h"
#include "formats/jpeg/tables.h"

#include <cmath>
#include <gtest/gtest.h>

namespace jpegtest {
namespace {

// Sets the same B, G and R on every pixel. The fourth byte stays 0.
Bgrx uniform(int w, int h, std::uint8_t b, std::uint8_t g, std::uint8_t r) {
    Bgrx img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = img.at(x, y);
            p[0] = b;
            p[1] = g;
            p[2] = r;
        }
    }
    return img;
}

// Quantiser rounding: halves away from zero, the same for both signs.
TEST(JpegQuantise, RoundsHalfAwayFromZeroSymmetrically) {
    // With mult 26214 (0.1 step per unit of t) and inputs of t units of 2^15.
    const std::pair<int, int> cases[] = {{7, 1},    {-7, -1}, {12, 1}, {-12, -1}, {16, 2},
                                         {-16, -2}, {4, 0},   {-4, 0}, {0, 0}};
    // Each input is t × 32768 and each multiplier is 26214/262144 ≈ 0.1, so the output is
    // round(0.1·t). For example, 16 gives 1.6 → 2 and −16 gives −2, while 4 gives 0.4 → 0.
    for (auto [t, expected] : cases) {
        std::int32_t w[64];
        std::int32_t mult[64];
        std::int16_t out[64];
        for (int i = 0; i < 64; ++i) {
            w[i] = t * 32768;
            mult[i] = 26214;
        }
        // All 64 entries share one input and one multiplier, so the first and last outputs must
        // agree.
        jpeg::kernels::quantise(w, mult, out);
        EXPECT_EQ(out[0], expected) << t;
        EXPECT_EQ(out[63], expected) << t;
    }
    // The first rounding (of w / 2^15) is symmetric too.
    std::int32_t w[64];
    std::int32_t mult[64];
    std::int16_t out[64];
    for (int i = 0; i < 64; ++i) {
        // Exactly 3.5 units, with the sign alternating by index. A multiplier of 262144 passes the
        // first rounding through, so 4 and −4 show that halves go away from zero for both signs.
        w[i] = (i % 2 ? -1 : 1) * (3 * 32768 + 16384); // 3.5 units
        mult[i] = 262144;                              // one step per unit
    }
    jpeg::kernels::quantise(w, mult, out);
    EXPECT_EQ(out[0], 4);
    EXPECT_EQ(out[1], -4);
}

TEST(JpegTransform, UniformBlocks) {
    // The pairs follow DC = 8 × (value − 128) at quality 100. For example, 255 gives 127 × 8 =
    // 1016 and 0 gives −1024.
    for (auto [value, dc] : {std::pair{128, 0}, std::pair{255, 1016}, std::pair{0, -1024}}) {
        const auto v = static_cast<std::uint8_t>(value);
        cJPEG enc;
        // Zero factors for the second and third components leave only the first component, as the
        // grid test's {0, 0} grids show.
        enc.SetSamplingFrequencies(1, 1, 0, 0, 0, 0);
        enc.Quality(100);
        const Bgrx img = uniform(8, 8, v, v, v);
        ASSERT_EQ(enc.SampleHDC(viewOf(img), 8, 8), 0);
        // An 8 × 8 picture is one block, so Coef holds exactly 64 quantised coefficients.
        const auto& coef = enc.components()[0].Coef;
        ASSERT_EQ(coef.size(), 64u);
        EXPECT_EQ(coef[0], dc) << value;
        for (int k = 1; k < 64; ++k) {
            EXPECT_EQ(coef[k], 0) << value << " at " << k;
        }
    }
}

// Scaled by dctScale, the lifting outputs are eight times the T.81 DCT coefficients.
TEST(JpegTransform, ScaledOutputsApproximateTheT81Dct) {
    const auto& t = jpeg::tables();
    const double pi = std::acos(-1.0);
    Rng rng(5);
    double worst = 0;
    double errorSum = 0;
    int count = 0;
    for (int round = 0; round < 200; ++round) {
        // Even rounds use a checkerboard of −128 and 127, the hardest high-frequency case. Odd
        // rounds use random samples.
        int samples[8][8]; // [y][x], level-shifted
        std::array<std::int32_t, 64> block{};
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                samples[y][x] = (round % 2 ? rng.below(256) : ((x + y) % 2) * 255) - 128;
                // The transform takes 16.16 fixed-point input, so each sample is multiplied by
                // 65536.
                block[y * 8 + x] = samples[y][x] * 65536;
            }
        }
        cJPEG::ForwardDCT(block);
        for (int v = 0; v < 8; ++v) {
            for (int u = 0; u < 8; ++u) {
                double sum = 0;
                for (int y = 0; y < 8; ++y) {
                    for (int x = 0; x < 8; ++x) {
                        sum += samples[y][x] * std::cos((2 * x + 1) * u * pi / 16) *
                               std::cos((2 * y + 1) * v * pi / 16);
                    }
                }
                // The T.81 formula: ¼ · C(u) · C(v) · the cosine sum, with C(0) = √½.
                const double exact =
                    0.25 * (u ? 1 : std::sqrt(0.5)) * (v ? 1 : std::sqrt(0.5)) * sum;
                // Undoes the fixed-point input (65536), the ×16384 scale of dctScale and the gain
                // of 8, giving a value comparable with exact.
                const double ours = static_cast<double>(block[v * 8 + u]) * t.dctScale[u][v] /
                                    16384.0 / 8.0 / 65536.0;
                worst = std::max(worst, std::abs(ours - exact));
                errorSum += std::abs(ours - exact);
                ++count;
            }
        }
    }
    // The dyadic lifting steps approximate the rotations: within 1% of the coefficient
    // range (+-1024) at worst, under one unit on average. A wrong gain or a swapped
    // output would be off by tens of percent.
    EXPECT_LT(worst, 10.0);
    EXPECT_LT(errorSum / count, 1.0);
}

TEST(JpegGrid, BlockGridsFollowTheTrueImageSize) {
    struct Case {
        int w, h;
        int f[6];
        int grids[3][2];
    };
    // Grids are ceil(ceil(side × f / fmax) / 8). For 100 × 60 at 2:1, luminance gives ceil(100/8)
    // = 13 and ceil(60/8) = 8. Chroma gives 50 → 7 and 30 → 4.
    const Case cases[] = {
        {16, 16, {2, 2, 1, 1, 1, 1}, {{2, 2}, {1, 1}, {1, 1}}},
        {100, 60, {2, 2, 1, 1, 1, 1}, {{13, 8}, {7, 4}, {7, 4}}},
        {64, 64, {1, 1, 0, 0, 0, 0}, {{8, 8}, {0, 0}, {0, 0}}},
        // 2 : 3 ratio: ceil(ceil(50 * 2 / 3) / 8) = ceil(34 / 8) = 5
        {50, 50, {3, 3, 2, 2, 2, 2}, {{7, 7}, {5, 5}, {5, 5}}},
        {1, 1, {4, 4, 3, 3, 1, 1}, {{1, 1}, {1, 1}, {1, 1}}},
    };
    for (const auto& c : cases) {
        cJPEG enc;
        enc.SetSamplingFrequencies(c.f[0], c.f[1], c.f[2], c.f[3], c.f[4], c.f[5]);
        const Bgrx img = photoImage(c.w, c.h, 3);
        ASSERT_EQ(enc.SampleHDC(viewOf(img), c.w, c.h), 0);
        for (int i = 0; i < enc.compCount(); ++i) {
            const auto& comp = enc.components()[i];
            // Component Ids count from 1.
            EXPECT_EQ(comp.Id, i + 1);
            EXPECT_EQ(comp.blocksW, c.grids[i][0]) << c.w << "x" << c.h << " comp " << i;
            EXPECT_EQ(comp.blocksH, c.grids[i][1]) << c.w << "x" << c.h << " comp " << i;
            // Coef holds 64 values for each block of the component's own grid, without padding to
            // whole MCUs.
            EXPECT_EQ(comp.Coef.size(), static_cast<std::size_t>(comp.blocksW) * comp.blocksH * 64);
        }
        EXPECT_EQ(enc.imgWidth(), c.w);
        EXPECT_EQ(enc.imgHeight(), c.h);
        EXPECT_EQ(enc.precision(), 8);
    }
}

// The 6 x 5 "F", red on blue: catches flips and channel swaps between the sources.
Bgrx letterF() {
    // A blue background (B = 255). The letter's pixels below set B to 0 and R to 255.
    Bgrx img = uniform(6, 5, 255, 0, 0);
    const char* rows[] = {"#####.", "#.....", "####..", "#.....", "#....."};
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            if (rows[y][x] == '#') {
                std::uint8_t* p = img.at(x, y);
                p[0] = 0;
                p[2] = 255;
            }
        }
    }
    return img;
}

TEST(JpegSources, ArrayRowsRunBottomUpAndGiveTheSameFile) {
    const Bgrx f = letterF();
    // bARR(c, x, y) with its last row as the top of the picture, inside a larger array
    // with a margin of 2 columns on the left and 1 row at the bottom (SrcLeft 2, SrcTop 1).
    const int dimX = 9, dimY = 7;
    // The margin bytes are 77, so reading at a wrong offset picks up values that are not in the
    // picture.
    std::vector<std::uint8_t> arr(static_cast<std::size_t>(3) * dimX * dimY, 77);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            for (int c = 0; c < 3; ++c) {
                // Rows are stored bottom-up above one margin row. Picture row 4 lands in array row
                // 1 and row 0 lands in array row 5, so SrcTop 1 skips the margin. Channels vary
                // fastest: index c + 3·(column + dimX·row).
                const int ay = 1 + (4 - y);
                arr[c + 3 * ((x + 2) + dimX * ay)] = f.at(x, y)[c];
            }
        }
    }
    // One subsampled and one full-resolution factor set. Both must give byte-identical files.
    for (const auto& factors : {std::array{2, 2, 1, 1, 1, 1}, std::array{1, 1, 1, 1, 1, 1}}) {
        cJPEG a;
        a.SetSamplingFrequencies(factors[0], factors[1], factors[2], factors[3], factors[4],
                                 factors[5]);
        ASSERT_EQ(a.SampleDATA({arr.data(), arr.size(), 3, dimX, dimY}, 6, 5, 2, 1), 0);
        const auto fromArray = a.EncodeToMemory();
        const std::vector<std::uint8_t> arrayFile(fromArray.begin(), fromArray.end());

        Settings s;
        std::copy(factors.begin(), factors.end(), s.factors);
        EXPECT_EQ(arrayFile, encodeFast(f, s));
        EXPECT_EQ(arrayFile, encodeReference(f, s));
    }
}

TEST(JpegSources, ThreeAndFourBytePixelsGiveTheSameFile) {
    const Bgrx img = photoImage(37, 21, 9);
    // The picture as bottom-up arrays of 3 and of 4 bytes a pixel (the fourth byte junk).
    for (int dim0 : {3, 4}) {
        std::vector<std::uint8_t> arr;
        // Builds rows bottom-up, as SampleDATA expects.
        for (int y = img.height - 1; y >= 0; --y) {
            for (int x = 0; x < img.width; ++x) {
                const std::uint8_t* p = img.at(x, y);
                arr.insert(arr.end(), p, p + 3);
                if (dim0 == 4) {
                    arr.push_back(static_cast<std::uint8_t>(x * 7 + y));
                }
            }
        }
        cJPEG enc;
        ASSERT_EQ(enc.SampleDATA({arr.data(), arr.size(), dim0, img.width, img.height}, img.width,
                                 img.height),
                  0);
        const auto bytes = enc.EncodeToMemory();
        // A fresh cJPEG must encode exactly like the fast path with default Settings.
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                  encodeFast(img, Settings{}))
            << dim0;
    }
}

TEST(JpegSources, RectangleOfALargerPicture) {
    const Bgrx big = photoImage(50, 40, 4);
    Bgrx part{20, 10, std::vector<std::uint8_t>(20 * 10 * 4)};
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Copies the 20 × 10 area at (7, 5), fourth byte included, as the expected picture.
            std::copy(big.at(x + 7, y + 5), big.at(x + 7, y + 5) + 4, part.at(x, y));
        }
    }
    cJPEG enc;
    ASSERT_EQ(enc.SampleHDC(viewOf(big), 20, 10, 7, 5), 0);
    const auto bytes = enc.EncodeToMemory();
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), encodeFast(part, Settings{}));
}

TEST(JpegSources, RectanglesOutsideTheSourceSampleNothing) {
    const Bgrx img = photoImage(16, 16, 1);
    std::vector<std::uint8_t> arr(3 * 16 * 16, 0);
    const jpeg::ByteArray3D array{arr.data(), arr.size(), 3, 16, 16};
    struct Case {
        int w, h, left, top;
    };
    // The cases are zero or negative sides, sides over 16, a left or top edge of 7 with 10 pixels
    // pushing past 16, and negative offsets. Each must return 1 from both sources.
    const Case cases[] = {{0, 16, 0, 0},  {16, 0, 0, 0},  {-3, 4, 0, 0},
                          {17, 16, 0, 0}, {16, 17, 0, 0}, {10, 10, 7, 0},
                          {10, 10, 0, 7}, {4, 4, -1, 0},  {4, 4, 0, -1}};
    for (const auto& c : cases) {
        cJPEG enc;
        EXPECT_EQ(enc.SampleHDC(viewOf(img), c.w, c.h, c.left, c.top), 1);
        EXPECT_EQ(enc.SampleDATA(array, c.w, c.h, c.left, c.top), 1);
        // After a failed sample, nothing is held, so encoding raises error 9.
        try {
            enc.EncodeToMemory();
            ADD_FAILURE() << "saved without an image";
        } catch (const jpeg::JpegError& e) {
            EXPECT_EQ(e.number, 9);
        }
    }
    // An array shorter than its stated size, or of an unusable pixel size.
    cJPEG enc;
    // These arrays are one byte short of 3 × 16 × 16, have 2 bytes per pixel, or have no data.
    EXPECT_EQ(enc.SampleDATA({arr.data(), arr.size() - 1, 3, 16, 16}, 4, 4), 1);
    EXPECT_EQ(enc.SampleDATA({arr.data(), arr.size(), 2, 16, 16}, 4, 4), 1);
    EXPECT_EQ(enc.SampleDATA({nullptr, 0, 3, 16, 16}, 4, 4), 1);
    // A view that names no pixels, or whose rows are shorter than its width.
    const pixels::ConstView whole = viewOf(img);
    pixels::ConstView noPixels = whole;
    noPixels.top = nullptr;
    pixels::ConstView shortRows = whole;
    // A stride one byte short of width × 4 makes the rows shorter than the view's width.
    shortRows.stride -= 1;
    pixels::ConstView noWidth = whole;
    noWidth.width = 0;
    for (const pixels::ConstView& v : {noPixels, shortRows, noWidth}) {
        EXPECT_EQ(enc.SampleHDC(v, 4, 4), 1);
    }
}

TEST(JpegSources, FailedSampleDropsThePreviousImage) {
    const Bgrx img = photoImage(16, 16, 1);
    cJPEG enc;
    ASSERT_EQ(enc.SampleHDC(viewOf(img), 16, 16), 0);
    // A failed sample also discards the image a previous call sampled successfully.
    EXPECT_EQ(enc.SampleHDC(viewOf(img), 0, 16), 1);
    EXPECT_THROW(enc.EncodeToMemory(), jpeg::JpegError);
}

TEST(JpegSources, SidesAbove65535AreRefusedWithError1) {
    const Bgrx img = photoImage(8, 8, 1);
    // A side of 65536 is one over the limit. It raises error 1 instead of returning 1, before the
    // source's own 8 × 8 size is checked, and SampleDATA raises too.
    for (auto [w, h] : {std::pair{65536, 8}, std::pair{8, 65536}, std::pair{70000, 70000}}) {
        cJPEG enc;
        try {
            enc.SampleHDC(viewOf(img), w, h);
            ADD_FAILURE() << w << "x" << h;
        } catch (const jpeg::JpegError& e) {
            EXPECT_EQ(e.number, 1);
            EXPECT_NE(e.description.find("65535"), std::string::npos);
        }
        std::vector<std::uint8_t> arr(3 * 8 * 8);
        EXPECT_THROW(enc.SampleDATA({arr.data(), arr.size(), 3, 8, 8}, w, h), jpeg::JpegError);
    }
}

TEST(JpegSources, FactorsChangedAfterSamplingNeedANewSample) {
    const Bgrx img = photoImage(16, 16, 1);
    cJPEG enc;
    ASSERT_EQ(enc.SampleHDC(viewOf(img), 16, 16), 0);
    // New factors make the sampled coefficients unusable, so encoding needs a fresh sample and
    // otherwise raises error 9.
    enc.SetSamplingFrequencies(1, 1, 1, 1, 1, 1);
    try {
        enc.EncodeToMemory();
        FAIL();
    } catch (const jpeg::JpegError& e) {
        EXPECT_EQ(e.number, 9);
    }
}

// The file carries the tables the coefficients were quantised with.
TEST(JpegSources, QualityAfterSamplingDoesNotChangeTheFile) {
    const Bgrx img = photoImage(40, 24, 2);
    cJPEG enc;
    enc.Quality(100);
    ASSERT_EQ(enc.SampleHDC(viewOf(img), 40, 24), 0);
    // Quality is applied when sampling. A later change is ignored, and the file matches the
    // quality-100 reference.
    enc.Quality(10);
    const auto bytes = enc.EncodeToMemory();
    Settings s;
    s.quality = 100;
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), encodeReference(img, s));
}

} // namespace
} // namespace jpegtest
