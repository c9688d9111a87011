#pragma once

// The decode core of the TIFF reader: the first image of a baseline TIFF 6.0 file held
// in memory, uncompressed or PackBits, 1-bit black and white, 8-bit grey or palette, or
// 24-bit RGB, in either byte order, into opaque 32-bit pixels (blue, green, red, 0xFF),
// top row first. No Qt here.
//
// Every number in the file is checked before it is used: the directory, each field's
// values and each strip lie inside the file; the size lies within the limits the caller
// passes; the strips the rows need are there and can fill them. Only then does the
// caller allocate the output, once, and decode straight from the strips into it.

#include "core/pixel_view.h"
#include "formats/tiff/cbitmap.h"
#include "formats/tiff/tiff_error.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace tiffdec {

// The largest picture a caller accepts (the forms layer's picture limits).
struct Limits {
    std::int64_t maxSide = 32767;
    std::int64_t maxPixels = 64ll * 1024 * 1024;
};

// TIFF 6.0 compression numbers the reader decodes.
inline constexpr std::uint16_t compressionNone = 1;
inline constexpr std::uint16_t compressionPackBits = 32773;

// What the directory says a pixel is made of, read before any of it is checked, so that
// a refusal can name what the file holds.
struct PixelKind {
    static constexpr std::uint32_t noPhotometric = 0xFFFFFFFF;
    std::uint32_t photometric = noPhotometric;
    std::uint32_t inkSet = 1; // of a separated (photometric 5) image: 1 CMYK
    std::uint32_t samples = 1;
    // The bits of the first samples (as many as `samples`, at most four), and whether
    // the samples' bits differ.
    std::array<std::uint32_t, 4> bits{1, 1, 1, 1};
    bool bitsDiffer = false;
    std::uint32_t extraSamples = 0;
    bool alpha = false; // one of the extra samples is alpha
};

// Where the values of one field lie in the file and how they are stored.
struct FieldValues {
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    std::uint64_t offset = 0;
};

// What the decode needs of the first image, every part of it checked against the file.
struct Layout {
    std::int32_t width = 0;
    std::int32_t height = 0;
    int bitsPerPixel = 0; // 1, 8 or 24
    std::uint16_t compression = compressionNone;
    std::int16_t photometric = 0;
    std::int32_t rowsPerStrip = 0; // 1 .. height
    std::int32_t stripCount = 0;   // the strips the rows need; further ones are not read
    FieldValues stripOffsets;
    FieldValues stripByteCounts;
    bool bigEndian = false;
    // The colour of each 1- or 8-bit value.
    CBitmap::Palette colors{};
    // What the pixels are made of, also when they cannot be read.
    PixelKind kind;
    // Bytes of one unpadded row as the strips hold it.
    std::int64_t BytesPerRow() const { return (std::int64_t(width) * bitsPerPixel + 7) / 8; }
};

// Reads and checks the header and the first directory. On success `layout` describes
// an image that the strips can fill.
Error readLayout(std::span<const std::uint8_t> file, const Limits& limits, Layout& layout);

// The text of a refusal: for pixels the reader does not read (samplesPerPixel,
// bitsPerSample, photometric) what the file holds and what can be read, for the rest
// errorText.
std::string refusalText(Error error, const PixelKind& kind);

// Decodes every row into `out`, a view of layout.width x layout.height pixels. Fails
// only when a PackBits strip ends before its rows are filled, or fills them only past
// twice their bytes; `out` is then partly written. `bytesRead`, when given, receives
// the strip bytes the decode read, a byte that two strips share counted once for each.
Error decodeStrips(std::span<const std::uint8_t> file, const Layout& layout,
                   const pixels::View& out, std::uint64_t* bytesRead = nullptr);

// Both steps into a bitmap allocated here (tests, the fuzz target, callers without a
// buffer of their own). The bitmap is empty on failure.
struct Decoded {
    Error error = Error::none;
    CBitmap::Bitmap bitmap;
    std::uint64_t bytesRead = 0; // of the strips, as decodeStrips counts them
};
Decoded decode(std::span<const std::uint8_t> file, const Limits& limits);

} // namespace tiffdec
