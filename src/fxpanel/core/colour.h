#pragma once

// The colour value &H00BBGGRR (red in the lowest byte, then green, then blue) split into
// its channels, and a channel limited to 0..255.

#include <cstdint>

namespace fxpanel {

// The remainder of the colour divided by 256, with the colour's sign (-1 gives -1).
constexpr std::int16_t GetRed(std::int32_t color) {
    return static_cast<std::int16_t>(color % 256);
}
// (colour / 256, truncated toward zero) And 255.
constexpr std::int16_t GetGreen(std::int32_t color) {
    return static_cast<std::int16_t>((color / 256) & 255);
}
// (colour / 65536, truncated toward zero) And 255.
constexpr std::int16_t GetBlue(std::int32_t color) {
    return static_cast<std::int16_t>((color / 65536) & 255);
}
// Above 255 becomes 255, then below 0 becomes 0.
constexpr void ByteMe(std::int16_t& TempVar) {
    if (TempVar > 255) {
        TempVar = 255;
    }
    if (TempVar < 0) {
        TempVar = 0;
    }
}

} // namespace fxpanel
