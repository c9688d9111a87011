/*
 * Saves a QImage by choosing a writer from a MIME type, encoding the picture into bytes in memory,
 * and writing those bytes with writeFileAtomically. mimeTypeForFileName turns a file ending into a
 * MIME type. GetEncoderClsid maps the MIME type to an EncoderId, and writerFor maps that id back
 * to its row in the writers table. Saves are refused unless a start-up token is live; tokens are
 * kept in a set under a mutex. File-system failures are translated into SaveStatus values by
 * statusOf.
 */
#include "formats/picture_saver/mod_gdiplus.h"

#include "platform/files/atomic_write.h"
#include "platform/image_writers/encoders.h"

#include <QFile>
#include <cstdint>
#include <mutex>
#include <set>

namespace modGDIPlus {
namespace {

// Live start-up tokens. The program saves from its one GUI thread; the lock only keeps
// the bookkeeping sound should a test or a tool save from elsewhere.
std::mutex tokenLock;
// Tokens issued and not yet ended; the saver counts as started while this set is not empty.
std::set<std::int32_t> liveTokens;
// The last token handed out; the search for the next one starts from it.
std::int32_t lastToken = 0;

bool isStarted() {
    const std::lock_guard lock(tokenLock);
    return !liveTokens.empty();
}

// One row of the writer table: its id, its MIME type, a format name used in error messages, and
// the encode function.
struct Writer {
    EncoderId id;
    const char* mimeType;
    const char* formatName;
    imagewriters::EncodeResult (*encode)(const pixels::ConstView&);
};

// The first writer with a matching MIME type wins.
const Writer writers[] = {
    {EncoderId::Bmp, "image/bmp", "BMP", imagewriters::encodeBmp},
    {EncoderId::Gif, "image/gif", "GIF", imagewriters::encodeGif},
    {EncoderId::Tiff, "image/tiff", "TIFF", imagewriters::encodeTiff},
    {EncoderId::Png, "image/png", "PNG", imagewriters::encodePng},
    {EncoderId::Tga, "image/x-tga", "TGA", imagewriters::encodeTga},
};

const Writer* writerFor(EncoderId id) {
    for (const Writer& w : writers) {
        if (w.id == id) {
            return &w;
        }
    }
    return nullptr;
}

// FolderMissing, NotWritable and DiskFull keep a status of their own; Exists, IsFolder,
// NameTooLong, WriteFailed and any unlisted value all end as WriteFailed.
SaveStatus statusOf(platform::files::WriteStatus status) {
    using platform::files::WriteStatus;
    switch (status) {
    case WriteStatus::Ok:
        return SaveStatus::Ok;
    case WriteStatus::FolderMissing:
        return SaveStatus::FolderMissing;
    case WriteStatus::NotWritable:
        return SaveStatus::FolderNotWritable;
    case WriteStatus::DiskFull:
        return SaveStatus::DiskFull;
    case WriteStatus::Exists:
    case WriteStatus::IsFolder:
    case WriteStatus::NameTooLong:
    case WriteStatus::WriteFailed:
        break;
    }
    return SaveStatus::WriteFailed;
}

} // namespace

std::int32_t StartUpGDIPlus() {
    const std::lock_guard lock(tokenLock);
    do {
        // Tokens count up and wrap from INT32_MAX to 1, so 0 and negatives are never issued; a
        // candidate that is still live is skipped.
        lastToken = lastToken == INT32_MAX ? 1 : lastToken + 1;
    } while (liveTokens.count(lastToken) != 0);
    liveTokens.insert(lastToken);
    return lastToken;
}

void ShutdownGDIPlus(std::int32_t& token) {
    const std::lock_guard lock(tokenLock);
    // Erasing a token that is not live does nothing, and the token variable itself is left as it
    // is.
    liveTokens.erase(token);
}

QString mimeTypeForFileName(const QString& targetFile) {
    // right(4) takes the whole name when it is shorter. The four-letter endings are matched
    // without their dot, so "photo.jpeg" gives "jpeg".
    const QString ending = targetFile.right(4).toLower();
    if (ending == QLatin1String(".png")) {
        return QStringLiteral("image/png");
    }
    if (ending == QLatin1String(".gif")) {
        return QStringLiteral("image/gif");
    }
    // image/jpeg has no row in writers, so a .jpg or .jpeg target ends as NoWriter in the
    // three-argument save.
    if (ending == QLatin1String(".jpg") || ending == QLatin1String("jpeg")) {
        return QStringLiteral("image/jpeg");
    }
    if (ending == QLatin1String(".tif") || ending == QLatin1String("tiff")) {
        return QStringLiteral("image/tiff");
    }
    if (ending == QLatin1String(".bmp")) {
        return QStringLiteral("image/bmp");
    }
    return {};
}

bool GetEncoderClsid(const QString& wantedMime, EncoderId& clsidOut) {
    for (const Writer& w : writers) {
        if (wantedMime.compare(QLatin1String(w.mimeType), Qt::CaseInsensitive) == 0) {
            clsidOut = w.id;
            return true;
        }
    }
    return false;
}

SaveResult SavePictureGDIPlus(const QImage& picture, const QString& targetFile) {
    const QString mimeType = mimeTypeForFileName(targetFile);
    // An unknown ending is refused here, with its own message, before the start-up check runs.
    if (mimeType.isEmpty()) {
        return {SaveStatus::NoWriter,
                QStringLiteral("Cannot save \"%1\": no picture writer for this file type")
                    .arg(targetFile)};
    }
    return SavePictureGDIPlus(picture, targetFile, mimeType);
}

SaveResult SavePictureGDIPlus(const QImage& picture, const QString& targetFile,
                              const QString& mimeType) {
    // The checks run in order (started, picture present, writer found), and the first one that
    // fails decides the status.
    if (!isStarted()) {
        return {
            SaveStatus::NotStarted,
            QStringLiteral("Cannot save \"%1\": the picture saver is not started").arg(targetFile)};
    }
    if (picture.isNull()) {
        return {SaveStatus::NoPicture,
                QStringLiteral("Cannot save \"%1\": there is no picture").arg(targetFile)};
    }
    EncoderId id = EncoderId::None;
    // Two lookups: the first writer whose MIME type matches gives the id, and writerFor then finds
    // that id's row again.
    const Writer* writer = GetEncoderClsid(mimeType, id) ? writerFor(id) : nullptr;
    if (!writer) {
        return {SaveStatus::NoWriter, QStringLiteral("Cannot save \"%1\": no picture writer for %2")
                                          .arg(targetFile, mimeType)};
    }

    // The encoders read display memory order (B, G, R, X); the forms layer keeps its
    // pictures in that format already, so this converts only foreign pictures.
    const QImage pixels = picture.format() == QImage::Format_RGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_RGB32);
    // The view borrows the converted image's bits and row stride; pixels stays alive until encode
    // returns.
    const pixels::ConstView view{pixels.constBits(), pixels.bytesPerLine(), pixels.width(),
                                 pixels.height()};
    const imagewriters::EncodeResult encoded = writer->encode(view);
    if (!encoded.ok()) {
        return {SaveStatus::EncoderError, QStringLiteral("Cannot save \"%1\" as %2: %3")
                                              .arg(targetFile, QLatin1String(writer->formatName),
                                                   QString::fromStdString(encoded.error))};
    }

    // The name goes to the file layer in the local 8-bit file-name encoding, and the message comes
    // back through the reverse conversion.
    const platform::files::WriteResult written = platform::files::writeFileAtomically(
        QFile::encodeName(targetFile).toStdString(), encoded.bytes);
    if (!written.ok()) {
        return {statusOf(written.status),
                QFile::decodeName(QByteArray::fromStdString(written.message))};
    }
    // A default SaveResult is Ok with an empty message.
    return {};
}

} // namespace modGDIPlus
