#pragma once

// A deliberately slow, literal encoder: each step written out the plain way (one bit at a
// time, one pixel at a time, wide integers with range checks), kept only to prove that
// the fast encoder writes the very same bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace reftest {

struct RefImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgr; // 3 bytes per pixel (blue, green, red), top row first

    std::uint8_t at(int x, int y, int c) const {
        return bgr[(static_cast<std::size_t>(y) * width + x) * 3 + c];
    }
};

struct RefParams {
    int factors[6] = {2, 2, 1, 1, 1, 1};
    int quality = 75;
    std::string comment; // bytes 0..255
};

// The whole JFIF file. Throws std::logic_error when an intermediate value leaves the
// range of a signed 32-bit integer (the fast code relies on that never happening).
std::vector<std::uint8_t> referenceEncode(const RefImage& image, const RefParams& params);

} // namespace reftest
