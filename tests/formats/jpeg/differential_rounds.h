#pragma once

// Rounds of random pictures, sizes, sampling factors and qualities, each encoded by the
// encoder under test and by the literal reference; the bytes must be the same.

#include "formats/jpeg/encoder_harness.h"

#include <gtest/gtest.h>

namespace jpegtest {

inline const int kFactorSets[][6] = {{2, 2, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {1, 1, 0, 0, 0, 0},
                                     {2, 1, 1, 1, 1, 1}, {1, 2, 1, 1, 1, 1}, {3, 3, 2, 2, 2, 2},
                                     {4, 4, 3, 3, 3, 3}, {4, 4, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2},
                                     {1, 1, 2, 2, 1, 1}, {3, 2, 1, 1, 2, 1}, {4, 1, 1, 1, 3, 1},
                                     {2, 2, 2, 1, 1, 2}};

inline Bgrx pictureFor(int kind, int w, int h, std::uint64_t seed) {
    switch (kind % 3) {
    case 0:
        return noisyImage(w, h, seed);
    case 1:
        return photoImage(w, h, seed);
    default:
        return screenshotImage(w, h, seed);
    }
}

inline void expectReferenceBytes(int rounds) {
    Rng rng(2026);
    const int qualities[] = {1, 10, 50, 75, 90, 100};
    for (int round = 0; round < rounds; ++round) {
        const int w = 1 + rng.below(round < rounds * 2 / 3 ? 40 : 90);
        const int h = 1 + rng.below(round < rounds * 2 / 3 ? 40 : 70);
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

} // namespace jpegtest
