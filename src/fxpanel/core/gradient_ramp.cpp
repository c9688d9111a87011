#include "fxpanel/core/gradient_ramp.h"

#include "core/numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace fxpanel {

namespace {

// [x] of each number of a rectangle; nothing when one does not fit an integer.
std::optional<PixelRect> rectOf(double x, double y, double width, double height) {
    const auto rx = forms::toInt32(x);
    const auto ry = forms::toInt32(y);
    const auto rw = forms::toInt32(width);
    const auto rh = forms::toInt32(height);
    if (!rx || !ry || !rw || !rh) {
        return std::nullopt;
    }
    return PixelRect{*rx, *ry, *rw, *rh};
}

void emit(const std::optional<PixelRect>& to, const std::optional<PixelRect>& from, double alpha,
          const std::function<void(const RampBlend&)>& blend) {
    if (to && from) {
        blend(RampBlend{*to, *from, alpha});
    }
}

// A slice across is [width / 256] pixels wide; that is 0 for surfaces 128 pixels wide or
// less, which would leave them without any ramp, so a slice is at least 1 pixel wide.
double sliceWidth(double surfaceWidth) {
    return std::max(1.0, forms::roundHalfEven(surfaceWidth / 256));
}

} // namespace

void forEachRampBlend(const RampRequest& r, const std::function<void(const RampBlend&)>& blend) {
    const bool across = r.direction == 0;
    if (!across && r.direction != 1) {
        return;
    }
    const double range = r.end - r.start;
    // Only a positive range has a ramp: a range of zero or less would never let the
    // counter reach its end. The ramp also stops should the counter no longer grow.
    if (range > 0 && std::isfinite(range)) {
        const double step = 256 / range;
        for (double i = 1; i <= 256; i += step) {
            const double p = range / 256 * i + r.start;
            if (across) {
                emit(rectOf(p, 0, sliceWidth(r.destWidth), r.destHeight),
                     rectOf(p, 0, sliceWidth(r.srcWidth), r.srcHeight), i - 1, blend);
            } else {
                emit(rectOf(0, p, r.destWidth, r.destHeight / 256 + 1),
                     rectOf(0, p, r.srcWidth, r.srcHeight / 256 + 1), i - 1, blend);
            }
            if (i + step == i) {
                break;
            }
        }
    }
    // The tail: the gradient picture alone from the end position on.
    if (across) {
        emit(rectOf(r.end, 0, r.destWidth - r.end, r.destHeight),
             rectOf(r.end, 0, r.srcWidth - r.end, r.destHeight), 255, blend);
    } else {
        emit(rectOf(0, r.end, r.destWidth, r.destHeight - r.end),
             rectOf(0, r.end, r.srcWidth, r.destHeight - r.end), 255, blend);
    }
}

} // namespace fxpanel
