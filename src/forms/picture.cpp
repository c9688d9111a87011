#include "forms/picture.h"

#include "core/error.h"
#include "core/runtime.h"
#include "formats/tiff/cls_tiff.h"
#include "platform/files/atomic_write.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace forms {

namespace {

PictureLimits g_limits;
std::uint32_t g_seeThroughColor = 0;

const QImage& nullImage() {
    static const QImage empty;
    return empty;
}

// A picture beyond the limits: the error says how large it is and the largest picture
// the program takes.
[[noreturn]] void raiseTooLarge(QSize size, const QString& source) {
    raise(err::outOfMemory, source,
          QStringLiteral("The picture is %1 x %2 pixels; the largest picture the program takes "
                         "is %3 pixels a side and %4 pixels in all.")
              .arg(numberText(size.width()), numberText(size.height()),
                   numberText(g_limits.maxSide), numberText(g_limits.maxPixels)));
}

// Why a picture cannot be read, in words the user can act on: the error's description
// is what a message about the file says.
const QString notRegularReason =
    QStringLiteral("It is not a plain file; pictures are read from plain files only");
// Words for data of a file, or for data that comes from elsewhere (the clipboard).
QString incompleteReason(bool fromFile) {
    return fromFile ? QStringLiteral("The picture is incomplete: the file is cut short or damaged")
                    : QStringLiteral("The picture is incomplete: the data is cut short or damaged");
}
const QString damagedReason = QStringLiteral("The picture's data is damaged and cannot be read");

} // namespace

// Reads a regular file whole. Opening with O_NONBLOCK and checking the opened descriptor
// means a FIFO or device put in place of a picture is never waited on or read.
QByteArray readPictureFile(const QString& path, const QString& source) {
    const QByteArray native = path.toLocal8Bit();
    struct stat st {};
    if (::stat(native.constData(), &st) != 0) {
        raise(errno == ENOENT || errno == ENOTDIR ? err::fileNotFound : err::pathNotFound, source);
    }
    if (!S_ISREG(st.st_mode)) {
        raise(err::fileNotFound, source, notRegularReason);
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        raise(errno == EACCES ? err::permissionDenied : err::fileNotFound, source);
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        raise(err::fileNotFound, source, notRegularReason);
    }
    if (st.st_size > g_limits.maxFileBytes) {
        raise(
            err::outOfMemory, source,
            QStringLiteral("The file is %1 bytes; the largest file the program reads is %2 bytes.")
                .arg(numberText(qint64(st.st_size)), numberText(g_limits.maxFileBytes)));
    }
    QByteArray data;
    data.resize(static_cast<qsizetype>(st.st_size));
    qsizetype got = 0;
    while (got < data.size()) {
        const ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += n;
    }
    data.truncate(got);
    return data;
}

