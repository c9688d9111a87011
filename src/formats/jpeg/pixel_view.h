#pragma once

#include <cstddef>
#include <cstdint>

namespace jpeg {

// A read-only view of 8-bit colour pixels: bytes 0, 1, 2 of a pixel are blue, green and
// red (a 32-bit display's B, G, R, X, or packed B, G, R). `top` points at the first pixel
// of the picture's top row; `rowStride` is the byte distance to the next row below and
// may be negative for bottom-up rasters. `size` bytes starting at `base` are readable;
// the encoder checks every row it reads against them.
struct PixelView {
    const std::uint8_t* base = nullptr;
    std::size_t size = 0;
    const std::uint8_t* top = nullptr;
    std::ptrdiff_t rowStride = 0;
    int bytesPerPixel = 4;
    int width = 0;
    int height = 0;
};

// A byte array of three dimensions, element (c, x, y) at c + dim0 * (x + dim1 * y):
// channel c (0 blue, 1 green, 2 red, further channels ignored), column x, row y.
struct ByteArray3D {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    int dim0 = 3;
    int dim1 = 0;
    int dim2 = 0;
};

// Whether every byte a view says it covers lies inside [base, base + size).
bool viewIsInside(const PixelView& view);

} // namespace jpeg
