#include "support/unreadable_pictures.h"

#include "formats/tiff/tiff_writer.h"
#include "forms/fixtures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>
#include <png.h>
#include <sys/fsuid.h>
#include <unistd.h>

namespace unreadable {

namespace {

// Pixels no encoder can squeeze much: a JPEG of it is well over 5,000 bytes.
QImage noisyImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            state = state * 1103515245u + 12345u;
            image.setPixel(x, y,
                           qRgb(int(state >> 24), int(state >> 16) & 0xFF, (x * 5 + y) & 0xFF));
        }
    }
    return image;
}

QByteArray encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

// The JPEG with a block of its middle overwritten by its own first block, as a misplaced
// disk block leaves it: the decoder meets a second start of image inside the scan.
QByteArray damagedInTheMiddle(const QByteArray& jpeg) {
    QByteArray damaged = jpeg;
    damaged.replace(jpeg.size() / 2, 1024, jpeg.left(1024));
    return damaged;
}

// A real PNG of width x height pixels, one bit of grey each (all black), written row by
// row so that it takes a few kilobytes of memory and a fraction of a second.
QByteArray blackPng(png_uint_32 width, png_uint_32 height) {
    QByteArray out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t length) {
            static_cast<QByteArray*>(png_get_io_ptr(p))
                ->append(reinterpret_cast<const char*>(data), qsizetype(length));
        },
        nullptr);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, width, height, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row((width + 7) / 8, 0);
    for (png_uint_32 y = 0; y < height; ++y) {
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// A whole GIF whose screen claims the given size.
QByteArray gifClaiming(quint16 width, quint16 height) {
    QByteArray gif = formsTest::gifOf(formsTest::letterF());
    qToLittleEndian<quint16>(width, gif.data() + 6);
    qToLittleEndian<quint16>(height, gif.data() + 8);
    return gif;
}

QByteArray lzwTiff() {
    std::vector<std::uint8_t> rgb(5 * 3 * 3, 40);
    tifftest::TiffWriter w = tifftest::baseline(5, 3, 3, 8, 2, rgb);
    w.fields[3].values = {5}; // Compression: LZW
    const std::vector<std::uint8_t> bytes = w.build();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// A run-length encoded 24-bit TGA: one packet repeating one pixel over a 4 x 2 picture.
QByteArray runLengthTga() {
    QByteArray b(18, '\0');
    b[2] = 10;
    qToLittleEndian<quint16>(4, b.data() + 12);
    qToLittleEndian<quint16>(2, b.data() + 14);
    b[16] = 24;
    b += QByteArray("\x87\x10\x20\x30", 4);
    return b;
}

QString tooLarge(int width, int height) {
    return QStringLiteral("The picture is %1 x %2 pixels; the largest picture the program takes "
                          "is 32767 pixels a side and 67108864 pixels in all.")
        .arg(width)
        .arg(height);
}

} // namespace

std::vector<Kind> kinds() {
    const QByteArray jpeg = encode(noisyImage(120, 90), "jpeg");
    const QByteArray png = encode(noisyImage(60, 40), "png");
    const QByteArray bmp = encode(noisyImage(60, 40), "bmp");
    const QByteArray gif = formsTest::gifOf(formsTest::letterF());
    const QByteArray text("Texture notes: brick, two metres wide\n");
    const QString cutShort =
        QStringLiteral("The picture is incomplete: the file is cut short or damaged");
    const QString noPicture = noPictureReason();
    return {
        {"JPEG cut short", "Wall_3.jpg", jpeg.left(5000), cutShort},
        {"PNG cut short", "Wall_4.png", png.left(png.size() / 2), cutShort},
        {"GIF cut short", "Wall_5.gif", gif.left(gif.size() - 8), cutShort},
        {"BMP cut short", "Wall_6.bmp", bmp.left(bmp.size() - 100), cutShort},
        {"JPEG damaged in the middle", "Wall_7.jpg", damagedInTheMiddle(jpeg),
         QStringLiteral("The picture's data is damaged and cannot be read")},
        {"text named .jpg", "Notes_8.jpg", text, noPicture},
        {"text named .png", "Notes_9.png", text, noPicture},
        {"text named .gif", "Notes_10.gif", text, noPicture},
        {"text named .bmp", "Notes_11.bmp", text, noPicture},
        {"empty file", "Empty_12.jpg", QByteArray(), QStringLiteral("The file is empty")},
        {"20000 x 20000 PNG", "Huge_13.png", blackPng(20000, 20000), tooLarge(20000, 20000)},
        {"BMP header claiming 30000 x 30000", "Huge_14.bmp", formsTest::bmpClaiming(30000, 30000),
         tooLarge(30000, 30000)},
        {"GIF header claiming 65535 x 65535", "Huge_15.gif", gifClaiming(65535, 65535),
         tooLarge(65535, 65535)},
        {"file the user may not read", "Locked_16.jpg", jpeg, QStringLiteral("Permission denied"),
         true},
        {"LZW TIFF", "Scan_17.tif", lzwTiff(),
         QStringLiteral("The TIFF image is compressed with a method other than none or PackBits "
                        "(LZW, Deflate, JPEG...)")},
        {"run-length TGA", "Scan_18.tga", runLengthTga(),
         QStringLiteral("TGA files are read only when they are uncompressed 24-bit true colour")},
    };
}

QString writeInto(const QString& folder, const Kind& kind) {
    const QString path = folder + u'/' + kind.name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(kind.bytes);
        file.close();
    }
    if (kind.locked) {
        QFile::setPermissions(path, QFileDevice::Permissions());
    }
    return path;
}

QString noPictureReason() {
    return QStringLiteral("The file holds no picture of a kind the program reads (BMP, JPEG, GIF, "
                          "PNG, ICO, CUR, TIFF, TGA)");
}

QStringList changedOnDisk(const QString& folder, const std::vector<Kind>& written) {
    QStringList changed;
    for (const Kind& kind : written) {
        QFile file(folder + u'/' + kind.name);
        // A locked file is compared by its size where its bytes cannot be read.
        const bool same = file.open(QIODevice::ReadOnly)
                              ? file.readAll() == kind.bytes
                              : file.exists() && file.size() == kind.bytes.size();
        if (!same) {
            changed << kind.name;
        }
    }
    return changed;
}

QString messageFor(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot open \"%1\": %2").arg(path, reason);
}

AsUnprivilegedUser::AsUnprivilegedUser() {
    // The file-system user id of this thread alone: root takes it back at the end.
    if (::geteuid() == 0) {
        ::setfsuid(65534);
        m_switched = true;
    }
}

AsUnprivilegedUser::~AsUnprivilegedUser() {
    if (m_switched) {
        ::setfsuid(0);
    }
}

void letOthersSearch(const QString& folder) {
    QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::ExeGroup |
                                      QFileDevice::ExeOther);
}

} // namespace unreadable
