#pragma once

#include <array>
#include <cstdint>

namespace jpeg {

// Constant tables of the encoder, built once. Two-dimensional tables are indexed
// [x][y]: x the column of a sample or the horizontal frequency, y the row or the
// vertical frequency.
struct Tables {
    // Zigzag index of each frequency position (ITU-T T.81 Figure A.6).
    std::array<std::array<int, 8>, 8> zigZag;
    // Base quantiser tables in zigzag order (ITU-T T.81 Annex K, Tables K.1 and K.2).
    std::array<std::uint8_t, 64> lumBase;
    std::array<std::uint8_t, 64> chromBase;
    // Output scale of the lifting transform, 16384 * f(x) * f(y) rounded: an output
    // times dctScale / 2^14 is eight times the T.81 coefficient.
    std::array<std::array<std::int32_t, 8>, 8> dctScale;
    // sizeMask[n] = 2^(n-1) for n = 1..31, 0 for n = 0.
    std::array<std::int32_t, 32> sizeMask;
    // Significant bits of each value 0..255.
    std::array<std::uint8_t, 256> bitSizeTab;
};

const Tables& tables();

} // namespace jpeg
