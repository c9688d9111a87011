// The fast encoder against the literal reference: identical bytes on many random
// pictures, sizes, sampling factors and qualities.

#include "formats/jpeg/encoder_harness.h"

#include <gtest/gtest.h>

namespace jpegtest {
namespace {

const int kFactorSets[][6] = {{2, 2, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {1, 1, 0, 0, 0, 0},
                              {2, 1, 1, 1, 1, 1}, {1, 2, 1, 1, 1, 1}, {3, 3, 2, 2, 2, 2},
                              {4, 4, 3, 3, 3, 3}, {4, 4, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2},
                              {1, 1, 2, 2, 1, 1}, {3, 2, 1, 1, 2, 1}, {4, 1, 1, 1, 3, 1},
                              {2, 2, 2, 1, 1, 2}};

Bgrx pictureFor(int kind, int w, int h, std::uint64_t seed) {
    switch (kind % 3) {
    case 0:
        return noisyImage(w, h, seed);
    case 1:
        return photoImage(w, h, seed);
    default:
        return screenshotImage(w, h, seed);
    }
}

TEST(JpegDifferential, FastEncoderWritesTheReferenceBytes) {
    Rng rng(2026);
    const int qualities[] = {1, 10, 50, 75, 90, 100};
    for (int round = 0; round < 300; ++round) {
        const int w = 1 + rng.below(round < 200 ? 40 : 90);
        const int h = 1 + rng.below(round < 200 ? 40 : 70);
        Settings s;
        const auto& f = kFactorSets[rng.below(std::size(kFactorSets))];
        std::copy(f, f + 6, s.factors);
        s.quality = qualities[rng.below(std::size(qualities))];
        if (round % 7 == 0) {
            s.comment = "sample " + std::to_string(round);
        }
        const Bgrx img = pictureFor(round, w, h, static_cast<std::uint64_t>(round) + 1);
        const auto fast = encodeFast(img, s);
        const auto ref = encodeReference(img, s);
        ASSERT_EQ(fast, ref) << "round " << round << " size " << w << "x" << h << " factors "
                             << f[0] << f[1] << f[2] << f[3] << f[4] << f[5] << " quality "
                             << s.quality;
    }
}

// Extreme blocks stress the transform's range and the largest coefficient categories.
TEST(JpegDifferential, ExtremePatternsMatchTheReference) {
    const int w = 64;
    const int h = 48;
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
                std::uint8_t* p = img.at(x, y);
                p[0] = on ? 255 : 0;
                p[1] = on ? 0 : 255;
                p[2] = on ? 255 : 0;
                p[3] = 0;
            }
        }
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
