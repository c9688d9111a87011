#pragma once

// A main window over scripted services (an unexpected box fails the test), with small
// pictures put on the canvas the way a paste puts them there, and readers of the
// pictures' colours.

#include "app/frmvode.h"
#include "forms/app.h"
#include "forms/testing/scripted_services.h"

#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace fxTest {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// A picture of w x h pixels given row by row.
inline QImage pictureOf(int w, int h, const std::vector<Rgb>& colours) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgb& c = colours[static_cast<std::size_t>(y) * w + x];
            image.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    }
    return image;
}

// Six distinct colours, 2 wide and 3 high: flips, swaps and each channel show.
inline QImage sixColours() {
    return pictureOf(
        2, 3,
        {{200, 30, 60}, {10, 220, 90}, {40, 80, 250}, {255, 255, 0}, {0, 0, 0}, {120, 5, 180}});
}

// The colours of a picture row by row, as its bytes hold them.
inline std::vector<Rgb> coloursOf(const QImage& image) {
    std::vector<Rgb> out;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out.push_back({qRed(line[x]), qGreen(line[x]), qBlue(line[x])});
        }
    }
    return out;
}
inline std::vector<Rgb> coloursOf(const forms::Picture& picture) {
    return coloursOf(picture.image());
}

// Whether every fourth byte of the picture is 0xFF.
inline bool opaque(const forms::Picture& picture) {
    const QImage& image = picture.image();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0xFF) {
                return false;
            }
        }
    }
    return true;
}

// Each colour through a function.
template <class Fn> std::vector<Rgb> map(std::vector<Rgb> colours, Fn fn) {
    for (Rgb& c : colours) {
        c = fn(c);
    }
    return colours;
}

class FxWindowTest : public ::testing::Test {
protected:
    FxWindowTest() {
        forms::setUnhandledErrorHook(
            [](const forms::Error& e) { ADD_FAILURE() << "unhandled error " << e.what(); });
    }
    ~FxWindowTest() override { forms::setUnhandledErrorHook({}); }

    // The picture pasted from the clipboard: canvas holder, FX base, undo copy, whole-
    // image copy and window hold it, and the pixel buffers are sized from it.
    void paste(const QImage& image) {
        fake.clipboard.setData(forms::Picture(image));
        w.Command5_Click();
    }
    std::vector<Rgb> canvas() { return coloursOf(w.PicImage.Picture()); }
    std::vector<Rgb> shown() { return coloursOf(w.Picture()); }
    std::vector<Rgb> fxBase() { return coloursOf(w.Picture1.Picture()); }
    std::vector<Rgb> undoCopy() { return coloursOf(w.Picture3.Picture()); }
    QSize canvasSize() { return w.PicImage.Picture().image().size(); }
    void expectSlidersAtZero() {
        for (std::int16_t i = 0; i <= 2; ++i) {
            EXPECT_EQ(w.HSColorShift(i).Value(), 0) << "HSColorShift(" << i << ")";
        }
    }

    forms::testing::ScriptedServices fake;
    app::FrmVodE w;
};

} // namespace fxTest
