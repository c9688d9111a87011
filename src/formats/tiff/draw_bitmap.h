#pragma once

// CBitmap over the forms layer: a bitmap becomes a picture without a copy, and a
// picture is drawn into a picture box the way the TIFF reader shows what it read.
// Sizes and positions are pixels throughout; no box changes its scale on the way.

#include "formats/tiff/cbitmap.h"
#include "forms/picture.h"

namespace forms {
class PictureBox;
}

namespace CBitmap {

// The bitmap's pixels as a picture (they move into it; the bitmap is empty after).
forms::Picture toPicture(Bitmap&& bitmap);

// Clears `dest`; with `autoSize` sizes it to bmWidth x bmHeight pixels; draws the
// bmWidth x bmHeight pixels at the top left of `bitmap` at (destX, destY), stretched to
// the box (its outer size when it has a border, else its inner size); then makes what
// the box shows its picture. With no bitmap the box is only cleared and sized.
void DrawBitmapToPicture(const forms::Picture& bitmap, int bmWidth, int bmHeight,
                         forms::PictureBox& dest, bool autoSize, int destX, int destY);

} // namespace CBitmap
