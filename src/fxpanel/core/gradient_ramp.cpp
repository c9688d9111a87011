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
        // The slices advance one line a step, but positions that fall on halves round to
        // the even line: two slices on one line and none on the next. Slices thinner than
        // that step would leave the skipped line unblended in the middle of the ramp, so a
        // slice never lies past the first line the slices before it left uncovered. Nor,
        // while such a line is left, does it reach past the far edge, where the blend
        // refuses it: it is drawn back to end at the edge (but not before the start).
        // Wherever nothing is skipped the slices lie at their own positions.
        const double length = across ? r.destWidth : r.destHeight;
        const double thickness =
            across ? sliceWidth(r.destWidth) : forms::roundHalfEven(r.destHeight / 256 + 1);
        std::optional<double> uncovered; // the first line no slice covers yet
        for (double i = 1; i <= 256; i += step) {
            double p = forms::roundHalfEven(range / 256 * i + r.start);
            p = std::min(p, uncovered.value_or(p));
            if (p + thickness > length && uncovered.value_or(p) < length) {
                p = std::max(length - thickness, r.start);
            }
            if (p >= 0 && p + thickness <= length) {
                uncovered = std::max(uncovered.value_or(p), p + thickness);
            } else if (!uncovered) {
                uncovered = p;
            }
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
