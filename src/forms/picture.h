#pragma once

// Picture objects: an immutable image shared by every holder. Assigning a picture to
// several boxes shares one image; nothing copies pixels until someone draws.

#include "core/pixel_view.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

class clsTiff;

namespace forms {

class Picture {
public:
    // 0 no picture, 1 bitmap, 3 icon.
    enum Type : std::int16_t { None = 0, Bitmap = 1, Icon = 3 };

    Picture() = default;
    explicit Picture(QImage image, Type type = Bitmap);

    bool isNothing() const { return !m_image; }
    explicit operator bool() const { return !isNothing(); }
    std::int16_t pictureType() const { return m_image ? m_type : None; }
    // The image; a null QImage when there is no picture.
    const QImage& image() const;
    int pixelWidth() const { return m_image ? m_image->width() : 0; }
    int pixelHeight() const { return m_image ? m_image->height() : 0; }
    // The pixels in display order (B, G, R, X), read in place without a copy. Only an
    // opaque bitmap has them: an icon, a picture with transparent parts (one made in
    // memory; files and the clipboard give opaque pictures) and no picture give an empty
    // view; draw such a picture into a box and read the box's image instead.
    pixels::ConstView constView() const;
    // A number naming the bitmap (0 for no picture), equal for pictures sharing an image.
    std::uintptr_t Handle() const { return reinterpret_cast<std::uintptr_t>(m_image.get()); }
    // Whether both name the same image (no copy between them).
    bool sharesImageWith(const Picture& other) const { return m_image && m_image == other.m_image; }

    friend bool operator==(const Picture& a, const Picture& b) { return a.m_image == b.m_image; }

private:
    std::shared_ptr<const QImage> m_image;
    Type m_type = None;
};

// Limits on what the loader accepts from a file, so that a hostile header cannot make
// the program allocate gigabytes.
struct PictureLimits {
    qint64 maxFileBytes = 256ll * 1024 * 1024;
    int maxSide = 32767;
    qint64 maxPixels = 64ll * 1024 * 1024;
};
const PictureLimits& pictureLimits();
void setPictureLimits(const PictureLimits& limits);

// The colour a picture's transparent parts are laid onto as it comes in from a file
// (`LoadPicture`) or from the clipboard, &H00BBGGRR; black until the program sets its own.
// Every box then shows, crops and saves the same opaque pixels, whatever its own back
// colour.
std::uint32_t seeThroughColor();
void setSeeThroughColor(std::uint32_t color);
// The picture with its transparent and translucent parts laid onto `seeThroughColor()`:
// opaque pixels, and the same type (an icon stays an icon). A picture without
// transparency comes back as it is.
Picture withoutTransparency(const Picture& picture);

// Reads a picture by its content (BMP/DIB, JPEG, GIF, ICO, CUR, PNG, and TIFF through
// the program's own reader, clsTiff), whatever the file name says. TGA has no signature:
// a file named .tga whose header is uncompressed 24-bit true colour (what Fast Save
// writes) is read as one. Transparent parts are laid onto `seeThroughColor()`. An empty
// path gives no picture.
// Failures raise: 53 file not found (or not a regular file: FIFOs and devices are never opened),
// 70 permission denied, 481 invalid picture (an empty file, unknown format, truncated or
// corrupt data), 7 out of memory (dimensions or a file size beyond the limits). Each error's
// description says why in words (the picture's size and the limits, a file cut short, a
// compression the TIFF reader lacks...), so a message about the file can give the reason.
// The caller's picture is untouched on failure since nothing is returned.
Picture LoadPicture(const QString& path = {});
// The same from bytes in memory (the clipboard, tests); `fileName` is the name of the
// file they come from, if any, for the TGA check. Without one, the reasons speak of the
// data rather than of a file.
Picture loadPictureFromData(const QByteArray& data, const QString& fileName = {});

// Whether the bytes begin as a picture of a kind the loader reads, by their content (a TGA,
// which has no signature, never does).
bool hasPictureSignature(const QByteArray& data);

// Reads a whole regular file for a picture loader; FIFOs and devices are never opened.
// Raises 53 (missing or not a regular file), 70 (no permission), 76 (no such folder) or
// 7 (beyond the loader's file size limit), with `source` as the error's source.
QByteArray readPictureFile(const QString& path, const QString& source);
// The first image of a TIFF file, read by `reader` (whose properties follow what it
// read) within the picture limits. Raises 7 for an image beyond the limits and 481 with
// the reader's text for anything it cannot read.
Picture decodeTiff(const QByteArray& data, clsTiff& reader, const QString& source);

// Writes the picture as a BMP file, whole or not at all (through the atomic writer of
// platform/files); an existing file is replaced and keeps its permissions. Raises 380 for
// no picture, 481 when it cannot be encoded, 76 when the file cannot be made and 70 when
// its data cannot be written.
void SavePicture(const Picture& picture, const QString& path);

} // namespace forms
