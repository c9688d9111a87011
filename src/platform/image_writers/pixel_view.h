#pragma once

#include <cstddef>
#include <cstdint>

namespace imagewriters {

// A read-only view of a 32-bit display image: each pixel is four bytes in memory,
// blue, green, red and an unused fourth byte (QImage::Format_RGB32 on a little-endian
// machine). Rows run from the top; stride is the distance between row starts in bytes.
struct PixelView {
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
    const std::uint8_t* pixels = nullptr;

    const std::uint8_t* row(int y) const {
        return pixels + static_cast<std::ptrdiff_t>(y) * stride;
    }
};

// A view is usable when it has pixels, a positive size and rows that hold a whole pixel
// line each. Every encoder checks this before touching the pixels.
inline bool isValid(const PixelView& view) {
    return view.pixels != nullptr && view.width > 0 && view.height > 0 &&
           view.stride >= static_cast<std::ptrdiff_t>(view.width) * 4;
}

} // namespace imagewriters
