#pragma once

// A main window over scripted services, with a canvas image whose every pixel tells its
// own position, so a crop taken from the wrong place, flipped or cut shows at once.

#include "app/frmvode.h"
#include "forms/app.h"
#include "forms/testing/scripted_services.h"

#include <QImage>
#include <gtest/gtest.h>

namespace app::canvas::testing {

// Red: x mod 256, green: y mod 256, blue: the high bits of both.
inline QImage positionImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8));
        }
    }
    return image;
}

// Whether a picture is the one expected; when not, its size and first pixel tell which it is.
inline ::testing::AssertionResult samePicture(const QImage& actual, const QImage& expected) {
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    const auto first = [](const QImage& i) { return i.isNull() ? 0u : i.pixel(0, 0) & 0xFFFFFFu; };
    return ::testing::AssertionFailure()
           << "a " << actual.width() << " x " << actual.height() << " picture (first pixel "
           << std::hex << first(actual) << "), not the " << std::dec << expected.width() << " x "
           << expected.height() << " one (first pixel " << std::hex << first(expected) << ")";
}

class CanvasFixture : public ::testing::Test {
protected:
    // The running program opens a library image at its first activation, which leaves
    // the material image box taking the size of its picture.
    CanvasFixture() { window.picSmall.setAutoSize(true); }

    // Pastes an image through the clipboard as the user would.
    void pasteCanvas(const QImage& image) {
        fake.clipboard.setData(forms::Picture(image));
        window.Command5.userClick();
    }
    // Press, two moves and the release, with the button held throughout.
    void drag(QPointF from, QPointF to, std::int16_t button = 1) {
        window.userMouseDown(button, 0, from);
        window.userMouseMove(button, 0, (from + to) / 2);
        window.userMouseMove(button, 0, to);
        window.userMouseUp(button, 0, to);
    }
    void click(QPointF at, std::int16_t button = 1) {
        window.userMouseDown(button, 0, at);
        window.userMouseUp(button, 0, at);
    }
    QImage material() { return window.picSmall.Image().image(); }

    forms::testing::ScriptedServices fake;
    FrmVodE window;
};

} // namespace app::canvas::testing
