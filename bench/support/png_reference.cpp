/*
 * Builds the benches' shared picture once and writes the libpng reference PNG into a byte vector
 * through write callbacks that append to it.
 */
#include "png_reference.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <png.h>

namespace benchsupport {

namespace {

void sinkWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    // Appends each chunk, so bytes already in `out` are kept.
    out->insert(out->end(), data, data + length);
}

void sinkFlush(png_structp) {}

QImage makeMaterialPicture() {
    QImage picture(1024, 1024, QImage::Format_RGB32);
    // The fixed seed and linear congruential step give the same picture on every run.
    std::uint32_t state = 2024;
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            // The top 4 bits minus 8 give a grain from -8 to 7; for example state >> 28 = 3 gives
            // -5, added to each channel before clamping to 0..255.
            const int grain = static_cast<int>(state >> 28) - 8;
            const auto channel = [&](double v) {
                return std::clamp(static_cast<int>(v) + grain, 0, 255);
            };
            line[x] = qRgb(channel(128 + 60 * std::sin(x * 0.05) + 40 * std::cos(y * 0.03)),
                           channel(110 + 50 * std::sin((x + y) * 0.02)),
                           channel(90 + 70 * std::cos(x * 0.013 - y * 0.021)));
        }
    }
    return picture;
}

} // namespace

const QImage& materialPicture() {
    static const QImage image = makeMaterialPicture();
    return image;
}

bool libpngWrite(const QImage& image, std::vector<std::uint8_t>& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng errors jump back here; bytes already appended stay in `out`.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, sinkWrite, sinkFlush);
    png_set_IHDR(png, info, image.width(), image.height(), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The B, G, R, X rows in memory become R, G, B: bgr swaps the order and the filler setting
    // drops the fourth byte of each pixel.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < image.height(); ++y) {
        png_write_row(png, const_cast<png_bytep>(image.constScanLine(y)));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace benchsupport
