/*
 * Reads back the files the writers produce, each through an independent decoder, into one Decoded
 * record: pixels as 0x00RRGGBB rows from the top, plus the header facts the writer controls. PNG,
 * TIFF and GIF go through their libraries, BMP through Qt, and TGA through a direct parse of its
 * header and pixel bytes. Each reader stops at the first problem and returns a Decoded whose error
 * says why, so a caller checks error before looking at anything else.
 */
#include "platform/image_writers/readers.h"

#include <QImage>
#include <fstream>
#include <gif_lib.h>
#include <iterator>
#include <png.h>
#include <tiffio.h>

namespace testreaders {
namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector, which the
// length checks of the callers then turn into an error.
std::vector<std::uint8_t> slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Decoded failed(const std::string& why) {
    Decoded d;
    d.error = why;
    return d;
}

} // namespace

// The bit depth and colour type come straight from the IHDR header bytes, because the simplified
// libpng API would hide them by converting to RGB.
Decoded readPng(const std::string& path) {
    const std::vector<std::uint8_t> file = slurp(path);
    // 33 bytes is the 8-byte signature plus the complete IHDR chunk (4 length, 4 type, 13 data, 4
    // CRC), so reading bytes 24 and 25 below stays inside the file.
    if (file.size() < 33) {
        return failed("short file");
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        return failed(image.message);
    }
    Decoded d;
    d.width = static_cast<int>(image.width);
    d.height = static_cast<int>(image.height);
    d.bitsPerSample = file[24];                        // IHDR bit depth
    // Any colour type other than 2 is stored negated; for example, a palette file (type 3) gives
    // -3, which can never equal the expected 3.
    d.samplesPerPixel = file[25] == 2 ? 3 : -file[25]; // colour type 2 is RGB
    image.format = PNG_FORMAT_RGB;
    // With PNG_FORMAT_RGB, the buffer holds width × height × 3 bytes, and the stride argument 0
    // below means rows packed one after another.
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        return failed(image.message);
    }
    for (std::size_t i = 0; i + 2 < pixels.size(); i += 3) {
        d.rgb.push_back((std::uint32_t{pixels[i]} << 16) | (std::uint32_t{pixels[i + 1]} << 8) |
                        pixels[i + 2]);
    }
    return d;
}

Decoded readTiff(const std::string& path) {
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    if (!tif) {
        return failed("TIFFOpen failed");
    }
    Decoded d;
    std::uint32_t w = 0, h = 0;
    // Photometric has no default, so a file without the tag keeps 0 and is refused by the check
    // below.
    std::uint16_t bps = 0, spp = 0, compression = 0, photometric = 0, planar = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bps);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &spp);
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    d.width = static_cast<int>(w);
    d.height = static_cast<int>(h);
    d.bitsPerSample = bps;
    d.samplesPerPixel = spp;
    d.compression = compression;
    if (photometric != PHOTOMETRIC_RGB || planar != PLANARCONFIG_CONTIG || bps != 8 || spp != 3) {
        TIFFClose(tif);
        d.error = "not contiguous 8-bit RGB";
        return d;
    }
    // Each scanline is 3 × w bytes in R, G, B order once the check above has passed;
    // TIFFReadScanline returns 1 on success.
    std::vector<std::uint8_t> line(static_cast<std::size_t>(TIFFScanlineSize(tif)));
    for (std::uint32_t y = 0; y < h; ++y) {
        if (TIFFReadScanline(tif, line.data(), y, 0) != 1) {
            TIFFClose(tif);
            d.error = "scanline read failed";
            return d;
        }
        for (std::uint32_t x = 0; x < w; ++x) {
            const std::uint8_t* p = line.data() + 3 * x;
            d.rgb.push_back((std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]);
        }
    }
    TIFFClose(tif);
    return d;
}

