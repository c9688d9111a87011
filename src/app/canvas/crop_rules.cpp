/*
 * Widget-free helpers for the canvas crop: stretchBand turns the drag's start point and the
 * pointer into a band with positive sides, clickCropSizeRefusal checks a click size against side
 * and pixel limits, and clickSizeMessage and the two caption builders turn those results and
 * pointer positions into text. The mouse handlers pass in every input, the limits included.
 */
#include "app/canvas/crop_rules.h"

#include "core/runtime.h"

namespace app::canvas {

// Each branch makes the nearer of the two points the top-left corner; e.g. start (10, 20) and
// pointer (4, 30) take the third branch: left 4, top 20, width 6, height 10. Equal coordinates
// fail every strict test and fall through to the unchanged band.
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

// Side checks run before the area check, so Area is reported only when both sides are in range;
// e.g. with maxSide 100, height 0 and width 50 give Height, while 0 and 500 give HeightAndWidth.
ClickSizeRefusal clickCropSizeRefusal(double height, double width, int maxSide, qint64 maxPixels) {
    const auto fits = [maxSide](double v) { return v >= 1 && v <= maxSide; }; // NaN fails
    const bool heightFits = fits(height);
    const bool widthFits = fits(width);
    if (!heightFits && !widthFits) {
        return ClickSizeRefusal::HeightAndWidth;
    }
    if (!heightFits) {
        return ClickSizeRefusal::Height;
    }
    if (!widthFits) {
        return ClickSizeRefusal::Width;
    }
    if (height * width > static_cast<double>(maxPixels)) {
        return ClickSizeRefusal::Area;
    }
    return ClickSizeRefusal::None;
}

QString clickSizeMessage(ClickSizeRefusal refusal, int maxSide, qint64 maxPixels) {
    using forms::numberText;
    const QString sides =
        QStringLiteral(" from 1 to ") + numberText(maxSide) + QStringLiteral(" pixels");
    switch (refusal) {
    case ClickSizeRefusal::None:
        break;
    case ClickSizeRefusal::Height:
        return QStringLiteral("The Click-Crop height box takes a size") + sides;
    case ClickSizeRefusal::Width:
        return QStringLiteral("The Click-Crop width box takes a size") + sides;
    case ClickSizeRefusal::HeightAndWidth:
        return QStringLiteral("The Click-Crop height and width boxes take a size") + sides;
    case ClickSizeRefusal::Area:
        return QStringLiteral("The Click-Crop height and width boxes take at most ") +
               numberText(maxPixels) + QStringLiteral(" pixels together (height times width)");
    }
    // None, and any value outside the enum, reaches here and gives an empty message.
    return {};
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
