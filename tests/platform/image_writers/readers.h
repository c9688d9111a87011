#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Independent readers for the files our writers make: each format is read back by its
// own library (libpng, libtiff, giflib, Qt's BMP reader); TGA, which has none, by a
// reader of the plain format that also honours the origin bit.
namespace testreaders {

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb; // 0x00RRGGBB, rows from the top
    std::string error;              // empty when the file was read
    // Format details the writer promises, as the reader found them.
    int bitsPerSample = 0;
    int samplesPerPixel = 0;
    int compression = 0; // TIFF compression tag
    int paletteSize = 0; // GIF global colour table size
};

Decoded readPng(const std::string& path);
Decoded readTiff(const std::string& path);
Decoded readGif(const std::string& path);
Decoded readBmp(const std::string& path);
Decoded readTga(const std::string& path);

} // namespace testreaders