Decoded readGif(const std::string& path) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif) {
        return failed(GifErrorString(error));
    }
    // Only a single-frame file can map to one image, so any other frame count is refused.
    if (DGifSlurp(gif) != GIF_OK || gif->ImageCount != 1) {
        DGifCloseFile(gif, &error);
        return failed("GIF decode failed");
    }
    Decoded d;
    const SavedImage& image = gif->SavedImages[0];
    // A frame's own colour table takes precedence over the global one, and paletteSize reports the
    // table that is actually used.
    const ColorMapObject* map =
        image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    d.width = gif->SWidth;
    d.height = gif->SHeight;
    d.paletteSize = map ? map->ColorCount : 0;
    // The raster is indexed directly as rows from the top, which holds only for a frame that
    // covers the whole screen and is not interlaced.
    if (!map || image.ImageDesc.Width != d.width || image.ImageDesc.Height != d.height ||
        image.ImageDesc.Interlace) {
        DGifCloseFile(gif, &error);
        d.error = "unexpected GIF layout";
        return d;
    }
    for (int i = 0; i < d.width * d.height; ++i) {
        const GifColorType c = map->Colors[image.RasterBits[i]];
        d.rgb.push_back((std::uint32_t{c.Red} << 16) | (std::uint32_t{c.Green} << 8) | c.Blue);
    }
    DGifCloseFile(gif, &error);
    return d;
}

Decoded readBmp(const std::string& path) {
    const std::vector<std::uint8_t> file = slurp(path);
    QImage image;
    // 54 bytes is the 14-byte file header plus the 40-byte info header, which holds biBitCount at
    // bytes 28–29, little-endian; 24 bits gives 3 samples.
    if (file.size() < 54 ||
        !image.loadFromData(file.data(), static_cast<int>(file.size()), "BMP")) {
        return failed("Qt cannot read the BMP");
    }
    Decoded d;
    d.width = image.width();
    d.height = image.height();
    d.bitsPerSample = 8;
    d.samplesPerPixel = (file[28] | file[29] << 8) / 8; // biBitCount
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // QImage::pixel returns ARGB, and the mask drops the alpha byte.
            d.rgb.push_back(image.pixel(x, y) & 0xFFFFFF);
        }
    }
    return d;
}

Decoded readTga(const std::string& path) {
    const std::vector<std::uint8_t> f = slurp(path);
    if (f.size() < 18) {
        return failed("short file");
    }
    const int idLength = f[0];
    const int colourMapType = f[1];
    const int imageType = f[2];
    Decoded d;
    d.width = f[12] | f[13] << 8;
    d.height = f[14] | f[15] << 8;
    const int bpp = f[16];
    // Bit 5 of the descriptor byte marks top-down rows and bit 4 marks right-to-left columns; with
    // neither set, file row 0 is the bottom row, so for height 5 it lands at y = 4.
    const bool topDown = (f[17] & 0x20) != 0;
    const bool rightToLeft = (f[17] & 0x10) != 0;
    d.bitsPerSample = 8;
    d.samplesPerPixel = bpp / 8;
    if (colourMapType != 0 || imageType != 2 || (bpp != 24 && bpp != 32)) {
        d.error = "not uncompressed true colour";
        return d;
    }
    const std::size_t bytesPerPixel = static_cast<std::size_t>(bpp) / 8;
    // Pixel data follows the 18-byte header and the ID field; type 2 without a colour map is
    // uncompressed true colour.
    const std::size_t start = 18 + static_cast<std::size_t>(idLength);
    if (f.size() < start + bytesPerPixel * d.width * d.height) {
        d.error = "truncated pixel data";
        return d;
    }
    d.rgb.assign(static_cast<std::size_t>(d.width) * d.height, 0);
    for (int row = 0; row < d.height; ++row) {
        for (int col = 0; col < d.width; ++col) {
            const std::uint8_t* p =
                f.data() + start + bytesPerPixel * (static_cast<std::size_t>(row) * d.width + col);
            const int y = topDown ? row : d.height - 1 - row;
            const int x = rightToLeft ? d.width - 1 - col : col;
            d.rgb[static_cast<std::size_t>(y) * d.width + x] =
                (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
        }
    }
    return d;
}

} // namespace testreaders
