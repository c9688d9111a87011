#pragma once

#include "core/pixel_view.h"

#include <cstdint>
#include <string>
#include <vector>

namespace imagewriters {

// The bytes of a whole image file, or the reason the encoder could not make them.
// Encoders never touch the file system: the caller writes the bytes through
// platform::files::writeFileAtomically, so a failing encoder never leaves a partial file.
struct EncodeResult {
    std::vector<std::uint8_t> bytes;
    std::string error; // empty on success

    bool ok() const { return error.empty(); }
};

// PNG, 8-bit RGB, not interlaced, libpng's default compression and filters.
EncodeResult encodePng(const pixels::ConstView& view);

// TIFF, 8-bit RGB, contiguous samples, PackBits in strips of one row, top-left orientation.
EncodeResult encodeTiff(const pixels::ConstView& view);

// GIF with one 256-colour (or smaller) palette and no dithering: the exact colours when
// the image has at most 256, otherwise the palette of quantizeColours.
EncodeResult encodeGif(const pixels::ConstView& view);

// BMP, 24-bit, bottom-up rows padded to four bytes, BITMAPINFOHEADER.
EncodeResult encodeBmp(const pixels::ConstView& view);

// TGA, uncompressed 24-bit true colour, bottom-left origin, with the version 2 footer.
EncodeResult encodeTga(const pixels::ConstView& view);

} // namespace imagewriters
