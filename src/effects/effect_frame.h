#pragma once

// The effects over picture boxes, as the FX panel calls them: each reads the source box's
// picture (the loaded picture, not what is drawn on it), sizes the destination's drawing
// surface to exactly the picture's pixels, and draws the result there, opaque. It returns
// the milliseconds the pixel loops took.
//
// A source without pixels (no picture, or an icon) draws nothing: the destination keeps
// its picture, size and image, and the result is 0. A bitmap with transparency is made
// opaque first (each colour taken back out of its premultiplied form, as saving the
// picture does), in a buffer the module keeps between runs.

#include <cstdint>

namespace forms {
class PictureBox;
}

namespace KetraModule1 {

std::int32_t ApplyNegative(forms::PictureBox& picSrc, forms::PictureBox& picDst);
std::int32_t ApplyIncoherence(forms::PictureBox& picSrc, forms::PictureBox& picDst);
std::int32_t ApplyNoRed(forms::PictureBox& picSrc, forms::PictureBox& picDst);
std::int32_t ApplyNoGreen(forms::PictureBox& picSrc, forms::PictureBox& picDst);
std::int32_t ApplyNoBlue(forms::PictureBox& picSrc, forms::PictureBox& picDst);
std::int32_t ApplyLighten(forms::PictureBox& picSrc, forms::PictureBox& picDst,
                          std::int32_t amount);
std::int32_t ApplyDarken(forms::PictureBox& picSrc, forms::PictureBox& picDst, std::int32_t amount);
std::int32_t ApplyGlow(forms::PictureBox& picSrc, forms::PictureBox& picDst, float factor);
std::int32_t ApplyVividSilk(forms::PictureBox& picSrc, forms::PictureBox& picDst);
std::int32_t ApplyNegateMore(forms::PictureBox& picSrc, forms::PictureBox& picDst);
std::int32_t ApplyNeonNegate(forms::PictureBox& picSrc, forms::PictureBox& picDst,
                             std::int32_t base);
std::int32_t AdjustRed(forms::PictureBox& picSrc, forms::PictureBox& picDst, std::int16_t delta);
std::int32_t AdjustGreen(forms::PictureBox& picSrc, forms::PictureBox& picDst, std::int16_t delta);
std::int32_t AdjustBlue(forms::PictureBox& picSrc, forms::PictureBox& picDst, std::int16_t delta);
std::int32_t AdjustRGB(forms::PictureBox& picSrc, forms::PictureBox& picDst, std::int16_t dR,
                       std::int16_t dG, std::int16_t dB);

std::int32_t ApplyBlur(forms::PictureBox& picSrc, forms::PictureBox& picDst);
std::int32_t ApplyBlurMore(forms::PictureBox& picSrc, forms::PictureBox& picDst);
std::int32_t ApplyBlurMoreVertical(forms::PictureBox& picSrc, forms::PictureBox& picDst);
std::int32_t ApplySilk(forms::PictureBox& picSrc, forms::PictureBox& picDst);
std::int32_t ApplyFlatten(forms::PictureBox& picSrc, forms::PictureBox& picDst);
std::int32_t ApplyFlatten2(forms::PictureBox& picSrc, forms::PictureBox& picDst);
std::int32_t ApplyEmboss(forms::PictureBox& picSrc, forms::PictureBox& picDst, std::int16_t bias);
std::int32_t ApplyPixelate(forms::PictureBox& picSrc, forms::PictureBox& picDst);

} // namespace KetraModule1
