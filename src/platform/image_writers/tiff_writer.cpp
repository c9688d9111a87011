#include "platform/image_writers/encoders.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <span>
#include <tiffio.h>

namespace imagewriters {
namespace {

// libtiff writes through these callbacks into a growing byte vector instead of a file.
struct TiffMemory {
    std::vector<std::uint8_t>* out = nullptr;
    std::uint64_t position = 0;
    std::string error;
};

tmsize_t tiffRead(thandle_t handle, void* data, tmsize_t size) {
    auto* mem = static_cast<TiffMemory*>(handle);
    const std::uint64_t length = mem->out->size();
    if (size <= 0 || mem->position >= length) {
        return 0;
    }
    const auto count =
        std::min<std::uint64_t>(static_cast<std::uint64_t>(size), length - mem->position);
    std::memcpy(data, mem->out->data() + mem->position, count);
    mem->position += count;
    return static_cast<tmsize_t>(count);
}

tmsize_t tiffWrite(thandle_t handle, void* data, tmsize_t size) {
    auto* mem = static_cast<TiffMemory*>(handle);
    if (size < 0) {
        return -1;
    }
    const std::uint64_t end = mem->position + static_cast<std::uint64_t>(size);
    try {
        if (end > mem->out->size()) {
            mem->out->resize(end);
        }
    } catch (...) {
        return -1; // libtiff reports the short write as an error
    }
    std::memcpy(mem->out->data() + mem->position, data, static_cast<std::size_t>(size));
    mem->position = end;
    return size;
}

toff_t tiffSeek(thandle_t handle, toff_t offset, int whence) {
    auto* mem = static_cast<TiffMemory*>(handle);
    std::uint64_t base = 0;
    if (whence == SEEK_CUR) {
        base = mem->position;
    } else if (whence == SEEK_END) {
        base = mem->out->size();
    }
    mem->position = base + offset;
    return mem->position;
}

int tiffClose(thandle_t) {
    return 0;
}

toff_t tiffSize(thandle_t handle) {
    return static_cast<TiffMemory*>(handle)->out->size();
}

int tiffMap(thandle_t, void**, toff_t*) {
    return 0;
}

void tiffUnmap(thandle_t, void*, toff_t) {}

// Collects libtiff's messages for this one image instead of printing them.
int tiffErrorHandler(TIFF*, void* userData, const char* module, const char* format, va_list args) {
    auto* mem = static_cast<TiffMemory*>(userData);
    char text[300];
    std::vsnprintf(text, sizeof text, format, args);
    if (mem->error.empty()) {
        mem->error = module ? std::string(module) + ": " + text : std::string(text);
    }
    return 1;
}

int tiffWarningHandler(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

// PackBits (TIFF 6.0, section 9) of one row, appended to `out`. Runs of three or more
// equal bytes become run records; everything else goes into literal records of at most
// 128 bytes. So n bytes never take more than n + ceil(n / 128): each literal record
// costs one header byte, and every one shorter than 128 bytes, except one at the end of
// the row, is followed by a run record, which saves at least that byte.
void packBitsRow(std::span<const std::uint8_t> row, std::vector<std::uint8_t>& out) {
    const std::size_t n = row.size();
    std::size_t literalStart = 0;
    const auto putLiteral = [&](std::size_t end) {
        while (literalStart < end) {
            const std::size_t count = std::min<std::size_t>(end - literalStart, 128);
            out.push_back(static_cast<std::uint8_t>(count - 1));
            out.insert(out.end(), row.begin() + literalStart, row.begin() + literalStart + count);
            literalStart += count;
        }
    };
    std::size_t i = 0;
    while (i < n) {
        std::size_t run = 1;
        while (i + run < n && run < 128 && row[i + run] == row[i]) {
            ++run;
        }
        if (run >= 3) {
            putLiteral(i);
            out.push_back(static_cast<std::uint8_t>(257 - run));
            out.push_back(row[i]);
            literalStart = i + run;
        }
        i += run;
    }
    putLiteral(n);
}

} // namespace

EncodeResult encodeTiff(const pixels::ConstView& view) {
    EncodeResult result;
    if (!view.isValid()) {
        result.error = "no image to encode";
        return result;
    }
    TiffMemory mem;
    mem.out = &result.bytes;

    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, tiffErrorHandler, &mem);
    TIFFOpenOptionsSetWarningHandlerExtR(options, tiffWarningHandler, &mem);
    TIFF* tif = TIFFClientOpenExt("memory", "w", &mem, tiffRead, tiffWrite, tiffSeek, tiffClose,
                                  tiffSize, tiffMap, tiffUnmap, options);
    TIFFOpenOptionsFree(options);
    if (!tif) {
        result.bytes.clear();
        result.error =
            "TIFF encoder: " + (mem.error.empty() ? std::string("cannot start") : mem.error);
        return result;
    }

    bool ok = TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(view.width)) &&
              TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(view.height)) &&
              TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8) &&
              TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3) &&
              TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB) &&
              TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
              TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_PACKBITS) &&
              TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
              TIFFSetField(tif, TIFFTAG_XRESOLUTION, 96.0) &&
              TIFFSetField(tif, TIFFTAG_YRESOLUTION, 96.0) &&
              TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH) &&
              TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 1);

    // One row per strip, packed by our own encoder: every strip then holds at most
    // n + ceil(n / 128) bytes for its n bytes of pixels, which is what readers of
    // PackBits allow a strip.
    std::vector<std::uint8_t> line(static_cast<std::size_t>(view.width) * 3);
    std::vector<std::uint8_t> packed;
    packed.reserve(line.size() + line.size() / 128 + 1);
    for (int y = 0; ok && y < view.height; ++y) {
        const std::uint8_t* src = view.row(y);
        std::uint8_t* dst = line.data();
        for (int x = 0; x < view.width; ++x, src += 4, dst += 3) {
            dst[0] = src[2];
            dst[1] = src[1];
            dst[2] = src[0];
        }
        packed.clear();
        packBitsRow(line, packed);
        ok = TIFFWriteRawStrip(tif, static_cast<std::uint32_t>(y), packed.data(),
                               static_cast<tmsize_t>(packed.size())) ==
             static_cast<tmsize_t>(packed.size());
    }
    // The directory is written by the flush; a failure there is a failure of the file.
    ok = ok && TIFFFlush(tif) == 1;
    TIFFClose(tif);
    if (!ok || !mem.error.empty()) {
        result.bytes.clear();
        result.error =
            "TIFF encoder: " + (mem.error.empty() ? std::string("write failed") : mem.error);
    }
    return result;
}

} // namespace imagewriters
