/*
 * Checks the encoder under test against the reference encoder on randomly drawn inputs, and is
 * shared by the baseline-build and full-build tests. For each round, expectReferenceBytes draws a
 * size, a factor row, a quality and sometimes a comment from an Rng with a constant seed, and
 * picks the picture kind from the round number through pictureFor. It encodes the picture through
 * encodeFast, or through encodeFromArray on every fifth round, and through encodeReference, then
 * asserts that the two byte vectors are equal. encodeFromArray feeds the same pixels to SampleDATA
 * as a bottom-up array, where encodeFast uses SampleHDC.
 */
#pragma once

// Rounds of random pictures, sizes, sampling factors and qualities, each encoded by the
// encoder under test and by the literal reference; the bytes must be the same.

#include "formats/jpeg/encoder_harness.h"

#include <gtest/gtest.h>

namespace jpegtest {

// Each row holds six sampling factors, copied in order into Settings::factors and on into
// SetSamplingFrequencies. The third row has zeros in its last four places, which integralRatios
// and expectDecodes in the libjpeg tests treat as a one-component picture.
inline const int kFactorSets[][6] = {{2, 2, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {1, 1, 0, 0, 0, 0},
                                     {2, 1, 1, 1, 1, 1}, {1, 2, 1, 1, 1, 1}, {3, 3, 2, 2, 2, 2},
                                     {4, 4, 3, 3, 3, 3}, {4, 4, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2},
                                     {1, 1, 2, 2, 1, 1}, {3, 2, 1, 1, 2, 1}, {4, 1, 1, 1, 3, 1},
                                     {2, 2, 2, 1, 1, 2}};

inline Bgrx pictureFor(int kind, int w, int h, std::uint64_t seed) {
    // kind % 3 rotates the generators round by round. For example, round 7 gives 7 % 3 = 1, which
    // is a photo.
    switch (kind % 3) {
    case 0:
        return noisyImage(w, h, seed);
    case 1:
        return photoImage(w, h, seed);
    default:
        return screenshotImage(w, h, seed);
    }
}

// The picture as a byte array bARR(c, x, y) with rows bottom-up, through SampleDATA.
inline std::vector<std::uint8_t> encodeFromArray(const Bgrx& img, const Settings& s) {
    // Each pixel keeps its four bytes unchanged. Picture row y lands at array row height - 1 - y,
    // so with 3 rows, row 0 is stored last, at offset 2 * width * 4.
    std::vector<std::uint8_t> arr(static_cast<std::size_t>(img.width) * img.height * 4);
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            const std::size_t at =
                (static_cast<std::size_t>(img.height - 1 - y) * img.width + x) * 4;
            std::copy(img.at(x, y), img.at(x, y) + 4, arr.begin() + static_cast<long>(at));
        }
    }
    // The setup matches encodeFast in the harness, so the only difference the comparison sees is
    // the SampleDATA input path.
    cJPEG enc;
    enc.SetSamplingFrequencies(s.factors[0], s.factors[1], s.factors[2], s.factors[3], s.factors[4],
                               s.factors[5]);
    enc.Quality(s.quality);
    enc.Comment(std::u16string(s.comment.begin(), s.comment.end()));
    // A failed SampleDATA returns an empty vector, and the round then fails the byte comparison
    // instead of stopping the run.
    if (enc.SampleDATA({arr.data(), arr.size(), 4, img.width, img.height}, img.width, img.height) !=
        0) {
        return {};
    }
    const auto bytes = enc.EncodeToMemory();
    return {bytes.begin(), bytes.end()};
}

inline void expectReferenceBytes(int rounds) {
    Rng rng(2026);
    const int qualities[] = {1, 10, 50, 75, 90, 100};
    for (int round = 0; round < rounds; ++round) {
        // Rounds before rounds * 2 / 3 pass 40 to below for both sides; later rounds pass 90 and
        // 70. With 300 rounds, the switch comes at round 200.
        const int w = 1 + rng.below(round < rounds * 2 / 3 ? 40 : 90);
        const int h = 1 + rng.below(round < rounds * 2 / 3 ? 40 : 70);
        Settings s;
        const auto& f = kFactorSets[rng.below(std::size(kFactorSets))];
        std::copy(f, f + 6, s.factors);
        s.quality = qualities[rng.below(std::size(qualities))];
        // Every seventh round, starting with round 0, carries a comment, so comment writing is
        // compared too.
        if (round % 7 == 0) {
            s.comment = "sample " + std::to_string(round);
        }
        // The picture seed is round + 1 and does not come from rng, so each round's picture does
        // not depend on the draws above.
        const Bgrx img = pictureFor(round, w, h, static_cast<std::uint64_t>(round) + 1);
        // Rounds 4, 9, 14 and so on (round % 5 == 4) take the array path; all other rounds take
        // the view path.
        const auto fast = round % 5 == 4 ? encodeFromArray(img, s) : encodeFast(img, s);
        const auto ref = encodeReference(img, s);
        // ASSERT stops at the first mismatching round. The factor digits print run together, for
        // example 221111 for the first row.
        ASSERT_EQ(fast, ref) << "round " << round << " size " << w << "x" << h << " factors "
                             << f[0] << f[1] << f[2] << f[3] << f[4] << f[5] << " quality "
                             << s.quality;
    }
}

} // namespace jpegtest
