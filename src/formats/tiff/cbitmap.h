#pragma once

// CBitmap: device-independent bitmap (DIB) rows turned into a picture of opaque 32-bit
// pixels (blue, green, red, 0xFF), and the colour tables that go with them. Pure
// functions: every table and bitmap is a value handed back to the caller, so nothing is
// shared between two builds and nothing can leak. No Qt here; the forms adapter
// (draw_bitmap.h) shows a bitmap in a picture box.

#include "core/pixel_view.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace CBitmap {

// A colour table entry as a DIB holds it; the reserved byte is always 0.
struct RGBQUAD {
    std::uint8_t rgbBlue = 0;
    std::uint8_t rgbGreen = 0;
    std::uint8_t rgbRed = 0;
    std::uint8_t rgbReserved = 0;
    friend bool operator==(const RGBQUAD&, const RGBQUAD&) = default;
};
using MonoPalette = std::array<RGBQUAD, 2>;
using Palette = std::array<RGBQUAD, 256>;

// The two colours of a 1-bit image by its TIFF photometric interpretation: 0 (white is
// zero) white then black, 1 (black is zero) black then white, anything else both black.
MonoPalette SetMonoPalette(std::int16_t photoInterp);
// Entry i from the bytes red, green, blue at 3i of the colour map; entries the map has
// no bytes for are black, bytes beyond the 768th are not used.
Palette SetPaletteFromColorMap(std::span<const std::uint8_t> colorMap);

// An even grey ramp of 2^grayBits levels (256 for 16 bits): level k is k times
// 255 / (levels - 1) rounded half to even. `ramp` holds each level's value three times.
struct GrayPalette {
    std::vector<RGBQUAD> entries;
    std::vector<std::uint8_t> ramp;
};
// grayBits 1 to 8 or 16; any other count gives an empty ramp.
GrayPalette MakeGrayPalette(std::int16_t grayBits);

// Rows of DIB pixels: 1 or 8 bits (indices into a colour table, the first pixel in the
// highest bits of a 1-bit byte), 24 bits (blue, green, red; or red, green, blue as TIFF
// stores them) or 32 bits (blue, green, red, unused).
struct DibRows {
    const std::uint8_t* top = nullptr; // first byte of the top row
    std::ptrdiff_t stride = 0;         // to the row below; negative when stored bottom-up
    int bitCount = 0;
    bool rgbOrder = false;
};
// Draws out.height rows of out.width pixels into opaque pixels. `colors` is the colour
// table of 1- and 8-bit rows; an index it has no entry for draws black.
void DrawRows(const DibRows& rows, std::span<const RGBQUAD> colors, const pixels::View& out);

// The same one row at a time, for rows that arrive one by one (a decoder's output): the
// colour table is prepared once.
class RowPainter {
public:
    RowPainter(int bitCount, bool rgbOrder, std::span<const RGBQUAD> colors);
    // Draws `width` pixels of the row at `src` into `dst`.
    void paint(const std::uint8_t* src, std::uint8_t* dst, int width) const;

private:
    int m_bitCount;
    bool m_rgbOrder;
    std::array<std::array<std::uint8_t, 4>, 256> m_pixel{};
};

// Bytes of one DIB row: width x bitCount bits rounded up to whole 4-byte units.
std::int64_t DibRowBytes(std::int64_t width, int bitCount);

// A picture of opaque 32-bit pixels, top row first, rows width x 4 bytes apart. Held by
// value; an empty one is no picture.
class Bitmap {
public:
    Bitmap() = default;
    // width x height pixels whose bytes the caller writes; empty when a side is not
    // positive.
    static Bitmap allocate(int width, int height);

    bool isNull() const { return !m_pixels; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    pixels::View view();
    pixels::ConstView view() const;
    // Hands the pixels (width x height x 4 bytes, from new[]) to another owner; the
    // bitmap is empty afterwards.
    std::unique_ptr<std::uint8_t[]> release();

private:
    std::unique_ptr<std::uint8_t[]> m_pixels;
    int m_width = 0;
    int m_height = 0;
};

// Bitmaps from a whole DIB pixel buffer: `height` rows of DibRowBytes each, bottom-up
// unless `topDown`. A buffer too short for them, or a side that is not positive, builds
// no bitmap. `colorsUsed` entries of the table are used (0: all); pixels of the other
// indices are black.
Bitmap CreateMonoBitmap(std::span<const std::uint8_t> dibBits, int width, int height, bool topDown,
                        int colorsUsed, const MonoPalette& palette);
Bitmap CreatePalettedBitmap(std::span<const std::uint8_t> dibBits, int width, int height,
                            bool topDown, int colorsUsed, const Palette& palette);
// kind 1: 24 bits (blue, green, red); kind 0: 32 bits; any other kind builds nothing.
Bitmap CreateTrueColorBitmap(std::span<const std::uint8_t> dibBits, int width, int height,
                             bool topDown, std::int16_t kind);

} // namespace CBitmap
