/*
 * Encodes a pixel view as a single-frame, non-interlaced GIF held in memory. The view is checked
 * and quantized to at most 256 colours, and the palette becomes a power-of-two colour map. giflib
 * then writes the screen descriptor, image descriptor and each row through gifWrite into
 * result.bytes. On any failure the bytes are cleared and error holds the giflib message built by
 * gifError.
 */
#include "platform/image_writers/encoders.h"
#include "platform/image_writers/quantizer.h"

#include <gif_lib.h>

namespace imagewriters {
namespace {

// EGifOpen sets UserData to result.bytes; returning the full length tells giflib the write
// succeeded.
int gifWrite(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    try {
        out->insert(out->end(), data, data + length);
    } catch (...) {
        return 0; // giflib turns the short write into E_GIF_ERR_WRITE_FAILED
    }
    return length;
}

std::string gifError(int code) {
    const char* text = GifErrorString(code);
    return std::string("GIF encoder: ") + (text ? text : "unknown error");
}

} // namespace

EncodeResult encodeGif(const pixels::ConstView& view) {
    EncodeResult result;
    if (!view.isValid()) {
        result.error = "no image to encode";
        return result;
    }
    // GIF stores the width and height in 16-bit fields.
    if (view.width > 65535 || view.height > 65535) {
        result.error = "GIF encoder: the image is larger than 65535 pixels on a side";
        return result;
    }
    IndexedImage indexed = quantizeColours(view, 256);
    // quantizeColours returns empty indices for an invalid or oversized view, so a size mismatch
    // catches that case.
    if (indexed.indices.size() !=
        static_cast<std::size_t>(view.width) * static_cast<std::size_t>(view.height)) {
        result.error = "GIF encoder: cannot build the palette";
        return result;
    }

    // The colour table size must be a power of two; unused entries stay black.
    int bits = 1;
    // Example: a 5-colour palette takes bits through 1, 2 and 3, giving an 8-entry table.
    while ((1 << bits) < static_cast<int>(indexed.palette.size())) {
        ++bits;
    }
    GifColorType colours[256] = {};
    for (std::size_t i = 0; i < indexed.palette.size(); ++i) {
        // Palette entries are 0x00RRGGBB; the cast to a byte keeps only the shifted channel.
        colours[i].Red = static_cast<GifByteType>(indexed.palette[i] >> 16);
        colours[i].Green = static_cast<GifByteType>(indexed.palette[i] >> 8);
        colours[i].Blue = static_cast<GifByteType>(indexed.palette[i]);
    }
    ColorMapObject* map = GifMakeMapObject(1 << bits, colours);
    if (!map) {
        result.error = "GIF encoder: out of memory";
        return result;
    }

    int error = 0;
    GifFileType* gif = EGifOpen(&result.bytes, gifWrite, &error);
    if (!gif) {
        GifFreeMapObject(map);
        result.bytes.clear();
        result.error = gifError(error);
        return result;
    }
    bool ok = EGifPutScreenDesc(gif, view.width, view.height, bits, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, view.width, view.height, false, nullptr) == GIF_OK;
    const std::size_t width = static_cast<std::size_t>(view.width);
    for (int y = 0; ok && y < view.height; ++y) {
        ok = EGifPutLine(gif, indexed.indices.data() + static_cast<std::size_t>(y) * width,
                         view.width) == GIF_OK;
    }
    if (!ok) {
        // Read now, because EGifCloseFile frees the handle.
        error = gif->Error;
    }
    int closeError = 0;
    // EGifCloseFile writes the trailer and frees the handle even after an error.
    if (EGifCloseFile(gif, &closeError) != GIF_OK && ok) {
        ok = false;
        error = closeError;
    }
    GifFreeMapObject(map);
    if (!ok) {
        result.bytes.clear();
        result.error = gifError(error);
    }
    return result;
}

} // namespace imagewriters
