#pragma once

// The system's 3D colours, in which the classic controls draw their edges, arrow buttons
// and thumbs whatever a control's own colours.

#include <QRgb>

namespace forms::detail {

inline constexpr QRgb buttonFace = 0xC0C0C0;
inline constexpr QRgb buttonLight = 0xC0C0C0;
inline constexpr QRgb buttonHighlight = 0xFFFFFF;
inline constexpr QRgb buttonShadow = 0x808080;
inline constexpr QRgb buttonDarkShadow = 0x000000;
inline constexpr QRgb buttonText = 0x000000;

} // namespace forms::detail