namespace {

enum class Format { Unknown, Bmp, Jpeg, Gif, Ico, Cur, Png, Tiff, Tga };

// TGA has no signature. A file is taken for one only when its name ends in ".tga" and
// its header describes what Fast Save writes: uncompressed 24-bit true colour without a
// colour map or alpha bits, rows from the bottom (or from the top), a size that is not
// empty.
bool isPlainTga(const QByteArray& d) {
    if (d.size() < 18) {
        return false;
    }
    const auto u = [&](qsizetype i) { return static_cast<unsigned char>(d[i]); };
    return u(1) == 0 && u(2) == 2 && u(16) == 24 && (u(17) & ~0x20) == 0 && (u(12) | u(13)) != 0 &&
           (u(14) | u(15)) != 0;
}

Format sniff(const QByteArray& d, bool namedTga) {
    const auto u = [&](qsizetype i) { return static_cast<unsigned char>(d[i]); };
    if (d.size() >= 2 && d[0] == 'B' && d[1] == 'M') {
        return Format::Bmp;
    }
    if (d.size() >= 3 && u(0) == 0xFF && u(1) == 0xD8 && u(2) == 0xFF) {
        return Format::Jpeg;
    }
    if (d.startsWith("GIF87a") || d.startsWith("GIF89a")) {
        return Format::Gif;
    }
    if (d.size() >= 8 && u(0) == 0x89 && d.mid(1, 3) == "PNG") {
        return Format::Png;
    }
    if (d.startsWith(QByteArray("II*\0", 4)) || d.startsWith(QByteArray("MM\0*", 4))) {
        return Format::Tiff;
    }
    // Before the icon check, whose few fixed bytes a TGA header can also hold.
    if (namedTga && isPlainTga(d)) {
        return Format::Tga;
    }
    if (d.size() >= 6 && u(0) == 0 && u(1) == 0 && u(3) == 0 && (u(2) == 1 || u(2) == 2) &&
        (u(4) | u(5)) != 0) {
        return u(2) == 1 ? Format::Ico : Format::Cur;
    }
    return Format::Unknown;
}

// Decoders fill in what a truncated file lacks instead of failing; these checks find the
// end markers a whole file has.
bool looksComplete(Format f, const QByteArray& d) {
    switch (f) {
    case Format::Jpeg: {
        // Walk the segments to the first scan (an embedded thumbnail inside an APP
        // segment is skipped with it), then require the end marker after it; trailing
        // bytes after the end marker are tolerated.
        const auto u8 = [&](qsizetype i) { return quint32(static_cast<unsigned char>(d[i])); };
        qsizetype i = 2;
        while (i + 3 < d.size()) {
            if (u8(i) != 0xFF) {
                return false;
            }
            const quint32 marker = u8(i + 1);
            if (marker == 0xFF) {
                ++i;
                continue;
            }
            if (marker == 0xDA) {
                return d.lastIndexOf(QByteArray("\xFF\xD9", 2)) > i;
            }
            if (marker == 0xD9) {
                return false;
            }
            const quint32 length = (u8(i + 2) << 8) | u8(i + 3);
            if (length < 2) {
                return false;
            }
            i += 2 + length;
        }
        return false;
    }
    case Format::Gif: {
        qsizetype n = d.size();
        while (n > 0 && d[n - 1] == '\0') {
            --n;
        }
        return n > 0 && d[n - 1] == 0x3B;
    }
    case Format::Bmp: {
        if (d.size() < 14) {
            return false;
        }
        const auto u = [&](qsizetype i) { return quint32(static_cast<unsigned char>(d[i])); };
        const auto le32 = [&](qsizetype i) {
            return u(i) | (u(i + 1) << 8) | (u(i + 2) << 16) | (u(i + 3) << 24);
        };
        const quint32 offBits = le32(10);
        if (offBits >= quint32(d.size())) {
            return false;
        }
        if (d.size() < 34 || le32(14) < 40) {
            return true; // an OS/2 header: the decoder checks it
        }
        // Uncompressed pixels: every row must be there.
        const quint32 compression = le32(30);
        if (compression != 0 && compression != 3) {
            return true;
        }
        const qint64 width = qint32(le32(18));
        const qint64 height = std::llabs(qint32(le32(22)));
        const qint64 bpp = u(28) | (u(29) << 8);
        const qint64 rowBytes = ((width * bpp + 31) / 32) * 4;
        return qint64(offBits) + rowBytes * height <= qint64(d.size());
    }
    case Format::Png:
        // A whole file ends with its IEND chunk (length 0), whatever comes after it.
        return d.indexOf(QByteArray("\0\0\0\0IEND", 8), 8) > 0;
    case Format::Tga: {
        // The header, the image id and three bytes for every pixel.
        const auto u = [&](qsizetype i) { return qint64(static_cast<unsigned char>(d[i])); };
        const qint64 width = u(12) | (u(13) << 8);
        const qint64 height = u(14) | (u(15) << 8);
        return 18 + u(0) + 3 * width * height <= qint64(d.size());
    }
    default:
        return true;
    }
}

// The size a header declares, read before any decoder runs, so that the limits apply
// whatever the decoder would allocate. An invalid size when the header is too short.
QSize declaredSize(Format f, const QByteArray& d) {
    const auto u8 = [&](qsizetype i) -> quint32 {
        return i < d.size() ? static_cast<unsigned char>(d[i]) : 0u;
    };
    const auto le16 = [&](qsizetype i) { return u8(i) | (u8(i + 1) << 8); };
    const auto le32 = [&](qsizetype i) { return le16(i) | (le16(i + 2) << 16); };
    const auto be16 = [&](qsizetype i) { return (u8(i) << 8) | u8(i + 1); };
    const auto be32 = [&](qsizetype i) { return (be16(i) << 16) | be16(i + 2); };
    switch (f) {
    case Format::Bmp: {
        if (d.size() < 26) {
            return {};
        }
        if (le32(14) == 12) { // OS/2 core header: 16-bit sizes
            return QSize(int(le16(18)), int(le16(20)));
        }
        const qint64 w = qint32(le32(18));
        const qint64 h = qint32(le32(22));
        return QSize(int(std::min<qint64>(std::llabs(w), INT_MAX)),
                     int(std::min<qint64>(std::llabs(h), INT_MAX)));
    }
    case Format::Png:
        if (d.size() < 24) {
            return {};
        }
        return QSize(int(std::min<quint32>(be32(16), INT_MAX)),
                     int(std::min<quint32>(be32(20), INT_MAX)));
    case Format::Gif:
        if (d.size() < 10) {
            return {};
        }
        return QSize(int(le16(6)), int(le16(8)));
    case Format::Tga:
        return QSize(int(le16(12)), int(le16(14)));
    case Format::Jpeg: {
        // Walk the markers up to the first start-of-frame.
        qsizetype i = 2;
        while (i + 9 < d.size()) {
            if (u8(i) != 0xFF) {
                return {};
            }
            const quint32 marker = u8(i + 1);
            if (marker == 0xFF) {
                ++i;
                continue;
            }
            const quint32 length = be16(i + 2);
            if ((marker >= 0xC0 && marker <= 0xCF) && marker != 0xC4 && marker != 0xC8 &&
                marker != 0xCC) {
                return QSize(int(be16(i + 7)), int(be16(i + 5)));
            }
            if (length < 2) {
                return {};
            }
            i += 2 + length;
        }
        return {};
    }
    default:
        return {};
    }
}

// The pixels of a TGA file that isPlainTga and looksComplete accepted: B, G, R bytes
// after the header and the image id, rows from the bottom unless the header says top.
QImage decodeTga(const QByteArray& d, const QString& source) {
    const auto u = [&](qsizetype i) { return static_cast<unsigned char>(d[i]); };
    const int width = u(12) | (u(13) << 8);
    const int height = u(14) | (u(15) << 8);
    const bool topDown = (u(17) & 0x20) != 0;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) {
        raise(err::outOfMemory, source);
    }
    const auto* pixels = reinterpret_cast<const uchar*>(d.constData()) + 18 + u(0);
    for (int row = 0; row < height; ++row) {
        const uchar* src = pixels + qsizetype(row) * width * 3;
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(topDown ? row : height - 1 - row));
        for (int x = 0; x < width; ++x, src += 3) {
            dst[x] = qRgb(src[2], src[1], src[0]);
        }
    }
    return image;
}

} // namespace

