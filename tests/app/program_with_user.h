#pragma once

// What rarevo_program_with_user puts on the clipboard, for the tests that read it back.

#include <QImage>

namespace app::testing {

// Every pixel tells its position (red x, green y, blue both), so a flip, a channel swap
// or a cut shows.
inline QImage materialImage() {
    QImage image(43, 29, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(x * 5, y * 8, (x + y) * 3));
        }
    }
    return image;
}

// A path label's text: a space and letters beyond ASCII must arrive as they are.
inline constexpr char pathText[] = "/home/anna/Materials/Art/Bl\xC3\xA4tter 7.jpg";

} // namespace app::testing
