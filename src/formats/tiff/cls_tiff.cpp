/*
 * Wraps the TIFF reader: ReadDirectory stores the layout and whether it was read without error,
 * and DecodeInto decodes strips only after such a read, and only into a valid view of exactly the
 * image size.
 */
#include "formats/tiff/cls_tiff.h"

tiffdec::Error clsTiff::ReadDirectory(std::span<const std::uint8_t> file,
                                      const tiffdec::Limits& limits) {
    const tiffdec::Error error = tiffdec::readLayout(file, limits, m_layout);
    m_readable = error == tiffdec::Error::none;
    return error;
}

tiffdec::Error clsTiff::DecodeInto(std::span<const std::uint8_t> file,
                                   const pixels::View& out) const {
    if (!m_readable || out.width != m_layout.width || out.height != m_layout.height ||
        !out.isValid()) {
        return tiffdec::Error::emptyImage;
    }
    return tiffdec::decodeStrips(file, m_layout, out);
}
