#pragma once

// Per-block kernels of the encoder, inline so the sampling loop can keep blocks in
// registers. Written as plain loops over eight independent lanes so that the compiler
// vectorises them; the integer results are those of the scalar steps, lane by lane.

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Hot loops are built twice, for the named instruction set and for the baseline, and the
// loader picks one. A build can ask for the baseline alone (tests check that both give
// the same bytes).
#if defined(RAREVO_JPEG_BASELINE_ONLY)
#define RAREVO_JPEG_CLONES(...)
#else
#define RAREVO_JPEG_CLONES(...) __attribute__((target_clones(__VA_ARGS__)))
#endif

namespace jpeg::kernels {

// One pass of the 8-point lifting transform over the eight lines of v, line i being
// v[0 * 8 + i], v[1 * 8 + i], ..., v[7 * 8 + i]. Every division truncates towards zero
// and each term is divided on its own; the per-output gains are left for the quantiser
// multipliers. Inputs of 8-bit samples in 16.16 keep every value within 2^29.
inline void liftLanes(std::int32_t* v) {
    for (int i = 0; i < 8; ++i) {
        const std::int32_t x0 = v[0 * 8 + i];
        const std::int32_t x1 = v[1 * 8 + i];
        const std::int32_t x2 = v[2 * 8 + i];
        const std::int32_t x3 = v[3 * 8 + i];
        const std::int32_t x4 = v[4 * 8 + i];
        const std::int32_t x5 = v[5 * 8 + i];
        const std::int32_t x6 = v[6 * 8 + i];
        const std::int32_t x7 = v[7 * 8 + i];
        const std::int32_t s07 = x0 + x7;
        const std::int32_t d07 = x0 - x7;
        const std::int32_t s16 = x1 + x6;
        const std::int32_t d16 = x1 - x6;
        const std::int32_t s25 = x2 + x5;
        const std::int32_t d25 = x2 - x5;
        const std::int32_t s34 = x3 + x4;
        const std::int32_t d34 = x3 - x4;

        const std::int32_t y0 = (s07 + s34) + (s16 + s25);
        const std::int32_t y4 = y0 / 2 - (s16 + s25);

        const std::int32_t e = s16 - s25;
        const std::int32_t f = s07 - s34;
        const std::int32_t y6 = (f / 8 + f / 4 + f / 32) - e;
        const std::int32_t y2 = f - (y6 / 16 + y6 / 4 + y6 / 32);

        const std::int32_t p = d07 - (d34 / 32 + d34 / 4 + d34 / 64);
        const std::int32_t q = (p / 16 + p / 2) + d34;
        const std::int32_t r = p - (q / 32 + q / 4 + q / 64);

        const std::int32_t s = d16 - (d25 / 32 + d25 / 16);
        const std::int32_t t = (s / 16 + s / 8) + d25;
        const std::int32_t u = s - (t / 32 + t / 16);

        const std::int32_t y3 = r - t;
        const std::int32_t y5 = q - u;
        const std::int32_t y1 = (t + r) + (u + q);
        const std::int32_t y7 = y1 / 2 - (u + q);

        v[0 * 8 + i] = y0;
        v[1 * 8 + i] = y1;
        v[2 * 8 + i] = y2;
        v[3 * 8 + i] = y3;
        v[4 * 8 + i] = y4;
        v[5 * 8 + i] = y5;
        v[6 * 8 + i] = y6;
        v[7 * 8 + i] = y7;
    }
}

inline void transpose(std::int32_t* v) {
    for (int i = 0; i < 8; ++i) {
        for (int j = i + 1; j < 8; ++j) {
            const std::int32_t a = v[i * 8 + j];
            v[i * 8 + j] = v[j * 8 + i];
            v[j * 8 + i] = a;
        }
    }
}

// The full transform of a block laid out [y * 8 + x]: columns first, then rows. The
// result is laid out [u * 8 + v] (u horizontal, v vertical frequency).
inline void forwardTransposed(std::int32_t* v) {
    liftLanes(v);
    transpose(v);
    liftLanes(v);
}

// Quantises transform outputs: t = w / 2^15 and then t * mult / 2^18, each rounded to
// the nearest integer with halves away from zero, symmetric in sign (as T.81's
// reference quantiser rounds). |w| <= 2^29 and mult <= 2^16 keep t * mult below 2^31.
inline void quantise(const std::int32_t* w, const std::int32_t* mult, std::int16_t* out) {
    for (int i = 0; i < 64; ++i) {
        const std::int32_t sign = w[i] >> 31;
        const std::int32_t magnitude = (w[i] ^ sign) - sign;
        const std::int32_t t = (magnitude + 16384) >> 15;
        const std::int32_t q = (t * mult[i] + 131072) >> 18;
        out[i] = static_cast<std::int16_t>((q ^ sign) - sign);
    }
}

// Bit k set when coefficient k of a zigzag block is not zero.
#if defined(__SSE2__)
inline std::uint64_t nonzeroMask(const std::int16_t* zz) {
    const __m128i zero = _mm_setzero_si128();
    std::uint64_t mask = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(zz + 16 * i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(zz + 16 * i + 8));
        const __m128i zeros = _mm_packs_epi16(_mm_cmpeq_epi16(a, zero), _mm_cmpeq_epi16(b, zero));
        const std::uint32_t bits = ~static_cast<std::uint32_t>(_mm_movemask_epi8(zeros)) & 0xFFFFu;
        mask |= static_cast<std::uint64_t>(bits) << (16 * i);
    }
    return mask;
}
#else
inline std::uint64_t nonzeroMask(const std::int16_t* zz) {
    std::uint64_t mask = 0;
    for (int i = 0; i < 64; ++i) {
        mask |= static_cast<std::uint64_t>(zz[i] != 0) << i;
    }
    return mask;
}
#endif

// Significant bits of a nonzero value's magnitude.
inline int bitSizeNonzero(std::int32_t v) {
    const std::uint32_t magnitude = static_cast<std::uint32_t>(v < 0 ? -v : v);
    return 32 - __builtin_clz(magnitude);
}

} // namespace jpeg::kernels
