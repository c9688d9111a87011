#pragma once

// A constant-alpha blend of one rectangle of pixels over another of the same size: how
// the image gradient lays its gradient picture over the base, slice by slice. Pixel
// views only, no widgets.

#include "core/pixel_view.h"

#include <cstdint>

namespace fxpanel {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The blend descriptor of a constant alpha: byte 0 the operation (0, source over), byte 1
// the flags (0), byte 2 the alpha, byte 3 the alpha format (0, no alpha per pixel). An
// alpha above 255 counts as 255 and a negative one (or one that is not a number) as 0;
// the alpha is rounded to the nearest whole number, a half to the even neighbour.
std::int32_t blendValue(double alpha);

// One channel of the blend: source x alpha / 255 + destination x (255 - alpha) / 255,
// to the nearest whole number. In integers that is (s a + d (255 - a) + 127) / 255: the
// exact quotient is never a half (2 (s a + d (255 - a)) is even, 255 (2k + 1) odd), and
// the division by 255 of a value below 65535 is (x + 1 + (x >> 8)) >> 8.
constexpr std::uint8_t blendChannel(unsigned source, unsigned destination, unsigned alpha) {
    const unsigned x = source * alpha + destination * (255 - alpha) + 127;
    return static_cast<std::uint8_t>((x + 1 + (x >> 8)) >> 8);
}

// Blends the rectangle `from` of `src` over the rectangle `to` of `dst` with the alpha of
// the descriptor; every byte of the destination, the fourth included (opaque over opaque
// stays opaque), takes the channel blend. The two views must not share memory. Returns
// whether the blend was accepted. Refused, drawing nothing: rectangles of different
// sizes (nothing is stretched), a negative size, a rectangle that does not lie wholly
// inside its surface, a descriptor with another operation, flags or alpha format. An
// empty rectangle is accepted and draws nothing.
bool alphaBlend(const pixels::View& dst, PixelRect to, const pixels::ConstView& src, PixelRect from,
                std::int32_t descriptor);

} // namespace fxpanel