Picture::Picture(QImage image, Type type) : m_type(type) {
    if (!image.isNull()) {
        m_image = std::make_shared<const QImage>(std::move(image));
    }
}

const QImage& Picture::image() const {
    return m_image ? *m_image : nullImage();
}

pixels::ConstView Picture::constView() const {
    if (!m_image || m_type != Bitmap || m_image->format() != QImage::Format_RGB32) {
        return {};
    }
    return {m_image->constBits(), m_image->bytesPerLine(), m_image->width(), m_image->height()};
}

const PictureLimits& pictureLimits() {
    return g_limits;
}
void setPictureLimits(const PictureLimits& limits) {
    g_limits = limits;
}

std::uint32_t seeThroughColor() {
    return g_seeThroughColor;
}
void setSeeThroughColor(std::uint32_t color) {
    g_seeThroughColor = color;
}

Picture withoutTransparency(const Picture& picture) {
    const QImage& image = picture.image();
    if (!image.hasAlphaChannel()) {
        return picture;
    }
    // Laid onto the colour exactly as a box draws a picture over its back colour.
    QImage opaque(image.size(), QImage::Format_RGB32);
    if (opaque.isNull()) {
        raise(err::outOfMemory, QStringLiteral("Picture"));
    }
    opaque.fill(QColor(int(g_seeThroughColor & 0xFF), int((g_seeThroughColor >> 8) & 0xFF),
                       int((g_seeThroughColor >> 16) & 0xFF)));
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    painter.end();
    return Picture(std::move(opaque), Picture::Type(picture.pictureType()));
}

