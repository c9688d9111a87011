#pragma once

// Reads a JPEG file back with libjpeg-turbo, the independent check of cJPEG's files.

#include <QByteArray>
#include <cstdint>
#include <string>
#include <vector>

namespace jpegcheck {

struct Decoded {
    bool ok = false;
    std::string message;
    int warnings = 0;
    int width = 0;
    int height = 0;
    int components = 0;
    int sampling[3][2] = {}; // horizontal, vertical factor of each component
    bool allQuantisersAreOne = false;
    int commentSegments = 0;
    std::vector<std::uint8_t> rgb; // R, G, B, rows from the top
};

Decoded decode(const QByteArray& file);

} // namespace jpegcheck
