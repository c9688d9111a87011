#pragma once

// The reference for PNG saving: libpng's own write of a 32-bit picture (B, G, R, X in
// memory) as 8-bit RGB, default compression and filters, into memory.

#include <QImage>
#include <cstdint>
#include <vector>

namespace benchsupport {

// Appends the PNG to `out`; false when libpng fails.
bool libpngWrite(const QImage& image, std::vector<std::uint8_t>& out);

} // namespace benchsupport
