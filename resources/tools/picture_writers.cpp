/*
 * Turns a QImage into the bytes of a complete image file. JPEG goes through Qt's image writer,
 * while the BMP, GIF and ICO headers are built field by field with the little-endian put16 and
 * put32 helpers. GIF and ICO both first reduce the image with paletteOf to a 256-entry palette and
 * one byte index per pixel. GIF then packs those indices as LZW codes through CodePacker and
 * splits them into sub-blocks, while ICO stores them bottom-up after a BITMAPINFOHEADER. Every
 * encoder converts to Format_RGB32 first, so alpha never reaches the file.
 */
#include "picture_writers.h"

#include <QBuffer>
#include <QHash>
#include <QImageWriter>
#include <QVector>

namespace gen {
namespace {

// Low byte first, as BMP, GIF and ICO headers store their fields; only the low 16 bits of v are
// written, so 0x1234 gives 34 12.
void put16(QByteArray& out, quint32 v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}
// Low half first, so 54 becomes 36 00 00 00.
void put32(QByteArray& out, quint32 v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Palette of the image's own colours when there are at most 256 of them, else a
// 6x6x6 cube; returns the index of every pixel, row by row, top row first.
QVector<QRgb> paletteOf(const QImage& rgb, QVector<quint8>& indices) {
    QVector<QRgb> palette;
    QHash<QRgb, int> lookup;
    // Cleared on the 257th distinct colour; the inner break only leaves the row, and this outer
    // condition then ends the scan.
    bool fits = true;
    for (int y = 0; y < rgb.height() && fits; ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            // Alpha is forced opaque so colours differing only in alpha share one entry, and the
            // second pass looks up the same keys.
            const QRgb c = rgb.pixel(x, y) | 0xFF000000u;
            if (!lookup.contains(c)) {
                if (palette.size() == 256) {
                    fits = false;
                    break;
                }
                lookup.insert(c, int(palette.size()));
                palette.push_back(c);
            }
        }
    }
    if (!fits) {
        palette.clear();
        lookup.clear();
        // Each channel steps 0, 51, ..., 255 with r slowest, so entry r*36+g*6+b holds that
        // colour, 216 entries in all.
        for (int r = 0; r < 6; ++r) {
            for (int g = 0; g < 6; ++g) {
                for (int b = 0; b < 6; ++b) {
                    palette.push_back(qRgb(r * 51, g * 51, b * 51));
                }
            }
        }
    }
    indices.clear();
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y) | 0xFF000000u;
            if (fits) {
                indices.push_back(quint8(lookup.value(c)));
            } else {
                // Adding 25 rounds to the nearest cube level: a channel of 200 gives 225/51 = 4,
                // level 204; 25 gives 50/51 = 0.
                const int r = (qRed(c) + 25) / 51;
                const int g = (qGreen(c) + 25) / 51;
                const int b = (qBlue(c) + 25) / 51;
                indices.push_back(quint8(r * 36 + g * 6 + b));
            }
        }
    }
    // Padded with black to exactly 256 entries, the size the GIF flag byte and the ICO header both
    // declare.
    while (palette.size() < 256) {
        palette.push_back(qRgb(0, 0, 0));
    }
    return palette;
}

// Packs variable-width codes least significant bit first, as GIF expects.
class CodePacker {
public:
    void put(int code, int width) {
        // New bits go above those still pending; with 9-bit codes and fewer than 8 bits pending,
        // the accumulator holds at most 16 bits.
        m_acc |= quint32(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_bytes.append(char(m_acc & 0xFF));
            m_acc >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray finish() {
        // The last partial byte goes out with its unused high bits zero.
        if (m_bits > 0) {
            m_bytes.append(char(m_acc & 0xFF));
        }
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_acc = 0;
    int m_bits = 0;
};

} // namespace

QByteArray encodeJpeg(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(image.convertToFormat(QImage::Format_RGB32));
    return bytes;
}

QByteArray encodeBmp24(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width();
    const int h = rgb.height();
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and is stored in 18.
    const int stride = (w * 3 + 3) / 4 * 4;
    QByteArray out;
    out.append("BM");
    // File size: 14-byte file header plus 40-byte info header, then the pixel rows.
    put32(out, 54 + stride * h);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, w);
    put32(out, h);
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, stride * h);
    // 2835 pixels per metre is about 72 dots per inch.
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    // Positive height means bottom-up, so the last image row comes first, each pixel as blue,
    // green, red.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.append(char(qBlue(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qRed(line[x])));
        }
        out.append(QByteArray(stride - w * 3, '\0'));
    }
    return out;
}

