#include "fxpanel/core/alpha_blend.h"

#include "core/numbers.h"

#include <cstddef>

namespace fxpanel {

namespace {

bool inside(const PixelRect& r, int width, int height) {
    return r.x >= 0 && r.y >= 0 && r.width <= width - r.x && r.height <= height - r.y;
}

// One row of bytes: blendChannel written for the vectoriser, whose 16-bit lanes hold
// every intermediate (at most 65407). Kept out of line so that the vectoriser sees the
// rows as separate (inlined, it gives up), and built for AVX2 as well where the
// processor has it.
__attribute__((noinline, target_clones("avx2", "default"))) void
blendRow(std::uint8_t* __restrict d, const std::uint8_t* __restrict s, std::size_t n,
         unsigned alpha) {
    const auto a = static_cast<std::uint16_t>(alpha);
    const auto b = static_cast<std::uint16_t>(255 - alpha);
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<std::uint16_t>(s[i] * a + d[i] * b + 127);
        d[i] = static_cast<std::uint8_t>((x + 1 + (x >> 8)) >> 8);
    }
}

} // namespace

std::int32_t blendValue(double alpha) {
    if (!(alpha >= 0)) {
        return 0;
    }
    if (alpha > 255) {
        alpha = 255;
    }
    return static_cast<std::int32_t>(forms::roundHalfEven(alpha)) * 65536;
}

bool alphaBlend(const pixels::View& dst, PixelRect to, const pixels::ConstView& src, PixelRect from,
                std::int32_t descriptor) {
    const auto bits = static_cast<std::uint32_t>(descriptor);
    if ((bits & 0xFF00FFFFu) != 0) {
        return false;
    }
    const unsigned alpha = (bits >> 16) & 0xFFu;
    if (to.width != from.width || to.height != from.height || to.width < 0 || to.height < 0) {
        return false;
    }
    if (to.width == 0 || to.height == 0) {
        return true;
    }
    if (!dst.isValid() || !src.isValid() || !inside(to, dst.width, dst.height) ||
        !inside(from, src.width, src.height)) {
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(to.width) * pixels::bytesPerPixel;
    for (int y = 0; y < to.height; ++y) {
        std::uint8_t* d = dst.row(to.y + y) + std::ptrdiff_t(to.x) * pixels::bytesPerPixel;
        const std::uint8_t* s =
            src.row(from.y + y) + std::ptrdiff_t(from.x) * pixels::bytesPerPixel;
        blendRow(d, s, rowBytes, alpha);
    }
    return true;
}

} // namespace fxpanel