Picture loadPictureFromData(const QByteArray& data, const QString& fileName) {
    const QString source = QStringLiteral("LoadPicture");
    const bool fromFile = !fileName.isEmpty();
    const Format format =
        sniff(data, fileName.endsWith(QLatin1String(".tga"), Qt::CaseInsensitive));
    const char* qtFormat = nullptr;
    switch (format) {
    case Format::Bmp:
        qtFormat = "bmp";
        break;
    case Format::Jpeg:
        qtFormat = "jpeg";
        break;
    case Format::Gif:
        qtFormat = "gif";
        break;
    case Format::Png:
        qtFormat = "png";
        break;
    case Format::Ico:
    case Format::Cur:
        qtFormat = "ico";
        break;
    case Format::Tiff: {
        clsTiff reader;
        return decodeTiff(data, reader, source);
    }
    case Format::Tga:
        break;
    case Format::Unknown: {
        const QString what = fromFile ? QStringLiteral("The file") : QStringLiteral("The data");
        if (data.isEmpty()) {
            raise(err::invalidPicture, source, what + QStringLiteral(" is empty"));
        }
        if (fileName.endsWith(QLatin1String(".tga"), Qt::CaseInsensitive)) {
            raise(err::invalidPicture, source,
                  QStringLiteral("TGA files are read only when they are uncompressed 24-bit "
                                 "true colour"));
        }
        raise(err::invalidPicture, source,
              what + QStringLiteral(" holds no picture of a kind the program reads (BMP, JPEG, "
                                    "GIF, PNG, ICO, CUR, TIFF, TGA)"));
    }
    }
    const QSize declared = declaredSize(format, data);
    if (declared.isValid() &&
        (declared.width() > g_limits.maxSide || declared.height() > g_limits.maxSide ||
         qint64(declared.width()) * declared.height() > g_limits.maxPixels)) {
        raiseTooLarge(declared, source);
    }
    if (!looksComplete(format, data)) {
        raise(err::invalidPicture, source, incompleteReason(fromFile));
    }
    if (format == Format::Tga) {
        return Picture(decodeTga(data, source));
    }
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, qtFormat);
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        raise(err::invalidPicture, source, damagedReason);
    }
    if (size.width() > g_limits.maxSide || size.height() > g_limits.maxSide ||
        qint64(size.width()) * size.height() > g_limits.maxPixels) {
        raiseTooLarge(size, source);
    }
    // Qt's own limit backs ours up for formats whose header size() is only a hint.
    QImageReader::setAllocationLimit(int(g_limits.maxPixels * 4 / (1024 * 1024)) + 1);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        raise(err::invalidPicture, source, damagedReason);
    }
    const bool icon = format == Format::Ico || format == Format::Cur;
    if (icon || image.hasAlphaChannel()) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } else if (image.format() != QImage::Format_RGB32) {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    return Picture(std::move(image), icon ? Picture::Icon : Picture::Bitmap);
}

bool hasPictureSignature(const QByteArray& data) {
    return sniff(data, false) != Format::Unknown;
}

Picture LoadPicture(const QString& path) {
    if (path.isEmpty()) {
        return Picture();
    }
    return withoutTransparency(
        loadPictureFromData(readPictureFile(path, QStringLiteral("LoadPicture")), path));
}

Picture decodeTiff(const QByteArray& data, clsTiff& reader, const QString& source) {
    const std::span<const std::uint8_t> file(
        reinterpret_cast<const std::uint8_t*>(data.constData()),
        static_cast<std::size_t>(data.size()));
    const tiffdec::Limits limits{g_limits.maxSide, g_limits.maxPixels};
    tiffdec::Error error = reader.ReadDirectory(file, limits);
    if (error == tiffdec::Error::tooLarge) {
        raise(err::outOfMemory, source, QString::fromUtf8(tiffdec::errorText(error)));
    }
    if (error == tiffdec::Error::none) {
        // One image, sized once; the reader writes every pixel of it.
        QImage image(reader.ImageWidth(), reader.ImageHeight(), QImage::Format_RGB32);
        if (image.isNull()) {
            raise(err::outOfMemory, source);
        }
        error = reader.DecodeInto(
            file, {image.bits(), image.bytesPerLine(), image.width(), image.height()});
        if (error == tiffdec::Error::none) {
            return Picture(std::move(image));
        }
    }
    raise(err::invalidPicture, source, QString::fromStdString(reader.RefusalText(error)));
}

void SavePicture(const Picture& picture, const QString& path) {
    const QString source = QStringLiteral("SavePicture");
    if (picture.isNothing()) {
        raise(err::invalidPropertyValue, source);
    }
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImage out = picture.image();
        if (out.hasAlphaChannel()) {
            out = out.convertToFormat(QImage::Format_RGB32);
        }
        QImageWriter writer(&buffer, "bmp");
        if (!writer.write(out)) {
            raise(err::invalidPicture, source);
        }
    }
    // An existing file is replaced whole and keeps its permissions. A name that cannot be
    // made raises 76, data that cannot be written 70, each with the writer's words.
    using platform::files::WriteStatus;
    const platform::files::WriteResult written = platform::files::writeFileAtomically(
        QFile::encodeName(path).toStdString(),
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                  static_cast<std::size_t>(bytes.size())),
        platform::files::OnExisting::ReplaceKeepingMode);
    if (!written.ok()) {
        const bool dataNotWritten =
            written.status == WriteStatus::DiskFull || written.status == WriteStatus::WriteFailed;
        raise(dataNotWritten ? err::permissionDenied : err::pathNotFound, source,
              QFile::decodeName(QByteArray::fromStdString(written.message)));
    }
}

} // namespace forms
