#pragma once

// The one way pixels travel between the toolkit layer, the encoders, the TIFF reader and
// the effects: a rectangle of 32-bit pixels, four bytes each in memory, blue, green, red
// and a fourth byte (QImage::Format_RGB32 on a little-endian machine). `top` points at
// the first pixel of the top row; `stride` is the byte distance from one row start to
// the next row below (at least width * 4). A view never owns its pixels.

#include <cstddef>
#include <cstdint>

namespace pixels {

inline constexpr int bytesPerPixel = 4;
// Byte offsets within a pixel.
inline constexpr int blue = 0;
inline constexpr int green = 1;
inline constexpr int red = 2;
inline constexpr int fourth = 3;
// What a writer stores in the fourth byte: an opaque pixel.
inline constexpr std::uint8_t opaque = 0xFF;

struct ConstView {
    const std::uint8_t* top = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;

    const std::uint8_t* row(int y) const { return top + static_cast<std::ptrdiff_t>(y) * stride; }
    // Whether the view names pixels: a positive size and rows that hold a whole line each.
    bool isValid() const {
        return top != nullptr && width > 0 && height > 0 &&
               stride >= static_cast<std::ptrdiff_t>(width) * bytesPerPixel;
    }
    std::size_t rowBytes() const { return static_cast<std::size_t>(width) * bytesPerPixel; }
};

struct View {
    std::uint8_t* top = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;

    std::uint8_t* row(int y) const { return top + static_cast<std::ptrdiff_t>(y) * stride; }
    bool isValid() const { return ConstView(*this).isValid(); }
    std::size_t rowBytes() const { return static_cast<std::size_t>(width) * bytesPerPixel; }
    operator ConstView() const { return ConstView{top, stride, width, height}; }
};

} // namespace pixels
