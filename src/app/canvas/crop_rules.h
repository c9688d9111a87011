#pragma once

// The canvas' geometry and naming rules, free of widgets: the thumbnail fit, the crop
// band that follows the pointer, and the name suffix a crop appends. The mouse and clipboard
// handlers of FrmVodE apply them.

#include <QString>

namespace app::canvas {

// Width and height of the thumbnail Image1, in twips of its frame.
struct ThumbSize {
    double width = 0;
    double height = 0;
    friend bool operator==(const ThumbSize&, const ThumbSize&) = default;
};

// The thumbnail fit rule. start is the size the caller proposes (paste and open:
// 0.9 x the material image, crop: half the band); pictureWidth/Height are the material
// image's pixels, whose products are used as twips unconverted. Each test reads the
// size the steps before it left, and every comparison is strict, so a 1000 x 100 image
// ends at 400 x 40 (400 is not more than 400).
ThumbSize fitThumbnail(ThumbSize start, double pictureWidth, double pictureHeight);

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

// Whether a click-crop size (the values of TextCrop) can size the band: neither side
// negative nor beyond the largest image side a picture box can hold. A box that could
// never be made is refused at the press, before the release tries to allocate it.
bool clickCropSizeAllowed(double height, double width, int maxSide);

// The title-bar readouts over the canvas: the pointer while idle, the pointer and the
// band's size during a crop. Numbers in the toolkit's default text form.
QString hoverCaption(float x, float y);
QString dragCaption(float x, float y, float bandWidth, float bandHeight);

// The name a crop leaves in the name box: the name cut before its first "_" (when it
// holds one), followed by the suffix. my_wall_3 + "_4" -> my_4.
QString nameWithSuffix(const QString& name, const QString& suffix);

// The suffix of a crop without Increment: "_" and the seconds since midnight rounded to
// a whole number, an exact half going to the even neighbour (45296.6 -> "_45297").
QString timeSuffix(double secondsSinceMidnight);

} // namespace app::canvas
