// The fast encoder against the literal reference: identical bytes on many random
// pictures, sizes, sampling factors and qualities.

#include "formats/jpeg/differential_rounds.h"

#include <gtest/gtest.h>

namespace jpegtest {
namespace {

TEST(JpegDifferential, FastEncoderWritesTheReferenceBytes) {
    // This runs twice as many rounds as the baseline-build test.
    expectReferenceBytes(300);
}

// Extreme blocks stress the transform's range and the largest coefficient categories.
TEST(JpegDifferential, ExtremePatternsMatchTheReference) {
    const int w = 64;
    const int h = 48;
    // The six patterns are all off, all on, a one-pixel checkerboard, an 8-pixel checkerboard
    // aligned to the 8x8 blocks, 4-pixel stripes inside each block, and alternating columns whose
    // phase flips every four rows.
    for (int pattern = 0; pattern < 6; ++pattern) {
        Bgrx img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                bool on = false;
                switch (pattern) {
                case 0:
                    on = false;
                    break;
                case 1:
                    on = true;
                    break;
                case 2:
                    on = (x + y) % 2 == 0;
                    break;
                case 3:
                    on = (x / 8 + y / 8) % 2 == 0;
                    break;
                case 4:
                    on = x % 8 < 4;
                    break;
                default:
                    on = (x % 2) != (y / 4 % 2);
                    break;
                }
                // On sets blue and red to 255 and green to 0, and off does the reverse, so every
                // pattern swings all three channels between their extremes in opposite directions.
                std::uint8_t* p = img.at(x, y);
                p[0] = on ? 255 : 0;
                p[1] = on ? 0 : 255;
                p[2] = on ? 255 : 0;
                p[3] = 0;
            }
        }
        // Only the lowest and highest qualities are tried, each with the first three rows of
        // kFactorSets.
        for (int q : {1, 100}) {
            for (const auto& f : {kFactorSets[0], kFactorSets[1], kFactorSets[2]}) {
                Settings s;
                std::copy(f, f + 6, s.factors);
                s.quality = q;
                ASSERT_EQ(encodeFast(img, s), encodeReference(img, s))
                    << "pattern " << pattern << " quality " << q;
            }
        }
    }
}

} // namespace
} // namespace jpegtest
