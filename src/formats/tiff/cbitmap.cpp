/*
 * Converts DIB-style rows of 1, 8, 24 or 32 bits into Bitmaps of opaque 32-bit pixels, and builds
 * the colour tables those rows index. The Create functions trim the table with used and pass it to
 * build. build finds the top row and its stride with dibRowsOf, allocates the Bitmap and draws it
 * with DrawRows. DrawRows uses RowPainter, as callers drawing one row at a time do. RowPainter
 * turns the colour table into 256 ready four-byte pixels once and picks a row function by bit
 * count.
 */
#include "formats/tiff/cbitmap.h"

#include <algorithm>
#include <cstring>

namespace CBitmap {

namespace {

// The reserved byte is 0, as in a DIB table; RowPainter sets the opaque byte itself.
constexpr RGBQUAD black{0, 0, 0, 0};
constexpr RGBQUAD white{255, 255, 255, 0};

using PixelTable = std::array<std::array<std::uint8_t, 4>, 256>;

void monoRow(const std::uint8_t* src, std::uint8_t* dst, int width, const PixelTable& table) {
    for (int x = 0; x < width; ++x) {
        // Pixel x sits in byte x / 8, highest bit first: x = 10 reads bit 5 of byte 1.
        const int bit = (src[x >> 3] >> (7 - (x & 7))) & 1;
        std::memcpy(dst + 4 * x, table[bit].data(), 4);
    }
}

void palettedRow(const std::uint8_t* src, std::uint8_t* dst, int width, const PixelTable& table) {
    for (int x = 0; x < width; ++x) {
        std::memcpy(dst + 4 * x, table[src[x]].data(), 4);
    }
}

// Byte order of a 24-bit source: blue at `b`, red at 2 - b.
template <int b> void trueColorRow(const std::uint8_t* src, std::uint8_t* dst, int width) {
    for (int x = 0; x < width; ++x) {
        // With b = 0 the source is read as blue, green, red (DIB order); with b = 2 it is read as
        // red, green, blue.
        dst[4 * x + pixels::blue] = src[3 * x + b];
        dst[4 * x + pixels::green] = src[3 * x + 1];
        dst[4 * x + pixels::red] = src[3 * x + 2 - b];
        dst[4 * x + pixels::fourth] = pixels::opaque;
    }
}

void bgrxRow(const std::uint8_t* src, std::uint8_t* dst, int width) {
    for (int x = 0; x < width; ++x) {
        dst[4 * x + 0] = src[4 * x + 0];
        dst[4 * x + 1] = src[4 * x + 1];
        dst[4 * x + 2] = src[4 * x + 2];
        // The fourth source byte is ignored, and every pixel is made opaque.
        dst[4 * x + 3] = pixels::opaque;
    }
}

// 255 / divisor rounded to the nearest integer, an exact half to the even one.
int roundedStep(int divisor) {
    // Examples: divisor 15 gives exactly 17. Divisor 7 gives 36 with remainder 3, and since 6 < 7
    // there is no round-up. Divisor 2 gives 127.5, which rounds to the even 128.
    const int q = 255 / divisor;
    const int r2 = 2 * (255 % divisor);
    return q + ((r2 > divisor || (r2 == divisor && (q & 1))) ? 1 : 0);
}

// The rows of a whole DIB buffer, or nothing when the buffer is too short for them.
bool dibRowsOf(std::span<const std::uint8_t> dibBits, int width, int height, bool topDown,
               int bitCount, DibRows& rows) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    // The row bytes and their product with height are compared in 64 bits against the buffer size.
    const std::int64_t rowBytes = DibRowBytes(width, bitCount);
    if (rowBytes * height > static_cast<std::int64_t>(dibBits.size())) {
        return false;
    }
    rows.bitCount = bitCount;
    if (topDown) {
        rows.top = dibBits.data();
        rows.stride = static_cast<std::ptrdiff_t>(rowBytes);
    } else {
        // In bottom-up storage, top points at the last row in the buffer and the stride is
        // negative: 3 rows of 32 bytes start at offset 64 with stride -32.
        rows.top = dibBits.data() + static_cast<std::ptrdiff_t>(rowBytes) * (height - 1);
        rows.stride = -static_cast<std::ptrdiff_t>(rowBytes);
    }
    return true;
}

Bitmap build(std::span<const std::uint8_t> dibBits, int width, int height, bool topDown,
             int bitCount, std::span<const RGBQUAD> colors) {
    DibRows rows;
    if (!dibRowsOf(dibBits, width, height, topDown, bitCount, rows)) {
        return {};
    }
    Bitmap bitmap = Bitmap::allocate(width, height);
    DrawRows(rows, colors, bitmap.view());
    return bitmap;
}

// The first `colorsUsed` entries of a table (all of them for 0 or more than it has).
std::span<const RGBQUAD> used(std::span<const RGBQUAD> table, int colorsUsed) {
    // A colorsUsed of 0, a negative one, or one of at least the table size keeps the whole table.
    if (colorsUsed <= 0 || static_cast<std::size_t>(colorsUsed) >= table.size()) {
        return table;
    }
    return table.first(static_cast<std::size_t>(colorsUsed));
}

} // namespace

MonoPalette SetMonoPalette(std::int16_t photoInterp) {
    switch (photoInterp) {
    case 0:
        return {white, black};
    case 1:
        return {black, white};
    default:
        return {black, black};
    }
}

