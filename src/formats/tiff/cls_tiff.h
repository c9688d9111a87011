#pragma once

// clsTiff: reads the first image of a TIFF file (see reader.h for what it reads and
// refuses). One object serves one load; its properties keep what the last load read.
// The decode has no Qt; LoadTIFF, which reads a file and draws into a picture box, is
// defined in rarevo_tiff_picture over the forms layer.

#include "core/pixel_view.h"
#include "formats/tiff/reader.h"

#include <cstdint>
#include <span>
#include <string>

class QString;
namespace forms {
class PictureBox;
}

class clsTiff {
public:
    // Reads and checks the header and first directory of a file held in memory. The
    // properties follow as far as the directory was read.
    tiffdec::Error ReadDirectory(std::span<const std::uint8_t> file, const tiffdec::Limits& limits);
    // After a successful ReadDirectory: every row into `out` (ImageWidth x ImageHeight).
    // Without one, or with a view of another size, nothing is decoded (emptyImage).
    tiffdec::Error DecodeInto(std::span<const std::uint8_t> file, const pixels::View& out) const;
    // The text of an error of the last ReadDirectory or DecodeInto, naming what the file
    // holds where that is the reason.
    std::string RefusalText(tiffdec::Error error) const {
        return tiffdec::refusalText(error, m_layout.kind);
    }

    // Reads the file and makes its image the picture of `picSmall`, sized to it. A file
    // that cannot be read raises forms::Error (53 missing, 7 beyond the picture limits,
    // 481 with the reader's text for the rest) and leaves `picSmall` as it was.
    void LoadTIFF(const QString& Filename, forms::PictureBox& picSmall);

    std::int32_t ImageWidth() const { return m_layout.width; }
    std::int32_t ImageHeight() const { return m_layout.height; }
    std::int32_t BitsPerPixel() const { return m_layout.bitsPerPixel; }
    // 1 uncompressed, 32773 PackBits (the unsigned value of the field).
    std::int32_t Compression() const { return m_layout.compression; }

private:
    tiffdec::Layout m_layout;
    // Whether the last ReadDirectory succeeded: only then may the strips be decoded.
    bool m_readable = false;
};
