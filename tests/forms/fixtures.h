#pragma once

// Small asymmetric pictures: a 6 x 5 "F" in red on blue shows flips, shifts and channel
// swaps at once.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QtEndian>
#include <cstdint>

namespace formsTest {

inline constexpr QRgb red = 0xFFFF0000u;
inline constexpr QRgb blue = 0xFF0000FFu;

inline QImage letterF() {
    static const char* rows[] = {"######", "#.....", "####..", "#.....", "#....."};
    QImage img(6, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            img.setPixel(x, y, rows[y][x] == '#' ? red : blue);
        }
    }
    return img;
}

// The colour value &H00BBGGRR of a QRgb.
inline std::uint32_t colorOf(QRgb p) {
    return std::uint32_t(qRed(p)) | (std::uint32_t(qGreen(p)) << 8) |
           (std::uint32_t(qBlue(p)) << 16);
}

} // namespace formsTest

namespace formsTest {

// A GIF written by hand (independent of Qt, which cannot write GIF): up to four colours,
// LZW codes of 3 bits with a clear code every two pixels so the code width never grows.
inline QByteArray gifOf(const QImage& image) {
    QList<QRgb> palette;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!palette.contains(image.pixel(x, y) | 0xFF000000u)) {
                palette.append(image.pixel(x, y) | 0xFF000000u);
            }
        }
    }
    while (palette.size() < 4) {
        palette.append(0xFF000000u);
    }
    QByteArray out("GIF89a");
    auto le16 = [&](int v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    le16(image.width());
    le16(image.height());
    out.append(char(0x81)); // global colour table of 4 entries
    out.append('\0');
    out.append('\0');
    for (int i = 0; i < 4; ++i) {
        out.append(char(qRed(palette[i])));
        out.append(char(qGreen(palette[i])));
        out.append(char(qBlue(palette[i])));
    }
    out.append(',');
    le16(0);
    le16(0);
    le16(image.width());
    le16(image.height());
    out.append('\0');
    out.append(char(2)); // minimum code size
    QByteArray codes;
    quint32 acc = 0;
    int bits = 0;
    auto put = [&](int code) {
        acc |= quint32(code) << bits;
        bits += 3;
        while (bits >= 8) {
            codes.append(char(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
    };
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (n % 2 == 0) {
                put(4); // clear
            }
            put(int(palette.indexOf(image.pixel(x, y) | 0xFF000000u)));
            ++n;
        }
    }
    put(5); // end
    if (bits > 0) {
        codes.append(char(acc & 0xFF));
    }
    for (qsizetype i = 0; i < codes.size(); i += 255) {
        const QByteArray block = codes.mid(i, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append('\0');
    out.append(';');
    return out;
}

// A BMP header claiming the given size, with a few bytes of pixels.
inline QByteArray bmpClaiming(qint32 width, qint32 height) {
    QByteArray b(54 + 16, '\0');
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(b.size()), b.data() + 2);
    qToLittleEndian<quint32>(54, b.data() + 10);
    qToLittleEndian<quint32>(40, b.data() + 14);
    qToLittleEndian<qint32>(width, b.data() + 18);
    qToLittleEndian<qint32>(height, b.data() + 22);
    qToLittleEndian<quint16>(1, b.data() + 26);
    qToLittleEndian<quint16>(24, b.data() + 28);
    return b;
}

} // namespace formsTest
