#pragma once

// What every effect shares: the check of its two views, whole-pixel loads and stores, the
// row loop, and the rounding rules, written so that the loops over a row vectorise.

#include "core/pixel_view.h"
#include "effects/effects.h"

#include <bit>
#include <cstdint>
#include <cstring>

// The hot loops are built for AVX2 and for the baseline and chosen when the program
// loads; a build can ask for the baseline alone (tests check that both give the same
// bytes).
#if defined(RAREVO_EFFECTS_BASELINE_ONLY)
#define RAREVO_EFFECTS_CLONES
#else
#define RAREVO_EFFECTS_CLONES __attribute__((target_clones("avx2", "default")))
#endif

namespace effects::ops {

// A pixel as one 32-bit word: blue in the low byte, then green, red, the fourth byte.
static_assert(std::endian::native == std::endian::little);
inline constexpr std::uint32_t opaque = std::uint32_t{pixels::opaque} << 24;
inline constexpr int blueShift = 8 * pixels::blue;
inline constexpr int greenShift = 8 * pixels::green;
inline constexpr int redShift = 8 * pixels::red;

// Whether an effect may run: the source names pixels, and the destination is valid, of
// the same size, and its bytes lie apart from the source's (from the first byte of each
// view's top row to the last byte of its bottom row). `done` means go ahead.
Status check(const pixels::ConstView& src, const pixels::View& dst);

[[gnu::always_inline]] inline std::uint32_t load(const std::uint8_t* row, int x) {
    std::uint32_t v;
    std::memcpy(&v, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    return v;
}

[[gnu::always_inline]] inline void store(std::uint8_t* row, int x, std::uint32_t v) {
    std::memcpy(row + static_cast<std::ptrdiff_t>(x) * 4, &v, 4);
}

// Channel k (0 blue, 1 green, 2 red) of a pixel word.
[[gnu::always_inline]] inline std::int32_t channel(std::uint32_t pixel, int k) {
    return static_cast<std::int32_t>((pixel >> (8 * k)) & 0xFFu);
}

// An opaque pixel whose channel k is fn(channel k of each argument) for k = 0, 1, 2; fn
// returns a value in 0..255.
template <class Fn, class... Words>
[[gnu::always_inline]] inline std::uint32_t perChannel(Fn fn, Words... words) {
    std::uint32_t out = opaque;
    for (int k = 0; k < 3; ++k) {
        out |= static_cast<std::uint32_t>(fn(channel(words, k)...)) << (8 * k);
    }
    return out;
}

[[gnu::always_inline]] inline std::int32_t clampByte(std::int32_t v) {
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// The nearest integer to s / 2, an exact half going to the even neighbour, for either
// sign of s: the shift rounds down, and an odd s whose rounded-down half is odd goes up.
[[gnu::always_inline]] inline std::int32_t halfEven2(std::int32_t s) {
    return (s + ((s >> 1) & 1)) >> 1;
}

// The channel-wise average of two pixels, halves to even, in 32-bit arithmetic: the
// floor of each channel's mean, plus one where the sum is odd and the floor is odd.
[[gnu::always_inline]] inline std::uint32_t average(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t odd = a ^ b;
    const std::uint32_t floor = (a & b) + ((odd >> 1) & 0x7F7F7F7Fu);
    return floor + (odd & floor & 0x01010101u);
}

// Runs kernel(src, dst) when the views pass the check; the check's answer.
template <class Kernel>
Status run(const pixels::ConstView& src, const pixels::View& dst, Kernel kernel) {
    const Status status = check(src, dst);
    if (status == Status::done) {
        kernel(src, dst);
    }
    return status;
}

// Runs rowFn(sourceRow, destinationRow, width, y) over every row.
template <class RowFn>
[[gnu::always_inline]] inline void forEachRow(const pixels::ConstView& src, const pixels::View& dst,
                                              RowFn rowFn) {
    for (int y = 0; y < src.height; ++y) {
        rowFn(src.row(y), dst.row(y), src.width, y);
    }
}

} // namespace effects::ops
