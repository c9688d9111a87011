// The canvas pixel buffers bmPic1 and bmPicImage.
#include "app/frmvode.h"

#include <cmath>

namespace app {

namespace {

// Measures the box's persistent image into the buffer's header, then re-creates the
// bytes with bounds that match it. A failing measure keeps the old header; a zero
// width keeps the old bytes.
void sizeFrom(forms::PictureBox& box, fxpanel::BitmapBits& buffer) {
    forms::skipStep([&] {
        const QImage& image = box.persistentImage();
        if (image.isNull()) {
            forms::raise(forms::err::invalidCall, QStringLiteral("GetObject"));
        }
        buffer.bmType = 0;
        buffer.bmWidth = image.width();
        buffer.bmHeight = image.height();
        buffer.bmWidthBytes = static_cast<std::int32_t>(image.bytesPerLine());
        buffer.bmPlanes = 1;
        buffer.bmBitsPixel = static_cast<std::int16_t>(image.depth());
        buffer.bmBits = 0;
    });
    forms::skipStep([&] {
        if (buffer.bmWidth == 0) {
            forms::raise(forms::err::divisionByZero, QStringLiteral("SizeCanvasPixelBuffers"));
        }
        const double c = forms::roundHalfEven(double(buffer.bmWidthBytes) / buffer.bmWidth - 1);
        const auto channels = static_cast<std::int32_t>(c) + 1;
        const std::size_t count = static_cast<std::size_t>(channels) * buffer.bmWidth *
                                  static_cast<std::size_t>(buffer.bmHeight);
        buffer.Bits.resetZeroed(count);
        buffer.captured = forms::Picture();
        buffer.channels = channels;
        buffer.width = buffer.bmWidth;
        buffer.height = buffer.bmHeight;
    });
}

} // namespace

void FrmVodE::SizeCanvasPixelBuffers() {
    sizeFrom(Pic1, m_fx.bmPic1);
    sizeFrom(PicImage, m_fx.bmPicImage);
}

} // namespace app
