#pragma once

// Decoding through libjpeg-turbo, the independent check of our files (tests only).

#include <cstdint>
#include <string>
#include <vector>

namespace jpegtest {

struct Decoded {
    bool ok = false;
    int warnings = 0;
    std::string message;
    int width = 0;
    int height = 0;
    int components = 0;
    int sampling[3][2] = {};
    std::vector<std::uint8_t> pixels; // RGB or grey, top row first
};

// Decodes with the library's accurate integer IDCT and its default (smooth) chroma
// upsampling; warnings are counted, errors end the decode with ok = false.
Decoded decodeJpeg(const std::vector<std::uint8_t>& file);

// The quantised coefficients as the library's entropy decoder reads them (no inverse
// transform, no upsampling: works for every sampling factor set, fractional ratios too).
struct DecodedCoefficients {
    bool ok = false;
    int warnings = 0;
    std::string message;
    struct Component {
        int blocksW = 0;
        int blocksH = 0;
        std::vector<std::int16_t> natural; // 64 per block in natural order, raster order
        std::vector<std::uint16_t> quant;  // the table the file gives it, natural order
    };
    std::vector<Component> components;
};

DecodedCoefficients readCoefficients(const std::vector<std::uint8_t>& file);

} // namespace jpegtest
