// The frame around every effect over picture boxes: the source picture's pixels in, the
// destination's drawing surface sized and overwritten whole, the loop time out.

#include "effects/effect_frame.h"

#include "effects/effects.h"
#include "forms/picturebox.h"

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The opaque copy of the last source that had transparency, kept for the next such run
// (one GUI thread runs every effect, and none yields while it runs).
std::vector<QRgb>& opaqueBuffer() {
    static std::vector<QRgb> buffer;
    return buffer;
}

// The picture's pixels: an opaque bitmap in place, a bitmap with transparency converted
// into the kept buffer, no picture or an icon none.
pixels::ConstView sourcePixels(const forms::Picture& picture) {
    if (picture.pictureType() != forms::Picture::Bitmap) {
        return {};
    }
    const pixels::ConstView inPlace = picture.constView();
    if (inPlace.isValid()) {
        return inPlace;
    }
    // The layer keeps every bitmap with transparency premultiplied; any other format
    // (no picture of the layer has one) goes through Qt's own conversion, once.
    QImage image = picture.image();
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    std::vector<QRgb>& buffer = opaqueBuffer();
    const int w = image.width();
    const int h = image.height();
    buffer.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb* out = buffer.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            out[x] = qUnpremultiply(in[x]) | 0xFF000000u;
        }
    }
    return {reinterpret_cast<const std::uint8_t*>(buffer.data()),
            static_cast<std::ptrdiff_t>(w) * 4, w, h};
}

// The milliseconds between two clock readings, to the nearest (halves to even).
std::int32_t milliseconds(Clock::time_point start, Clock::time_point end) {
    const double ms = std::chrono::duration<double, std::milli>(end - start).count();
    return static_cast<std::int32_t>(std::nearbyint(std::min(ms, 2147483647.0)));
}

template <class Kernel>
std::int32_t runEffect(forms::PictureBox& picSrc, forms::PictureBox& picDst, Kernel kernel) {
    // Held for the run: the destination may be the source box, whose picture it removes.
    const forms::Picture source = picSrc.Picture();
    const pixels::ConstView src = sourcePixels(source);
    if (!src.isValid()) {
        return 0;
    }
    picDst.setPicture(forms::Picture());
    picDst.setClientPixelSize(src.width, src.height);
    forms::DeviceContext dc = picDst.hDC();
    const pixels::View dst = dc.overwriteAll();
    const Clock::time_point start = Clock::now();
    kernel(src, dst);
    const Clock::time_point end = Clock::now();
    dc.update();
    return milliseconds(start, end);
}

} // namespace

namespace KetraModule1 {

using forms::PictureBox;
using pixels::ConstView;
using pixels::View;

std::int32_t ApplyNegative(PictureBox& picSrc, PictureBox& picDst) {
    return runEffect(picSrc, picDst, effects::ApplyNegative);
}
std::int32_t ApplyIncoherence(PictureBox& picSrc, PictureBox& picDst) {
    return runEffect(picSrc, picDst, effects::ApplyIncoherence);
}
std::int32_t ApplyNoRed(PictureBox& picSrc, PictureBox& picDst) {
    return runEffect(picSrc, picDst, effects::ApplyNoRed);
}
std::int32_t ApplyNoGreen(PictureBox& picSrc, PictureBox& picDst) {
    return runEffect(picSrc, picDst, effects::ApplyNoGreen);
}
std::int32_t ApplyNoBlue(PictureBox& picSrc, PictureBox& picDst) {
    return runEffect(picSrc, picDst, effects::ApplyNoBlue);
}
std::int32_t ApplyLighten(PictureBox& picSrc, PictureBox& picDst, std::int32_t amount) {
    return runEffect(picSrc, picDst,
                     [amount](ConstView s, View d) { return effects::ApplyLighten(s, d, amount); });
}
std::int32_t ApplyDarken(PictureBox& picSrc, PictureBox& picDst, std::int32_t amount) {
    return runEffect(picSrc, picDst,
                     [amount](ConstView s, View d) { return effects::ApplyDarken(s, d, amount); });
}
std::int32_t ApplyGlow(PictureBox& picSrc, PictureBox& picDst, float factor) {
    return runEffect(picSrc, picDst,
                     [factor](ConstView s, View d) { return effects::ApplyGlow(s, d, factor); });
}
std::int32_t ApplyVividSilk(PictureBox& picSrc, PictureBox& picDst) {
    return runEffect(picSrc, picDst, effects::ApplyVividSilk);
}
std::int32_t ApplyNegateMore(PictureBox& picSrc, PictureBox& picDst) {
    return runEffect(picSrc, picDst, effects::ApplyNegateMore);
}
std::int32_t ApplyNeonNegate(PictureBox& picSrc, PictureBox& picDst, std::int32_t base) {
    return runEffect(picSrc, picDst,
                     [base](ConstView s, View d) { return effects::ApplyNeonNegate(s, d, base); });
}
std::int32_t AdjustRed(PictureBox& picSrc, PictureBox& picDst, std::int16_t delta) {
    return runEffect(picSrc, picDst,
                     [delta](ConstView s, View d) { return effects::AdjustRed(s, d, delta); });
}
std::int32_t AdjustGreen(PictureBox& picSrc, PictureBox& picDst, std::int16_t delta) {
    return runEffect(picSrc, picDst,
                     [delta](ConstView s, View d) { return effects::AdjustGreen(s, d, delta); });
}
std::int32_t AdjustBlue(PictureBox& picSrc, PictureBox& picDst, std::int16_t delta) {
    return runEffect(picSrc, picDst,
                     [delta](ConstView s, View d) { return effects::AdjustBlue(s, d, delta); });
}
std::int32_t AdjustRGB(PictureBox& picSrc, PictureBox& picDst, std::int16_t dR, std::int16_t dG,
                       std::int16_t dB) {
    return runEffect(picSrc, picDst,
                     [=](ConstView s, View d) { return effects::AdjustRGB(s, d, dR, dG, dB); });
}

std::int32_t ApplyBlur(PictureBox& picSrc, PictureBox& picDst) {
    return runEffect(picSrc, picDst, effects::ApplyBlur);
}
std::int32_t ApplyBlurMore(PictureBox& picSrc, PictureBox& picDst) {
    return runEffect(picSrc, picDst, effects::ApplyBlurMore);
}
std::int32_t ApplyBlurMoreVertical(PictureBox& picSrc, PictureBox& picDst) {
    return runEffect(picSrc, picDst, effects::ApplyBlurMoreVertical);
}
std::int32_t ApplySilk(PictureBox& picSrc, PictureBox& picDst) {
    return runEffect(picSrc, picDst, effects::ApplySilk);
}
std::int32_t ApplyFlatten(PictureBox& picSrc, PictureBox& picDst) {
    return runEffect(picSrc, picDst, effects::ApplyFlatten);
}
std::int32_t ApplyFlatten2(PictureBox& picSrc, PictureBox& picDst) {
    return runEffect(picSrc, picDst, effects::ApplyFlatten2);
}
std::int32_t ApplyEmboss(PictureBox& picSrc, PictureBox& picDst, std::int16_t bias) {
    return runEffect(picSrc, picDst,
                     [bias](ConstView s, View d) { return effects::ApplyEmboss(s, d, bias); });
}
std::int32_t ApplyPixelate(PictureBox& picSrc, PictureBox& picDst) {
    return runEffect(picSrc, picDst, effects::ApplyPixelate);
}

} // namespace KetraModule1
