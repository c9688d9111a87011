// Flatten, Flatten2, Emboss and Pixelate: each result from the source pixel and source
// pixels at fixed places around it, computed for each position from the source alone.

#include "effects/effects.h"
#include "effects/pixel_ops.h"

#include <algorithm>
#include <cstdlib>

namespace ops = effects::ops;
using effects::Status;

namespace {

// (a - b) * 2.5 to the nearest integer, an exact half to the even neighbour.
[[gnu::always_inline]] inline std::int32_t flattenStep(std::int32_t a, std::int32_t b) {
    return ops::halfEven2(5 * (a - b));
}

// Flatten works on windows of four rows, from the first full window down; each window
// rewrites its four rows, and a row keeps what its last window wrote: rows whose last
// window starts at them take (S(r) - S(r + 2)) * 2.5, the same as the window that ends
// with the picture gives its first two rows; that window's last two rows take
// (S(r) - A) * 2.5, A being (S(r - 2) - S(r)) * 2.5 before any limit. A picture of fewer
// than four rows has no window and comes out black.
RAREVO_EFFECTS_CLONES
void flatten(const pixels::ConstView& src, const pixels::View& dst) {
    const int w = src.width;
    const int h = src.height;
    if (h < 4) {
        for (int y = 0; y < h; ++y) {
            std::uint8_t* d = dst.row(y);
            for (int x = 0; x < w; ++x) {
                ops::store(d, x, ops::opaque);
            }
        }
        return;
    }
    for (int y = 0; y < h - 2; ++y) {
        const std::uint8_t* s = src.row(y);
        const std::uint8_t* below = src.row(y + 2);
        std::uint8_t* d = dst.row(y);
        for (int x = 0; x < w; ++x) {
            ops::store(
                d, x,
                ops::perChannel([](std::int32_t a,
                                   std::int32_t b) { return ops::clampByte(flattenStep(a, b)); },
                                ops::load(s, x), ops::load(below, x)));
        }
    }
    for (int y = h - 2; y < h; ++y) {
        const std::uint8_t* s = src.row(y);
        const std::uint8_t* above = src.row(y - 2);
        std::uint8_t* d = dst.row(y);
        for (int x = 0; x < w; ++x) {
            ops::store(d, x,
                       ops::perChannel(
                           [](std::int32_t c, std::int32_t a) {
                               return ops::clampByte(flattenStep(c, flattenStep(a, c)));
                           },
                           ops::load(s, x), ops::load(above, x)));
        }
    }
}

// Runs fn(c, n) per channel, n being the pixel below right of c, or the nearest pixel
// of the picture to that place at the right and bottom edges.
template <class Fn>
[[gnu::always_inline]] inline void withBelowRight(const pixels::ConstView& src,
                                                  const pixels::View& dst, Fn fn) {
    const int w = src.width;
    for (int y = 0; y < src.height; ++y) {
        const std::uint8_t* s = src.row(y);
        const std::uint8_t* n = src.row(std::min(y + 1, src.height - 1));
        std::uint8_t* d = dst.row(y);
        for (int x = 0; x < w - 1; ++x) {
            ops::store(d, x, ops::perChannel(fn, ops::load(s, x), ops::load(n, x + 1)));
        }
        ops::store(d, w - 1, ops::perChannel(fn, ops::load(s, w - 1), ops::load(n, w - 1)));
    }
}

RAREVO_EFFECTS_CLONES
void flatten2(const pixels::ConstView& src, const pixels::View& dst) {
    withBelowRight(src, dst, [](std::int32_t c, std::int32_t n) {
        return ops::halfEven2(std::abs(c - n)) + 100;
    });
}

RAREVO_EFFECTS_CLONES
void emboss(const pixels::ConstView& src, const pixels::View& dst, std::int32_t bias) {
    withBelowRight(src, dst, [bias](std::int32_t c, std::int32_t n) {
        return std::min(std::abs(c - n - bias), 255);
    });
}

// Every pixel averaged with its grid pixel (even x, even y): itself on the grid, else the
// next grid column and row at or after it, or the one before at the last column or row.
RAREVO_EFFECTS_CLONES
void pixelate(const pixels::ConstView& src, const pixels::View& dst) {
    const int w = src.width;
    const int h = src.height;
    auto grid = [](int i, int count) { return i % 2 == 0 ? i : (i + 1 < count ? i + 1 : i - 1); };
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* s = src.row(y);
        const std::uint8_t* g = src.row(grid(y, h));
        std::uint8_t* d = dst.row(y);
        int x = 0;
        for (; x + 2 < w; x += 2) {
            ops::store(d, x, ops::average(ops::load(s, x), ops::load(g, x)) | ops::opaque);
            ops::store(d, x + 1,
                       ops::average(ops::load(s, x + 1), ops::load(g, x + 2)) | ops::opaque);
        }
        for (; x < w; ++x) {
            ops::store(d, x, ops::average(ops::load(s, x), ops::load(g, grid(x, w))) | ops::opaque);
        }
    }
}

} // namespace

Status effects::ApplyFlatten(pixels::ConstView src, pixels::View dst) {
    return ops::run(src, dst, flatten);
}

Status effects::ApplyFlatten2(pixels::ConstView src, pixels::View dst) {
    return ops::run(src, dst, flatten2);
}

Status effects::ApplyEmboss(pixels::ConstView src, pixels::View dst, std::int16_t bias) {
    return ops::run(src, dst, [bias](auto& s, auto& d) { emboss(s, d, bias); });
}

Status effects::ApplyPixelate(pixels::ConstView src, pixels::View dst) {
    return ops::run(src, dst, pixelate);
}
