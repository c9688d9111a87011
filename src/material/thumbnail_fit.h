#pragma once

// The thumbnail fit rule of Image1, the small copy of the material image beside the
// name box. The paste, the crop and the open all size the thumbnail by it.

namespace material {

// Width and height of the thumbnail, in twips of its frame.
struct ThumbSize {
    double width = 0;
    double height = 0;
    friend bool operator==(const ThumbSize&, const ThumbSize&) = default;
};

// start is the size the caller proposes (paste and open: 0.9 x the material image, crop:
// half the band); pictureWidth/Height are the material image's pixels, whose products
// are used as twips unconverted. Each test reads the size the steps before it left, and
// every comparison is strict, so a 1000 x 100 image ends at 400 x 40 (400 is not more
// than 400).
ThumbSize fitThumbnail(ThumbSize start, double pictureWidth, double pictureHeight);

} // namespace material
