#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

// The picture saver: writes a picture as a PNG, TIFF, GIF, BMP or TGA file, the format
// chosen by MIME type. Every save is encoded in memory first and then written through a
// temporary file that replaces the target only when complete, so a failed save leaves an
// existing file as it was. Saves happen between StartUpGDIPlus and ShutdownGDIPlus.
namespace modGDIPlus {

// Starts the saver for one or more saves; returns the token ShutdownGDIPlus takes (never
// 0). Start-ups nest: the saver works while any token is live.
std::int32_t StartUpGDIPlus();

// Ends the start-up of token; a token that is 0 or already ended changes nothing.
void ShutdownGDIPlus(std::int32_t& token);

// The MIME type that the last four characters of a file name (all of it when shorter),
// in lower case, imply: ".png" image/png, ".gif" image/gif, ".jpg" and "jpeg" image/jpeg,
// ".tif" and "tiff" image/tiff, ".bmp" image/bmp. Any other ending (a longer extension,
// a trailing blank, none) gives an empty text.
QString mimeTypeForFileName(const QString& targetFile);

// The MIME type of the uncompressed TGA writer, which no file ending selects.
inline const QString mimeTypeTga = QStringLiteral("image/x-tga");

enum class EncoderId { None, Png, Tiff, Gif, Bmp, Tga };

// True, with the writer in clsidOut, when there is a writer for the MIME type (compared
// without regard to case). JPEG has none here: JPEG files come from cJPEG.
bool GetEncoderClsid(const QString& wantedMime, EncoderId& clsidOut);

enum class SaveStatus {
    Ok,
    NotStarted,        // no live StartUpGDIPlus
    NoPicture,         // a null picture
    NoWriter,          // no MIME type for the ending, or no writer for the MIME type
    EncoderError,      // the encoder could not make the file's bytes
    FolderMissing,     // the target's folder does not exist
    FolderNotWritable, // the target's folder takes no new files
    DiskFull,          // no space left while writing
    WriteFailed,       // any other failure of the file system
};

// Whether the file was written, and when not, a message saying what failed (for the
// user, naming the file).
struct SaveResult {
    SaveStatus status = SaveStatus::Ok;
    QString message;

    bool saved() const { return status == SaveStatus::Ok; }
    explicit operator bool() const { return saved(); }
};

// Saves picture as targetFile in the format its ending implies (mimeTypeForFileName).
SaveResult SavePictureGDIPlus(const QImage& picture, const QString& targetFile);

// Saves picture as targetFile in the format of mimeType. A picture that is not
// Format_RGB32 is converted first. An existing file is replaced, also a read-only one;
// the question whether to replace it is the caller's. On failure nothing on disk changes.
SaveResult SavePictureGDIPlus(const QImage& picture, const QString& targetFile,
                              const QString& mimeType);

} // namespace modGDIPlus
