#pragma once

// The drawing surface shared by forms and picture boxes: a background colour, a picture
// shown at the top-left corner, and an image that keeps what is drawn (the persistent
// image, always QImage::Format_RGB32: B, G, R, X in memory). The image is made only when
// something needs it, and its size is capped so an absurd box size fails instead of
// allocating gigabytes.

#include "core/pixel_view.h"
#include "forms/control.h"
#include "forms/picture.h"

#include <QImage>

namespace forms {

class Canvas;

// A handle on a canvas' persistent image for bulk pixel transfer: width, height, stride
// and the BGRX bytes, top row first. Valid until the canvas is resized, its picture is
// set, or the program yields (DoEvents): take a new one after any of these. Whoever
// writes raw pixels stores 0xFF in the fourth byte of each (pixels::opaque): Qt takes a
// 0 there for a transparent pixel when it composes the image.
class DeviceContext {
public:
    DeviceContext() = default;
    explicit DeviceContext(Canvas* canvas) : m_canvas(canvas) {}

    bool isNull() const { return m_canvas == nullptr; }
    int width() const;
    int height() const;
    qsizetype stride() const;
    // Write access: makes the image the canvas' own (no other holder sees the writes).
    uchar* bits();
    uchar* scanLine(int y) { return bits() + stride() * y; }
    const uchar* constBits() const;
    // The image as it is, for reading; no copy (made when missing, as for constBits).
    pixels::ConstView constView() const;
    // The image for a write that keeps what is not written: the canvas' own, copied
    // first from the buffer pool when someone else holds it.
    pixels::View view();
    // The image for a write that covers every pixel: the canvas' own image of the client
    // size, taken from the buffer pool when it has none, neither copied nor filled. Its
    // pixels are undefined until written, so the caller writes every one of them.
    pixels::View overwriteAll();
    // Marks the image changed so the widget shows it.
    void update();
    Canvas* canvas() const { return m_canvas; }

private:
    Canvas* m_canvas = nullptr;
};

// Line: pen style 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 transparent,
// 6 inside solid. Mode (raster operation) 1..16, 13 copy pen. Box: none, outline, filled.
enum class LineBox { None, Box, Filled };

class Canvas : public Container {
public:
    struct Limits {
        int maxSide = 32767;
        qint64 maxPixels = 64ll * 1024 * 1024;
    };
    static const Limits& limits();
    static void setLimits(const Limits& l);

    // Scale: assigning ScaleMode 1 or 3 sets twips or pixels; assigning ScaleWidth or
    // ScaleHeight makes the scale user-defined with that many units over the client
    // area as it is now (the unit then keeps its size when the area changes).
    std::int16_t ScaleMode() const { return m_scaleMode; }
    void setScaleMode(std::int16_t mode);
    double ScaleWidth() const;
    double ScaleHeight() const;
    void setScaleWidth(double w);
    void setScaleHeight(double h);
    double ScaleLeft() const { return scaleLeft(); }
    double ScaleTop() const { return scaleTop(); }
    double ScaleX(double v, std::int16_t from, std::int16_t to) const;
    double ScaleY(double v, std::int16_t from, std::int16_t to) const;

    const forms::Picture& Picture() const { return m_picture; }
    // Shares the picture; the persistent image is reset to background and picture.
    virtual void setPicture(const forms::Picture& p);
    // The persistent image as a picture: what was drawn, background and picture alike.
    forms::Picture Image();
    DeviceContext hDC() { return DeviceContext(this); }

    bool AutoRedraw() const { return m_autoRedraw; }
    void setAutoRedraw(bool v);

    void Cls();
    virtual void Refresh();
    // Copies a source rectangle of the picture (pixels of the picture) into a destination
    // rectangle (this canvas' units). Omitted sizes (NaN) mean the whole picture / the
    // source size. Same sizes copy 1:1; otherwise the source is stretched. The parts of
    // the source rectangle outside the picture copy nothing.
    void PaintPicture(const forms::Picture& picture, double x1, double y1, double width1 = qQNaN(),
                      double height1 = qQNaN(), double x2 = 0, double y2 = 0,
                      double width2 = qQNaN(), double height2 = qQNaN());
    // The colour &H00BBGGRR at a point (canvas units); -1 outside the image.
    std::int32_t Point(double x, double y);
    void PSet(double x, double y, Color color);
    void Line(double x1, double y1, double x2, double y2, std::int64_t color = -1,
              LineBox box = LineBox::None);

    std::int16_t DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(std::int16_t w);
    std::int16_t DrawStyle() const { return m_drawStyle; }
    void setDrawStyle(std::int16_t s);
    std::int16_t DrawMode() const { return m_drawMode; }
    void setDrawMode(std::int16_t m);
    double CurrentX() const { return m_currentX; }
    double CurrentY() const { return m_currentY; }
    void setCurrentX(double x) { m_currentX = x; }
    void setCurrentY(double y) { m_currentY = y; }

    // Client area in pixels.
    virtual QSize clientPixelSize() const = 0;
    virtual Color canvasBackColor() const = 0;
    virtual Color canvasForeColor() const = 0;

    // For the widget: paints background, image or picture.
    void paintOn(QPainter& painter, const QRect& area) const;
    // For DeviceContext: the image, made when missing (raises 480 when too large).
    QImage& persistentImage();
    // The same, made the canvas' own first (no other holder sees what is written).
    QImage& writableImage();
    // The canvas' own image of the client size for a write of every pixel: kept when it
    // is already the canvas' own, else a buffer from the pool, neither copied nor filled
    // (raises 480 when too large). A null image for an empty client area.
    QImage& imageForOverwrite();
    bool hasPersistentImage() const { return !m_image.isNull(); }
    // Whether a client size is within the limits.
    static bool sizeAllowed(qint64 width, qint64 height);

    double twipsPerUnitX() const override;
    double twipsPerUnitY() const override;

protected:
    // The client area changed size: the image follows (contents kept where they overlap).
    void clientResized();
    virtual void canvasChanged() = 0;
    void backColorChanged();

private:
    QImage makeBaseImage(QSize size) const;
    void makeImageOwn();
    QPointF toPixels(double x, double y) const;
    double toPixelsW(double w) const;
    double toPixelsH(double h) const;

    forms::Picture m_picture;
    QImage m_image;
    bool m_autoRedraw = false;
    std::int16_t m_scaleMode = 1;
    double m_userUnitTwipsX = 1.0;
    double m_userUnitTwipsY = 1.0;
    std::int16_t m_drawWidth = 1;
    std::int16_t m_drawStyle = 0;
    std::int16_t m_drawMode = 13;
    double m_currentX = 0;
    double m_currentY = 0;
};

} // namespace forms
