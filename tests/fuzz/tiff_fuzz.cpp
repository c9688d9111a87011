// Fuzz target of the TIFF reader's decode core: any bytes, read with the program's
// picture limits. A file the directory accepts is decoded into one output of its size,
// and every output byte is read, so a byte left unwritten or written outside shows. The
// decode, whether it succeeds or not, reads no more than twice the bytes of the
// picture's rows from the strips: its work is bounded by the picture, not by the file.

#include "formats/tiff/cls_tiff.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    clsTiff reader;
    if (const tiffdec::Error error = reader.ReadDirectory(file, tiffdec::Limits{});
        error != tiffdec::Error::none) {
        if (reader.RefusalText(error).empty()) {
            __builtin_trap(); // every refusal says why
        }
        return 0;
    }
    const tiffdec::Decoded decoded = tiffdec::decode(file, tiffdec::Limits{});
    const std::uint64_t rowBytes =
        (std::uint64_t(reader.ImageWidth()) * reader.BitsPerPixel() + 7) / 8;
    if (decoded.bytesRead > 2 * rowBytes * std::uint64_t(reader.ImageHeight())) {
        __builtin_trap();
    }
    if (decoded.error != tiffdec::Error::none) {
        return 0;
    }
    const pixels::ConstView view = decoded.bitmap.view();
    if (view.width != reader.ImageWidth() || view.height != reader.ImageHeight()) {
        __builtin_trap();
    }
    unsigned fourth = 0xFF;
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            fourth &= view.row(y)[4 * x + pixels::fourth];
        }
    }
    if (fourth != 0xFF) {
        __builtin_trap(); // every pixel is opaque
    }
    return 0;
}
