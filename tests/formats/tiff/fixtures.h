#pragma once

// Where the tests find the TIFF fixtures (made at build time by make_fixtures.sh) and the
// crasher corpus, and how they read and compare pictures.

#include "core/pixel_view.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tifftest {

inline std::string fixture(const std::string& name) {
    return std::string(RAREVO_TIFF_FIXTURES) + "/" + name;
}

inline std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A picture as width, height and BGRX bytes, top row first, for comparisons.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgrx;
    friend bool operator==(const Pixels&, const Pixels&) = default;
};

inline Pixels pixelsOf(const pixels::ConstView& view) {
    Pixels p{view.width, view.height, {}};
    for (int y = 0; y < view.height; ++y) {
        p.bgrx.insert(p.bgrx.end(), view.row(y), view.row(y) + view.rowBytes());
    }
    return p;
}

} // namespace tifftest
