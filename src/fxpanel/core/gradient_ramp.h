#pragma once

// The ramp of the image gradient: which rectangles of the gradient picture are blended
// over the base, and with which alpha, to fade from the base at the start position to
// the gradient picture at the end position. Plain numbers only, no pixels.

#include "fxpanel/core/alpha_blend.h"

#include <functional>

namespace fxpanel {

struct RampRequest {
    double destWidth = 0; // the blend surface
    double destHeight = 0;
    double srcWidth = 0; // the gradient picture's surface
    double srcHeight = 0;
    double start = 0;     // where the ramp starts, in pixels along the direction
    double end = 0;       // where the gradient picture takes over
    double direction = 0; // 0 across (columns), 1 down (rows); anything else blends nothing
};

struct RampBlend {
    PixelRect to;
    PixelRect from;
    double alpha = 0;
};

// Calls `blend` for every blend of the ramp, in order: the slices (when the end lies
// beyond the start), then the tail from the end position on at full alpha. With the
// counter i running from 1 in steps of 256 / (end - start) while it is at most 256, a
// slice lies at [(end - start) / 256 x i + start] with the alpha i - 1; slices across are
// [width / 256] pixels wide, but at least 1, and slices down [height / 256 + 1] pixels
// high ([x]: nearest, a half to even). A slice whose position would leave a line of the
// destination uncovered (positions on halves skip lines) is drawn back to cover it.
// Rectangles are otherwise passed as computed, so those reaching past a surface are for
// the blend to refuse. A rectangle whose numbers do not fit an integer is left out.
void forEachRampBlend(const RampRequest& request,
                      const std::function<void(const RampBlend&)>& blend);

} // namespace fxpanel
