#pragma once

// What the Image FX and gradient panel keeps between its handlers. The main window holds
// one PanelState (FrmVodE::m_fx); the panel's handlers in this folder use it, and the
// paste and the open size its pixel buffers (SizeCanvasPixelBuffers).

#include "app/zeroed_bytes.h"
#include "core/pixel_view.h"
#include "forms/picture.h"

#include <cstdint>

namespace fxpanel {

// The pixel buffer of one picture box's persistent image: a BITMAP header followed by the
// bytes, Bits(channel, x, y) with channel 0 blue, 1 green, 2 red (3 the fourth byte of a
// 32-bit pixel); channel varies fastest, then x, then y; y = 0 is the top row.
struct BitmapBits {
    std::int32_t bmType = 0;
    std::int32_t bmWidth = 0;
    std::int32_t bmHeight = 0;
    std::int32_t bmWidthBytes = 0;
    std::int16_t bmPlanes = 0;
    std::int16_t bmBitsPixel = 0;
    std::uint32_t bmBits = 0; // not used by the program

    // Bounds of Bits: 0..channels-1, 0..width-1, 0..height-1 (all 0 when unsized).
    std::int32_t channels = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // The buffer's own bytes.
    app::ZeroedBytes Bits;
    // A picture whose image the buffer reads in place of its own bytes (a capture). A
    // picture never changes once made (a write goes to a copy), so holding one is as good
    // as a copy of its bytes, and no byte moves. Nothing when the buffer reads its own.
    forms::Picture captured;

    bool isSized() const { return !Bits.empty() || !captured.isNothing(); }
    // Bits(c, x, y) of the buffer's own bytes; the caller keeps within the bounds.
    std::uint8_t& at(std::int32_t c, std::int32_t x, std::int32_t y) {
        return Bits[(static_cast<std::size_t>(y) * width + x) * channels + c];
    }
    std::uint8_t at(std::int32_t c, std::int32_t x, std::int32_t y) const {
        return Bits[(static_cast<std::size_t>(y) * width + x) * channels + c];
    }

    // Whether header and bounds both describe a 32-bit bitmap of this size whose rows
    // have no fill bytes.
    bool describes32Bit(std::int32_t w, std::int32_t h) const {
        return w > 0 && h > 0 && bmWidth == w && bmHeight == h && bmWidthBytes == w * 4 &&
               width == w && height == h && channels == 4;
    }
    // The pixels read: the captured image, else the own bytes. Empty unless they are
    // 32-bit pixels of the buffer's size.
    pixels::ConstView constView() const {
        if (!describes32Bit(width, height)) {
            return {};
        }
        if (!captured.isNothing()) {
            const pixels::ConstView image = captured.constView();
            return image.width == width && image.height == height ? image : pixels::ConstView{};
        }
        if (Bits.size() != static_cast<std::size_t>(width) * height * 4) {
            return {};
        }
        return {Bits.data(), static_cast<std::ptrdiff_t>(width) * 4, width, height};
    }
    // The own bytes for writing; empty while the buffer reads a captured image (which is
    // never written) or unless they are 32-bit pixels of the buffer's size.
    pixels::View view() {
        if (!captured.isNothing() || !describes32Bit(width, height) ||
            Bits.size() != static_cast<std::size_t>(width) * height * 4) {
            return {};
        }
        return {Bits.data(), static_cast<std::ptrdiff_t>(width) * 4, width, height};
    }

    // Header, bounds and own bytes (zeroed) for a 32-bit bitmap of w x h pixels. Throws
    // std::bad_alloc and keeps everything as it was when memory is short.
    void sizeFor32Bit(std::int32_t w, std::int32_t h) {
        Bits.resetZeroed(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        captured = forms::Picture();
        describe32Bit(w, h);
    }
    // Header and bounds from an opaque 32-bit picture, whose image the buffer then reads
    // in place.
    void capture(const forms::Picture& picture) {
        captured = picture;
        describe32Bit(picture.pixelWidth(), picture.pixelHeight());
    }

private:
    void describe32Bit(std::int32_t w, std::int32_t h) {
        bmType = 0;
        bmWidth = w;
        bmHeight = h;
        bmWidthBytes = w * 4;
        bmPlanes = 1;
        bmBitsPixel = 32;
        bmBits = 0;
        channels = 4;
        width = w;
        height = h;
    }
};

struct PanelState {
    // Form gradient: the start and finish colours last computed from the six sliders.
    std::int16_t gradRedStart = 0;
    std::int16_t gradGreenStart = 0;
    std::int16_t gradBlueStart = 0;
    std::int16_t gradRedEnd = 0;
    std::int16_t gradGreenEnd = 0;
    std::int16_t gradBlueEnd = 0;
    // The canvas picture the last form gradient was painted over, and the picture that
    // paint gave the window: while the window still shows that one, the next paint starts
    // again from the canvas underneath. Both are let go (nothing) once the window shows
    // another picture.
    forms::Picture formGradientBase;
    forms::Picture formGradientShown;

    // Image gradient: the pictures of pic1grad and pic2grad as the redraw hook found them,
    // before stretching; every render draws them again.
    forms::Picture gradPic1;
    forms::Picture gradPic2;

    // Whole-image operations: the source buffer (Pic1's image, the canvas as captured,
    // read in place), the result buffer (written back into PicImage's image), and the
    // last index along the axis a flip mirrors.
    BitmapBits bmPic1;
    BitmapBits bmPicImage;
    std::int32_t MaxMirrorIndex = 0;
    // Set while Revert puts the colour-shift sliders back to 0: their change handler
    // then shifts nothing.
    bool holdColourShift = false;
};

} // namespace fxpanel
