// The blurs and Silk: each result from the source pixel and the one or two source pixels
// visited just before it. In the row scans the visit order runs across row ends, so a
// row's first pixels take their history from the end of the row above; the top row starts
// the history afresh at every pixel (each pixel is its own history). Down the columns each
// column starts afresh at its top pixel, so one pass over whole rows computes it.

#include "effects/effects.h"
#include "effects/pixel_ops.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ops = effects::ops;
using effects::Status;

namespace {

constexpr std::uint32_t evenBytes = 0x00FF00FFu;

// ((c + p1) / 2 + p2) / 2 for all channels at once, that is (c + p1 + 2 p2) / 4 with an
// exact half to the even neighbour, in 16-bit fields (blue and red, then green and the
// fourth byte), which the sums (at most 1020) never overflow.
[[gnu::always_inline]] inline std::uint32_t blurMore(std::uint32_t c, std::uint32_t p1,
                                                     std::uint32_t p2) {
    auto quarter = [](std::uint32_t s) {
        return ((s + 0x00010001u + ((s >> 2) & 0x00010001u)) >> 2) & evenBytes;
    };
    const std::uint32_t even = (c & evenBytes) + (p1 & evenBytes) + 2 * (p2 & evenBytes);
    const std::uint32_t odd =
        ((c >> 8) & evenBytes) + ((p1 >> 8) & evenBytes) + 2 * ((p2 >> 8) & evenBytes);
    return quarter(even) | quarter(odd) << 8 | ops::opaque;
}

// abs(255 - c * p / 10) limited to 255, as abs(2550 - c p) / 10 to the nearest integer.
// Beyond 2555 the result is 255 whatever the rest, so d is capped at 2560 first, where
// (d * 6554) >> 16 is exactly d / 10 rounded down; every step fits 16 bits (the product
// of two channels is at most 65025).
constexpr std::uint16_t silkMiddle = 2550;
constexpr std::uint16_t silkCap = 2560;
constexpr std::uint16_t tenthFactor = 6554;

inline std::uint8_t silk(std::uint8_t c, std::uint8_t p) {
    const int product = c * p;
    const int d =
        std::min(product > silkMiddle ? product - silkMiddle : silkMiddle - product, int{silkCap});
    const int down = (d * tenthFactor) >> 16;
    const int nearest = ((d + 4 + (down & 1)) * tenthFactor) >> 16;
    return static_cast<std::uint8_t>(std::min(nearest, 255));
}

#if defined(__SSE2__)
// silk() on eight 16-bit lanes: the saturating differences give the distance and the cap.
[[gnu::always_inline]] inline __m128i silkLanes(__m128i c, __m128i p) {
    const __m128i middle = _mm_set1_epi16(static_cast<short>(silkMiddle));
    const __m128i factor = _mm_set1_epi16(static_cast<short>(tenthFactor));
    const __m128i product = _mm_mullo_epi16(c, p);
    const __m128i distance =
        _mm_or_si128(_mm_subs_epu16(product, middle), _mm_subs_epu16(middle, product));
    const __m128i d = _mm_sub_epi16(
        distance, _mm_subs_epu16(distance, _mm_set1_epi16(static_cast<short>(silkCap))));
    const __m128i down = _mm_mulhi_epu16(d, factor);
    const __m128i up =
        _mm_add_epi16(_mm_add_epi16(d, _mm_set1_epi16(4)), _mm_and_si128(down, _mm_set1_epi16(1)));
    return _mm_mulhi_epu16(up, factor);
}
#endif

// d[j] = silk(s[j], p[j]) for j < count. The vectoriser makes poor work of the 16-bit
// steps of silk(), so the lanes are written out with SSE2, which every x86-64 processor
// has; the final pack limits to 255.
[[gnu::always_inline]] inline void silkSpan(const std::uint8_t* s, const std::uint8_t* p,
                                            std::uint8_t* d, std::ptrdiff_t count) {
    std::ptrdiff_t j = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; j + 16 <= count; j += 16) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + j));
        const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + j));
        const __m128i low = silkLanes(_mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi8(q, zero));
        const __m128i high = silkLanes(_mm_unpackhi_epi8(c, zero), _mm_unpackhi_epi8(q, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + j), _mm_packus_epi16(low, high));
    }
#endif
    for (; j < count; ++j) {
        d[j] = silk(s[j], p[j]);
    }
}