Palette SetPaletteFromColorMap(std::span<const std::uint8_t> colorMap) {
    Palette palette{};
    // Stops at 256 entries or at the first index without a full three-byte triple; the remaining
    // entries stay black from Palette{}.
    for (std::size_t i = 0; i < palette.size() && 3 * i + 2 < colorMap.size(); ++i) {
        palette[i] = {colorMap[3 * i + 2], colorMap[3 * i + 1], colorMap[3 * i], 0};
    }
    return palette;
}

GrayPalette MakeGrayPalette(std::int16_t grayBits) {
    if (!((grayBits >= 1 && grayBits <= 8) || grayBits == 16)) {
        return {};
    }
    // grayBits 16 is cut to 256 levels. 8 levels give step 36, so the top level is 252 rather than
    // 255; for every allowed count, k * step stays at most 255.
    const int levels = grayBits == 16 ? 256 : 1 << grayBits;
    const int step = roundedStep(levels - 1);
    GrayPalette gray;
    gray.entries.reserve(levels);
    gray.ramp.reserve(3 * levels);
    for (int k = 0; k < levels; ++k) {
        const auto v = static_cast<std::uint8_t>(k * step);
        gray.entries.push_back({v, v, v, 0});
        gray.ramp.insert(gray.ramp.end(), {v, v, v});
    }
    return gray;
}

RowPainter::RowPainter(int bitCount, bool rgbOrder, std::span<const RGBQUAD> colors)
    : m_bitCount(bitCount), m_rgbOrder(rgbOrder) {
    // The colour table as the four bytes each pixel receives, so a pixel is one copy.
    for (std::size_t i = 0; i < m_pixel.size(); ++i) {
        // Indices past the table get black, so 8-bit rows with such indices still draw opaque
        // black.
        const RGBQUAD c = i < colors.size() ? colors[i] : black;
        m_pixel[i] = {c.rgbBlue, c.rgbGreen, c.rgbRed, pixels::opaque};
    }
}

void RowPainter::paint(const std::uint8_t* src, std::uint8_t* dst, int width) const {
    // Bit counts other than 1, 8, 24 and 32 leave dst untouched.
    switch (m_bitCount) {
    case 1:
        monoRow(src, dst, width, m_pixel);
        break;
    case 8:
        palettedRow(src, dst, width, m_pixel);
        break;
    case 24:
        if (m_rgbOrder) {
            trueColorRow<2>(src, dst, width);
        } else {
            trueColorRow<0>(src, dst, width);
        }
        break;
    case 32:
        bgrxRow(src, dst, width);
        break;
    default:
        break;
    }
}

void DrawRows(const DibRows& rows, std::span<const RGBQUAD> colors, const pixels::View& out) {
    const RowPainter painter(rows.bitCount, rows.rgbOrder, colors);
    for (int y = 0; y < out.height; ++y) {
        // Row y is at top + stride * y, so y runs top down whether the buffer is stored top-down
        // or bottom-up.
        painter.paint(rows.top + rows.stride * y, out.row(y), out.width);
    }
}

std::int64_t DibRowBytes(std::int64_t width, int bitCount) {
    // Rounded up to a multiple of 4 bytes: width 10 at 24 bits is 240 bits, and (240 + 31) / 32 *
    // 4 gives 32 bytes.
    return (width * bitCount + 31) / 32 * 4;
}

Bitmap Bitmap::allocate(int width, int height) {
    Bitmap bitmap;
    if (width <= 0 || height <= 0) {
        return bitmap;
    }
    // The bytes are not initialised, so every pixel must be written before the bitmap is shown.
    bitmap.m_pixels = std::make_unique_for_overwrite<std::uint8_t[]>(
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    bitmap.m_width = width;
    bitmap.m_height = height;
    return bitmap;
}

pixels::View Bitmap::view() {
    return {m_pixels.get(), static_cast<std::ptrdiff_t>(m_width) * 4, m_width, m_height};
}

pixels::ConstView Bitmap::view() const {
    return {m_pixels.get(), static_cast<std::ptrdiff_t>(m_width) * 4, m_width, m_height};
}

std::unique_ptr<std::uint8_t[]> Bitmap::release() {
    m_width = 0;
    // The sizes are zeroed and the pointer is moved out, so the bitmap reads as null afterwards.
    m_height = 0;
    return std::move(m_pixels);
}

Bitmap CreateMonoBitmap(std::span<const std::uint8_t> dibBits, int width, int height, bool topDown,
                        int colorsUsed, const MonoPalette& palette) {
    return build(dibBits, width, height, topDown, 1, used(palette, colorsUsed));
}

Bitmap CreatePalettedBitmap(std::span<const std::uint8_t> dibBits, int width, int height,
                            bool topDown, int colorsUsed, const Palette& palette) {
    return build(dibBits, width, height, topDown, 8, used(palette, colorsUsed));
}

Bitmap CreateTrueColorBitmap(std::span<const std::uint8_t> dibBits, int width, int height,
                             bool topDown, std::int16_t kind) {
    if (kind != 0 && kind != 1) {
        return {};
    }
    // No colour table is passed, since 24- and 32-bit rows carry their own colours. rgbOrder stays
    // false, so 24-bit rows are read as blue, green, red.
    return build(dibBits, width, height, topDown, kind == 1 ? 24 : 32, {});
}

} // namespace CBitmap
