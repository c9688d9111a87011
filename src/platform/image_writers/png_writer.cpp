#include "platform/image_writers/encoders.h"

#include <csetjmp>
#include <cstdio>
#include <png.h>

namespace imagewriters {
namespace {

// What the libpng callbacks share. Plain data only: libpng reports errors by longjmp,
// which must not cross a C++ object with a destructor.
struct PngSink {
    std::vector<std::uint8_t>* out = nullptr;
    char error[200] = {};
};

void pngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    bool grown = true;
    try {
        sink->out->insert(sink->out->end(), data, data + length);
    } catch (...) {
        grown = false;
    }
    // Raised outside the catch block: png_error leaves by longjmp.
    if (!grown) {
        png_error(png, "out of memory");
    }
}

void pngFlush(png_structp) {}

[[noreturn]] void pngError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<PngSink*>(png_get_error_ptr(png));
    std::snprintf(sink->error, sizeof sink->error, "%s", message ? message : "libpng error");
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

// Everything between png_create and png_destroy lives here, with trivially destructible
// locals only, so that the longjmp of an error leaves nothing half-destroyed.
bool writePng(const pixels::ConstView& view, PngSink& sink) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, pngError, pngWarning);
    if (!png) {
        std::snprintf(sink.error, sizeof sink.error, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::snprintf(sink.error, sizeof sink.error, "out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &sink, pngWrite, pngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(view.width),
                 static_cast<png_uint_32>(view.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The rows stay in display order B, G, R, X: libpng swaps to R, G, B and drops the
    // fourth byte itself, so no converted copy of the image is made.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < view.height; ++y) {
        png_write_row(png, const_cast<png_bytep>(view.row(y)));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

EncodeResult encodePng(const pixels::ConstView& view) {
    EncodeResult result;
    if (!view.isValid()) {
        result.error = "no image to encode";
        return result;
    }
    // A typical texture compresses to well under half its raw size; one reservation
    // avoids most of the regrowth of the output while libpng writes.
    result.bytes.reserve(static_cast<std::size_t>(view.width) * view.height + 1024);
    PngSink sink;
    sink.out = &result.bytes;
    if (!writePng(view, sink)) {
        result.bytes.clear();
        result.error = std::string("PNG encoder: ") + sink.error;
    }
    return result;
}

} // namespace imagewriters
