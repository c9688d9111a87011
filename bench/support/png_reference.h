#pragma once

// What the PNG saving benches share: the picture they save and the reference, libpng's
// own write of a 32-bit picture (B, G, R, X in memory) as 8-bit RGB, default compression
// and filters, into memory.

#include <QImage>
#include <cstdint>
#include <vector>

namespace benchsupport {

// A 1024x1024 texture-like picture: smooth waves with a little grain, compressible as a
// real material image is, not pure noise and not flat. Made once.
const QImage& materialPicture();

// Appends the PNG to `out`; false when libpng fails.
bool libpngWrite(const QImage& image, std::vector<std::uint8_t>& out);

} // namespace benchsupport
