#pragma once

// A screenshot-like RGB32 picture for the benchmarks: every pixel different, opaque;
// another seed gives other pixels of the same kind.

#include <QImage>

namespace benchpictures {

inline QImage screenshot(int width, int height, quint32 seed) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            row[x] = 0xFF000000u | (quint32(x * 7 + y * 13) ^ seed);
        }
    }
    return image;
}

} // namespace benchpictures
