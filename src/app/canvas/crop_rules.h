#pragma once

// The crop's geometry and captions, free of widgets: the band that follows the pointer,
// the click-crop size check and the title-bar readouts. The mouse handlers of FrmVodE
// apply them. (The thumbnail fit and the name rules, the time suffix among them, shared
// with the library and the colour sampler, are in src/material.)

#include <QString>

namespace app::canvas {

// The crop band Shape1 in canvas pixels.
struct Band {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const Band&, const Band&) = default;
};

// The band stretched between the start point (xs, ys) and the pointer (x, y), whatever
// side of the start the pointer is on. A pointer level with the start point on either
// axis leaves the band as it was (its last stretched shape stays).
Band stretchBand(const Band& band, double xs, double ys, double x, double y);

// Which click-crop size a crop cannot take: each side at least one pixel and at most the
// largest image side a picture box can hold, and both together within the largest image
// it can hold. The height and width are the values of TextCrop as the material image box
// takes them, in whole pixels (forms::Container::lengthToWholePixelsX); a side that is not
// a number fails. The press checks it before the crop starts, so a size the material image
// could never take never reaches the release.
enum class ClickSizeRefusal { None, Height, Width, HeightAndWidth, Area };
ClickSizeRefusal clickCropSizeRefusal(double height, double width, int maxSide, qint64 maxPixels);

// The message for a refused click-crop size: it names the box as the user knows it (the
// boxes' hints call them the Click-Crop height and width) and the values it takes.
QString clickSizeMessage(ClickSizeRefusal refusal, int maxSide, qint64 maxPixels);

// The title-bar readouts over the canvas: the pointer while idle, the pointer and the
// band's size during a crop. Numbers in the toolkit's default text form.
QString hoverCaption(float x, float y);
QString dragCaption(float x, float y, float bandWidth, float bandHeight);

} // namespace app::canvas
