#include "platform/image_writers/encoders.h"

#include <cstring>

namespace imagewriters {
namespace {

void putLe16(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void putLe32(std::uint8_t* p, std::uint32_t v) {
    putLe16(p, v);
    putLe16(p + 2, v >> 16);
}

// Both formats store the rows bottom-up as B, G, R triples, exactly the display order
// without its fourth byte.
void putBottomUpRows(const pixels::ConstView& view, std::uint8_t* out, std::size_t rowBytes) {
    for (int y = view.height - 1; y >= 0; --y, out += rowBytes) {
        const std::uint8_t* src = view.row(y);
        std::uint8_t* dst = out;
        for (int x = 0; x < view.width; ++x, src += 4, dst += 3) {
            dst[0] = src[0];
            dst[1] = src[1];
            dst[2] = src[2];
        }
    }
}

constexpr std::uint32_t bmpFileHeaderSize = 14;
constexpr std::uint32_t bmpInfoHeaderSize = 40;
constexpr std::uint32_t pixelsPerMetreAt96Dpi = 3780;

constexpr std::size_t tgaHeaderSize = 18;
constexpr char tgaFooterSignature[] = "TRUEVISION-XFILE."; // with its NUL: 18 bytes
constexpr std::size_t tgaFooterSize = 8 + sizeof tgaFooterSignature;

} // namespace

EncodeResult encodeBmp(const pixels::ConstView& view) {
    EncodeResult result;
    if (!view.isValid()) {
        result.error = "no image to encode";
        return result;
    }
    const std::uint64_t rowBytes =
        (static_cast<std::uint64_t>(view.width) * 3 + 3) & ~std::uint64_t{3};
    const std::uint64_t imageBytes = rowBytes * static_cast<std::uint64_t>(view.height);
    const std::uint64_t fileBytes = bmpFileHeaderSize + bmpInfoHeaderSize + imageBytes;
    if (fileBytes > 0xFFFFFFFFu) {
        result.error = "BMP encoder: the image is too large for a BMP file";
        return result;
    }
    // Row padding and the unused header fields must be zero: resize zero-fills.
    result.bytes.resize(static_cast<std::size_t>(fileBytes));
    std::uint8_t* p = result.bytes.data();
    p[0] = 'B';
    p[1] = 'M';
    putLe32(p + 2, static_cast<std::uint32_t>(fileBytes));
    putLe32(p + 10, bmpFileHeaderSize + bmpInfoHeaderSize);
    std::uint8_t* info = p + bmpFileHeaderSize;
    putLe32(info + 0, bmpInfoHeaderSize);
    putLe32(info + 4, static_cast<std::uint32_t>(view.width));
    putLe32(info + 8, static_cast<std::uint32_t>(view.height)); // positive: bottom-up rows
    putLe16(info + 12, 1);                                      // planes
    putLe16(info + 14, 24);                                     // bits per pixel
    putLe32(info + 16, 0);                                      // BI_RGB, uncompressed
    putLe32(info + 20, static_cast<std::uint32_t>(imageBytes));
    putLe32(info + 24, pixelsPerMetreAt96Dpi);
    putLe32(info + 28, pixelsPerMetreAt96Dpi);
    putBottomUpRows(view, p + bmpFileHeaderSize + bmpInfoHeaderSize,
                    static_cast<std::size_t>(rowBytes));
    return result;
}

EncodeResult encodeTga(const pixels::ConstView& view) {
    EncodeResult result;
    if (!view.isValid()) {
        result.error = "no image to encode";
        return result;
    }
    if (view.width > 65535 || view.height > 65535) {
        result.error = "TGA encoder: the image is larger than 65535 pixels on a side";
        return result;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(view.width) * 3;
    const std::size_t imageBytes = rowBytes * static_cast<std::size_t>(view.height);
    result.bytes.resize(tgaHeaderSize + imageBytes + tgaFooterSize);
    std::uint8_t* p = result.bytes.data();
    // No image id, no colour map, image type 2 (uncompressed true colour); origin and
    // colour map fields stay zero.
    p[2] = 2;
    putLe16(p + 12, static_cast<std::uint32_t>(view.width));
    putLe16(p + 14, static_cast<std::uint32_t>(view.height));
    p[16] = 24;
    p[17] = 0; // no alpha bits, bottom-left origin: rows are stored bottom-up
    putBottomUpRows(view, p + tgaHeaderSize, rowBytes);
    // Version 2 footer without extension or developer areas (both offsets zero).
    std::memcpy(p + tgaHeaderSize + imageBytes + 8, tgaFooterSignature, sizeof tgaFooterSignature);
    return result;
}

} // namespace imagewriters
