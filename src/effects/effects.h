#pragma once

// The pixel effects of the FX panel, one function each, over 32-bit pixels (blue, green,
// red, fourth byte). Every effect reads only `src` and writes every pixel of `dst`, which
// has the same size and lies apart from the source (the memory from the first byte of one
// view's top row to the last byte of its bottom row does not meet the other's): the
// neighbourhood effects read source pixels around positions they have already written. A
// destination pixel always gets 0xFF in its fourth byte; bytes between rows (a stride
// beyond the row) are left alone. Nothing is allocated: each effect is a function of the
// source pixels alone, so the caller keeps no state between runs.
//
// Each real-valued expression below gives its value in double precision, evaluated in
// the order written, taken to the nearest integer with an exact half going to the even
// neighbour; every result is limited to 0..255.

#include "core/pixel_view.h"

#include <cstdint>

namespace effects {

enum class Status {
    done,        // every destination pixel written
    emptySource, // the source names no pixels: nothing written, the destination as it was
    refused,     // the destination is invalid, of another size or meets the source:
                 // nothing written
};

// Point effects: each result pixel from the source pixel at the same position.

// Each channel 255 - c.
Status ApplyNegative(pixels::ConstView src, pixels::View dst);
// Red and blue swap places.
Status ApplyIncoherence(pixels::ConstView src, pixels::View dst);
// One channel set to 0, the others copied.
Status ApplyNoRed(pixels::ConstView src, pixels::View dst);
Status ApplyNoGreen(pixels::ConstView src, pixels::View dst);
Status ApplyNoBlue(pixels::ConstView src, pixels::View dst);
// Each channel c + amount, and c - amount.
Status ApplyLighten(pixels::ConstView src, pixels::View dst, std::int32_t amount);
Status ApplyDarken(pixels::ConstView src, pixels::View dst, std::int32_t amount);
// Each channel abs(765 / c) * factor; a channel of 0 takes the curve's limit (255 for a
// positive factor).
Status ApplyGlow(pixels::ConstView src, pixels::View dst, float factor);
// Each channel abs((255 - 3c) * 2) * 0.6.
Status ApplyVividSilk(pixels::ConstView src, pixels::View dst);
// Each channel 255 - abs(3c / 1.2), the inner value limited first.
Status ApplyNegateMore(pixels::ConstView src, pixels::View dst);
// Each channel 255 - abs((base - 3c) * 1.2), the inner value limited first.
Status ApplyNeonNegate(pixels::ConstView src, pixels::View dst, std::int32_t base);
// One channel, or each of the three, moved by its delta.
Status AdjustRed(pixels::ConstView src, pixels::View dst, std::int16_t delta);
Status AdjustGreen(pixels::ConstView src, pixels::View dst, std::int16_t delta);
Status AdjustBlue(pixels::ConstView src, pixels::View dst, std::int16_t delta);
Status AdjustRGB(pixels::ConstView src, pixels::View dst, std::int16_t dR, std::int16_t dG,
                 std::int16_t dB);

// Neighbourhood effects. The blurs and Silk run over the picture in scan order with a
// history of the source pixels visited before: the top row starts it afresh at every
// pixel (so it keeps its colours under the blurs), and from the second row on it runs
// across row ends, the first pixel of a row taking the last pixels of the row above.

// (c + p1) / 2, p1 the previous pixel in scan order.
Status ApplyBlur(pixels::ConstView src, pixels::View dst);
// ((c + p1) / 2 + p2) / 2, p2 the pixel before p1; the second row's first pixel takes the
// last pixel of the top row for both.
Status ApplyBlurMore(pixels::ConstView src, pixels::View dst);
// The same down each column, every column starting afresh at its top pixel.
Status ApplyBlurMoreVertical(pixels::ConstView src, pixels::View dst);
// abs(255 - c * p1 / 10), p1 the previous pixel in scan order (c itself in the top row).
Status ApplySilk(pixels::ConstView src, pixels::View dst);
// Row r: (S(r) - S(r + 2)) * 2.5; the last two rows: (S(r) - A) * 2.5 with A = (S(r - 2) -
// S(r)) * 2.5 not limited. A picture of fewer than 4 rows comes out black.
Status ApplyFlatten(pixels::ConstView src, pixels::View dst);
// abs((c - n) / 2) + 100, n the pixel below right (the nearest inside the picture at the
// right and bottom edges).
Status ApplyFlatten2(pixels::ConstView src, pixels::View dst);
// abs((c - n) - bias), n as for Flatten2.
Status ApplyEmboss(pixels::ConstView src, pixels::View dst, std::int16_t bias);
// Pixels at even x and even y keep their colours; every other pixel is averaged with the
// grid pixel to its right, below, or below right (to the left and above at the last
// column and row).
Status ApplyPixelate(pixels::ConstView src, pixels::View dst);

} // namespace effects
