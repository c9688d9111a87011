#pragma once

// A slow model of the effects, written as the plain loops over the source and a zeroed
// result array that describe them: per-pixel working values, histories carried from one
// pixel to the next in scan order, real steps in double precision rounded to the nearest
// integer with halves to even. Where those loops would fail or overflow, the model does
// what the module does: a Glow channel of 0 gives the limit of the curve, Silk multiplies in 32
// bits, Emboss and Darken limit to 0..255, Flatten starts at the first full window of four rows,
// and the diagonal neighbour at the right and bottom edges is the nearest pixel of the picture. The
// tests compare the fast kernels with it byte for byte.

#include "picture.h"

#include <cstdint>

namespace effectsTest::model {

Picture ApplyNegative(const Picture& src);
Picture ApplyIncoherence(const Picture& src);
Picture ApplyNoRed(const Picture& src);
Picture ApplyNoGreen(const Picture& src);
Picture ApplyNoBlue(const Picture& src);
Picture ApplyLighten(const Picture& src, std::int32_t amount);
Picture ApplyDarken(const Picture& src, std::int32_t amount);
Picture ApplyGlow(const Picture& src, float factor);
Picture ApplyVividSilk(const Picture& src);
Picture ApplyNegateMore(const Picture& src);
Picture ApplyNeonNegate(const Picture& src, std::int32_t base);
Picture AdjustRGB(const Picture& src, std::int16_t dR, std::int16_t dG, std::int16_t dB);

Picture ApplyBlur(const Picture& src);
Picture ApplyBlurMore(const Picture& src);
Picture ApplyBlurMoreVertical(const Picture& src);
Picture ApplySilk(const Picture& src);
Picture ApplyFlatten(const Picture& src);
Picture ApplyFlatten2(const Picture& src);
Picture ApplyEmboss(const Picture& src, std::int16_t bias);
Picture ApplyPixelate(const Picture& src);

} // namespace effectsTest::model
