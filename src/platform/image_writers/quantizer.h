#pragma once

#include "core/pixel_view.h"

#include <cstdint>
#include <vector>

namespace imagewriters {

// A palette image: palette colours as 0x00RRGGBB, one palette index per pixel, rows from
// the top without padding.
struct IndexedImage {
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> indices;
};

// Maps the image onto at most maxColours (2..256) colours, without dithering.
// An image with at most maxColours distinct colours keeps them exactly. Otherwise the
// palette comes from a variance-minimising median cut over the image's colour histogram,
// refined by a few k-means rounds, and every pixel takes its nearest palette colour
// (squared RGB distance). An invalid view, or one of more than 2^32 - 1 pixels, gives an
// empty result.
IndexedImage quantizeColours(const pixels::ConstView& view, int maxColours = 256);

} // namespace imagewriters