// The source pixel at position i of the scan order over whole rows.
std::uint32_t scanPixel(const pixels::ConstView& src, std::int64_t i) {
    return ops::load(src.row(static_cast<int>(i / src.width)), static_cast<int>(i % src.width));
}

RAREVO_EFFECTS_CLONES
void copyRow(const std::uint8_t* s, std::uint8_t* d, int width) {
    for (int x = 0; x < width; ++x) {
        ops::store(d, x, ops::load(s, x) | ops::opaque);
    }
}

RAREVO_EFFECTS_CLONES
void blur(const pixels::ConstView& src, const pixels::View& dst) {
    const int w = src.width;
    copyRow(src.row(0), dst.row(0), w);
    for (int y = 1; y < src.height; ++y) {
        const std::uint8_t* s = src.row(y);
        std::uint8_t* d = dst.row(y);
        const std::uint32_t last = ops::load(src.row(y - 1), w - 1);
        ops::store(d, 0, ops::average(ops::load(s, 0), last) | ops::opaque);
        for (int x = 1; x < w; ++x) {
            ops::store(d, x, ops::average(ops::load(s, x), ops::load(s, x - 1)) | ops::opaque);
        }
    }
}

RAREVO_EFFECTS_CLONES
void blurMoreRows(const pixels::ConstView& src, const pixels::View& dst) {
    const int w = src.width;
    copyRow(src.row(0), dst.row(0), w);
    for (int y = 1; y < src.height; ++y) {
        const std::uint8_t* s = src.row(y);
        std::uint8_t* d = dst.row(y);
        // The first two pixels reach back into the rows above; the second row's first
        // pixel finds the top row's last pixel in both places of its history.
        const std::int64_t rowStart = std::int64_t{y} * w;
        for (int x = 0; x < std::min(2, w); ++x) {
            const std::int64_t i = rowStart + x;
            const std::uint32_t p1 = scanPixel(src, i - 1);
            const std::uint32_t p2 = scanPixel(src, std::max<std::int64_t>(i - 2, w - 1));
            ops::store(d, x, blurMore(ops::load(s, x), p1, p2));
        }
        for (int x = 2; x < w; ++x) {
            ops::store(d, x, blurMore(ops::load(s, x), ops::load(s, x - 1), ops::load(s, x - 2)));
        }
    }
}

RAREVO_EFFECTS_CLONES
void blurMoreColumns(const pixels::ConstView& src, const pixels::View& dst) {
    const int w = src.width;
    copyRow(src.row(0), dst.row(0), w);
    for (int y = 1; y < src.height; ++y) {
        const std::uint8_t* s = src.row(y);
        const std::uint8_t* s1 = src.row(y - 1);
        const std::uint8_t* s2 = src.row(std::max(y - 2, 0));
        std::uint8_t* d = dst.row(y);
        for (int x = 0; x < w; ++x) {
            ops::store(d, x, blurMore(ops::load(s, x), ops::load(s1, x), ops::load(s2, x)));
        }
    }
}

// Silk works byte by byte, each byte with the byte of the same channel one pixel before
// in scan order (the fourth bytes too, which are then set to opaque).
RAREVO_EFFECTS_CLONES
void silkRows(const pixels::ConstView& src, const pixels::View& dst) {
    const int w = src.width;
    const std::ptrdiff_t bytes = static_cast<std::ptrdiff_t>(w) * 4;
    for (int y = 0; y < src.height; ++y) {
        const std::uint8_t* s = src.row(y);
        std::uint8_t* d = dst.row(y);
        if (y == 0) {
            silkSpan(s, s, d, bytes);
        } else {
            silkSpan(s, src.row(y - 1) + bytes - 4, d, 4);
            silkSpan(s + 4, s, d + 4, bytes - 4);
        }
        for (int x = 0; x < w; ++x) {
            ops::store(d, x, ops::load(d, x) | ops::opaque);
        }
    }
}

} // namespace

Status effects::ApplyBlur(pixels::ConstView src, pixels::View dst) {
    return ops::run(src, dst, blur);
}

Status effects::ApplyBlurMore(pixels::ConstView src, pixels::View dst) {
    return ops::run(src, dst, blurMoreRows);
}

Status effects::ApplyBlurMoreVertical(pixels::ConstView src, pixels::View dst) {
    return ops::run(src, dst, blurMoreColumns);
}

Status effects::ApplySilk(pixels::ConstView src, pixels::View dst) {
    return ops::run(src, dst, silkRows);
}
