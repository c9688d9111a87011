// SampleHDC over the forms layer's device context: a thin adapter that hands the
// persistent image's BGRX pixels to the encoder's own sampling.

#include "formats/jpeg/sample_hdc.h"

#include "forms/canvas.h"

#include <QString>

forms::Error jpeg::toFormsError(const JpegError& e) {
    return forms::Error(e.number, QString::fromStdString(e.description),
                        QString::fromStdString(e.source));
}

int cJPEG::SampleHDC(const forms::DeviceContext& LHDC, int LWidth, int LHeight, int lSrcLeft,
                     int lSrcTop) {
    if (LHDC.isNull()) {
        m_sampled = false;
        return 1;
    }
    jpeg::PixelView view;
    try {
        // Making the image can fail (a box too large for one): no image, nothing sampled.
        view.base = LHDC.constBits();
        view.width = LHDC.width();
        view.height = LHDC.height();
        view.rowStride = static_cast<std::ptrdiff_t>(LHDC.stride());
    } catch (const forms::Error&) {
        m_sampled = false;
        return 1;
    }
    if (view.base == nullptr || view.width <= 0 || view.height <= 0) {
        m_sampled = false;
        return 1;
    }
    view.top = view.base;
    view.size = static_cast<std::size_t>(view.rowStride) * static_cast<std::size_t>(view.height);
    view.bytesPerPixel = 4;
    return jpeg::withFormsErrors(
        [&] { return SampleHDC(view, LWidth, LHeight, lSrcLeft, lSrcTop); });
}
