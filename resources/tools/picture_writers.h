#pragma once

// Encoders for the generated pictures. JPEG goes through Qt's writer; GIF, ICO and
// 24-bit BMP are written here so that the kind and depth are exactly the design's.

#include <QByteArray>
#include <QImage>

namespace gen {

QByteArray encodeJpeg(const QImage& image, int quality = 90);
// 24 bits per pixel, bottom-up rows padded to 4 bytes.
QByteArray encodeBmp24(const QImage& image);
// GIF89a with a global colour table; colours beyond 256 are mapped to a 6x6x6 cube.
QByteArray encodeGif(const QImage& image);
// One 8-bit (256-colour) image in an icon file, fully opaque.
QByteArray encodeIco256(const QImage& image);

} // namespace gen
