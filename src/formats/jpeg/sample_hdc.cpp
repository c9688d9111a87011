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
    pixels::ConstView view;
    try {
        // Making the image can fail (a box too large for one): no image, nothing sampled.
        view = LHDC.constView();
    } catch (const forms::Error&) {
        m_sampled = false;
        return 1;
    }
    if (!view.isValid()) {
        m_sampled = false;
        return 1;
    }
    return jpeg::withFormsErrors(
        [&] { return SampleHDC(view, LWidth, LHeight, lSrcLeft, lSrcTop); });
}
