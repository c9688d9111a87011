#pragma once

#include "platform/image_writers/pixel_view.h"

#include <cstdint>
#include <string>
#include <vector>

namespace imagewriters {

// The bytes of a whole image file, or the reason the encoder could not make them.
// Encoders never touch the file system: the caller writes the bytes (writeFileAtomically),
// so a failing encoder can never leave a partial file behind.
struct EncodeResult {
    std::vector<std::uint8_t> bytes;
    std::string error; // empty on success

    bool ok() const { return error.empty(); }
};

// PNG, 8-bit RGB, not interlaced, libpng's default compression and filters.
EncodeResult encodePng(const PixelView& view);

// TIFF, 8-bit RGB, contiguous samples, LZW, top-left orientation.
EncodeResult encodeTiff(const PixelView& view);

// GIF with one 256-colour (or smaller) palette and no dithering: the exact colours when
// the image has at most 256, otherwise the palette of quantizeColours.
EncodeResult encodeGif(const PixelView& view);

// BMP, 24-bit, bottom-up rows padded to four bytes, BITMAPINFOHEADER.
EncodeResult encodeBmp(const PixelView& view);

// TGA, uncompressed 24-bit true colour, bottom-left origin, with the version 2 footer.
EncodeResult encodeTga(const PixelView& view);

} // namespace imagewriters
