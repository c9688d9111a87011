#pragma once

// The classic focus rectangle: a dotted outline whose every other pixel is inverted, so
// that it shows on a face of any colour and across a picture.

#include <QPainter>
#include <QRect>
#include <algorithm>

namespace forms::detail {

// Inverts every other pixel of the outline of `r` (the pixels whose x + y is even, so the
// dots of the four sides meet at the corners).
inline void drawFocusRect(QPainter& p, const QRect& r) {
    if (r.isEmpty()) {
        return;
    }
    p.save();
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QColor invert(Qt::white);
    const auto dot = [&](int x, int y) {
        if (((x + y) & 1) == 0) {
            p.fillRect(x, y, 1, 1, invert);
        }
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        if (r.bottom() != r.top()) {
            dot(x, r.bottom());
        }
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        if (r.right() != r.left()) {
            dot(r.right(), y);
        }
    }
    p.restore();
}

// The focus rectangle inside a button's face: three pixels in from its edge, less on a
// face too small for that, so that a rectangle of a few pixels still shows.
inline QRect faceFocusRect(const QRect& face) {
    const int inset = std::clamp((std::min(face.width(), face.height()) - 4) / 2, 1, 3);
    return face.adjusted(inset, inset, -inset, -inset);
}

} // namespace forms::detail
