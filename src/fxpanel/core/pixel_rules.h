#pragma once

// The per-pixel rules of the panel's whole-image operations and its contrast, over pixel
// views: each reads `src` and writes every pixel of `dst`, which has the same size and
// lies apart from the source, with 0xFF in every fourth byte. The status is that of the
// effects (effects/effects.h): `done` when every pixel was written, else nothing was.
// Invert and the colour shift are the effects' Negative and AdjustRGB.

#include "core/pixel_view.h"
#include "effects/effects.h"

#include <array>
#include <cstdint>
#include <optional>

namespace fxpanel {

using effects::Status;

// Row y takes source row maxMirrorIndex - y; maxMirrorIndex is the height less one.
Status flipVertical(pixels::ConstView src, pixels::View dst, std::int32_t maxMirrorIndex);
// Column x takes source column maxMirrorIndex - x; maxMirrorIndex is the width less one.
Status flipHorizontal(pixels::ConstView src, pixels::View dst, std::int32_t maxMirrorIndex);

// Which source channel (pixels::red, green or blue) each new channel takes.
struct ChannelOrder {
    int red = pixels::red;
    int green = pixels::green;
    int blue = pixels::blue;
};
Status reorderChannels(pixels::ConstView src, pixels::View dst, ChannelOrder order);

// 0.222 x R + 0.707 x G + 0.071 x B in double precision, summed in that order, to the
// nearest integer (an exact half to the even neighbour), in all three channels.
Status greyScale(pixels::ConstView src, pixels::View dst);

// The contrast of a percentage: c + q, q being (c - 127) x percent taken to the nearest
// integer (halves to even) and divided by 100 toward zero, limited to 0..255. Worked out
// in wide arithmetic, so that a percentage far out of range limits every channel alike.
// No percentage (an answer that is not a number) maps every value to itself.
using ToneTable = std::array<std::uint8_t, 256>;
ToneTable contrastTable(std::optional<double> percent);
// Each channel through the table.
Status applyToneTable(pixels::ConstView src, pixels::View dst, const ToneTable& table);

} // namespace fxpanel
