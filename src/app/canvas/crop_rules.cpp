#include "app/canvas/crop_rules.h"

#include "core/runtime.h"

namespace app::canvas {

Band stretchBand(const Band& band, double xs, double ys, double x, double y) {
    if (x > xs && y > ys) {
        return {xs, ys, x - xs, y - ys};
    }
    if (x < xs && y < ys) {
        return {x, y, xs - x, ys - y};
    }
    if (x < xs && y > ys) {
        return {x, ys, xs - x, y - ys};
    }
    if (x > xs && y < ys) {
        return {xs, y, x - xs, ys - y};
    }
    return band;
}

bool clickCropSizeAllowed(double height, double width, int maxSide) {
    const auto fits = [maxSide](double v) { return v >= 0 && v <= maxSide; }; // NaN fails
    return fits(height) && fits(width);
}

QString hoverCaption(float x, float y) {
    using forms::numberText;
    return QStringLiteral("Mouse-down-click or drag to sample:") + QStringLiteral(" X: ") +
           numberText(x) + QStringLiteral(" ") + QStringLiteral(" Y: ") + numberText(y);
}

QString dragCaption(float x, float y, float bandWidth, float bandHeight) {
    using forms::numberText;
    return QStringLiteral("Mouse:") + QStringLiteral(" X: ") + numberText(x) + QStringLiteral(" ") +
           QStringLiteral(" Y: ") + numberText(y) + QStringLiteral(" | ") +
           QStringLiteral("Clip width: ") + numberText(bandWidth) + QStringLiteral(" ") +
           QStringLiteral("Clip height: ") + numberText(bandHeight);
}

} // namespace app::canvas