QByteArray encodeGif(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QVector<quint8> indices;
    const QVector<QRgb> palette = paletteOf(rgb, indices);
    QByteArray out("GIF89a");
    put16(out, rgb.width());
    put16(out, rgb.height());
    out.append(char(0xF7)); // global table of 256 entries, 8 bits per primary
    out.append(char(0));
    out.append(char(0));
    for (QRgb c : palette) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // Image descriptor at 0,0 covering the whole image, with no local table and no interlace.
    out.append(',');
    put16(out, 0);
    put16(out, 0);
    put16(out, rgb.width());
    put16(out, rgb.height());
    out.append(char(0));
    // Every pixel as a literal 9-bit code, with a clear code before the decoder's table
    // would need 10-bit codes: valid LZW that any reader decodes.
    constexpr int minCodeSize = 8;
    // With a minimum code size of 8, codes 256 and 257 follow the 256 literal indices, and codes
    // start 9 bits wide.
    constexpr int clearCode = 256;
    constexpr int endCode = 257;
    constexpr int literalsPerRun = 250;
    out.append(char(minCodeSize));
    CodePacker packer;
    int run = 0;
    packer.put(clearCode, 9);
    for (quint8 index : indices) {
        // After a clear the decoder's next free entry is 258 and each code after the first adds
        // one, so 250 literals reach 507, short of 512 where it would widen to 10 bits.
        if (run == literalsPerRun) {
            packer.put(clearCode, 9);
            run = 0;
        }
        packer.put(index, 9);
        ++run;
    }
    packer.put(endCode, 9);
    const QByteArray data = packer.finish();
    // Split into sub-blocks of at most 255 bytes, each led by its length; a zero-length block ends
    // the image and ';' ends the file.
    for (qsizetype pos = 0; pos < data.size(); pos += 255) {
        const QByteArray block = data.mid(pos, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(';');
    return out;
}

QByteArray encodeIco256(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width();
    const int h = rgb.height();
    QVector<quint8> indices;
    const QVector<QRgb> palette = paletteOf(rgb, indices);
    // Index rows are padded to 4 bytes; 1-bit mask rows are rounded up to 32 pixels, so a width of
    // 32 gives 32 and 4 bytes.
    const int xorStride = (w + 3) / 4 * 4;
    const int andStride = ((w + 31) / 32) * 4;
    const int imageBytes = 40 + 256 * 4 + xorStride * h + andStride * h;
    QByteArray out;
    put16(out, 0);
    put16(out, 1); // icon
    put16(out, 1); // one image
    out.append(char(w));
    out.append(char(h));
    out.append(char(0)); // 256 colours
    out.append(char(0));
    put16(out, 1);
    put16(out, 8);
    put32(out, imageBytes);
    // Image data starts after the 6-byte header and one 16-byte directory entry.
    put32(out, 22);
    put32(out, 40);
    put32(out, w);
    put32(out, h * 2); // colour image and mask
    put16(out, 1);
    put16(out, 8);
    put32(out, 0);
    put32(out, xorStride * h + andStride * h);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    // Palette entries as blue, green, red and a zero byte.
    for (QRgb c : palette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            out.append(char(indices[y * w + x]));
        }
        out.append(QByteArray(xorStride - w, '\0'));
    }
    // An all-zero AND mask marks every pixel opaque.
    out.append(QByteArray(andStride * h, '\0'));
    return out;
}

} // namespace gen
