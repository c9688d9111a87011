#include "forms/canvas.h"

#include "core/error.h"

#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace forms {

namespace {

Canvas::Limits g_canvasLimits;

QRgb toRgb(Color c) {
    const QColor q = toQColor(c);
    return q.rgb();
}

Color fromRgb(QRgb p) {
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

QPainter::CompositionMode compositionFor(std::int16_t drawMode) {
    switch (drawMode) {
    case 4: // not copy pen
        return QPainter::RasterOp_NotSource;
    case 6: // invert
        return QPainter::RasterOp_NotDestination;
    case 7: // xor pen
        return QPainter::RasterOp_SourceXorDestination;
    case 9: // mask pen
        return QPainter::RasterOp_SourceAndDestination;
    case 15: // merge pen
        return QPainter::RasterOp_SourceOrDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

Qt::PenStyle penStyleFor(std::int16_t drawStyle) {
    switch (drawStyle) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

// Pixel positions and lengths from canvas units. No image is anywhere near this far
// across, and the limit keeps sums of two such numbers inside an int; a value beyond it,
// or not a number at all, raises 6 rather than becoming an arbitrary integer.
constexpr double maxPixelCoordinate = 1 << 28;

double checkedPixel(double v) {
    if (!(std::abs(v) <= maxPixelCoordinate)) {
        raise(err::overflow, QStringLiteral("Canvas"));
    }
    return v;
}
int roundPixel(double v) {
    return static_cast<int>(wholePixels(checkedPixel(v)));
}
int floorPixel(double v) {
    return static_cast<int>(std::floor(checkedPixel(v)));
}

// The pixel holding a point, or nothing when the point lies outside an area of `size`
// (a point that is not a number lies nowhere).
std::optional<QPoint> pixelInside(QPointF p, QSize size) {
    const double x = std::floor(p.x());
    const double y = std::floor(p.y());
    if (!(x >= 0 && y >= 0 && x < size.width() && y < size.height())) {
        return std::nullopt;
    }
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

// The pixels of a box given by two corners in either order: both corner pixels belong to
// it. (QRect::normalized would drop them when the corners come the other way round.)
QRect boxBetween(QPoint a, QPoint b) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// The outline of an inside-solid pen (style 6): the whole pen lies inside the box, so the
// outline is four bands of the pen's width along the box's edges, corner pixels
// included. The bands do not overlap, so an xor pen changes each pixel once; a box
// narrower than two pens is filled.
void fillOutlineInside(QPainter& p, const QRect& box, int penWidth, const QColor& color) {
    if (box.width() <= 2 * penWidth || box.height() <= 2 * penWidth) {
        p.fillRect(box, color);
        return;
    }
    const int sideHeight = box.height() - 2 * penWidth;
    p.fillRect(QRect(box.left(), box.top(), box.width(), penWidth), color);
    p.fillRect(QRect(box.left(), box.bottom() - penWidth + 1, box.width(), penWidth), color);
    p.fillRect(QRect(box.left(), box.top() + penWidth, penWidth, sideHeight), color);
    p.fillRect(QRect(box.right() - penWidth + 1, box.top() + penWidth, penWidth, sideHeight),
               color);
}

// Persistent images are large and replaced often (every paste, crop and effect). Fresh
// memory is slow to touch the first time, so released image buffers are kept and handed
// to the next image of the same byte size.
class BufferPool {
public:
    static BufferPool& instance() {
        static BufferPool* pool = new BufferPool; // outlives every image, never destroyed
        return *pool;
    }
    uchar* take(size_t n) {
        std::lock_guard lock(m_mutex);
        for (auto it = m_free.begin(); it != m_free.end(); ++it) {
            if (it->size == n) {
                uchar* p = it->data;
                m_freeBytes -= n;
                m_free.erase(it);
                return p;
            }
        }
        return static_cast<uchar*>(std::malloc(n));
    }
    void give(uchar* p, size_t n) {
        std::lock_guard lock(m_mutex);
        m_free.push_back({p, n});
        m_freeBytes += n;
        while (m_freeBytes > maxBytes || m_free.size() > maxBuffers) {
            std::free(m_free.front().data);
            m_freeBytes -= m_free.front().size;
            m_free.erase(m_free.begin());
        }
    }

private:
    struct Buffer {
        uchar* data;
        size_t size;
    };
    static constexpr size_t maxBytes = size_t(512) * 1024 * 1024;
    static constexpr size_t maxBuffers = 8;
    std::mutex m_mutex;
    std::vector<Buffer> m_free;
    size_t m_freeBytes = 0;
};

struct PooledBuffer {
    uchar* data;
    size_t size;
};

void returnBuffer(void* info) {
    auto* b = static_cast<PooledBuffer*>(info);
    BufferPool::instance().give(b->data, b->size);
    delete b;
}

// An uninitialised RGB32 image whose buffer comes from (and returns to) the pool.
QImage pooledImage(QSize size) {
    const size_t stride = size_t(size.width()) * 4;
    const size_t n = stride * size_t(size.height());
    uchar* data = BufferPool::instance().take(n);
    if (!data) {
        raise(err::outOfMemory, QStringLiteral("Image"));
    }
    return QImage(data, size.width(), size.height(), qsizetype(stride), QImage::Format_RGB32,
                  returnBuffer, new PooledBuffer{data, n});
}

} // namespace

const Canvas::Limits& Canvas::limits() {
    return g_canvasLimits;
}
void Canvas::setLimits(const Limits& l) {
    g_canvasLimits = l;
}

bool Canvas::sizeAllowed(qint64 width, qint64 height) {
    return width <= g_canvasLimits.maxSide && height <= g_canvasLimits.maxSide &&
           width * height <= g_canvasLimits.maxPixels;
}

double Canvas::twipsPerUnitX() const {
    switch (m_scaleMode) {
    case 3:
        return twipsPerPixel;
    case 0:
        return m_userUnitTwipsX;
    default:
        return 1.0;
    }
}

double Canvas::twipsPerUnitY() const {
    switch (m_scaleMode) {
    case 3:
        return twipsPerPixel;
    case 0:
        return m_userUnitTwipsY;
    default:
        return 1.0;
    }
}

void Canvas::setScaleMode(std::int16_t mode) {
    if (mode != 0 && mode != 1 && mode != 3) {
        raise(err::invalidPropertyValue, QStringLiteral("ScaleMode"));
    }
    if (mode == 0) {
        m_userUnitTwipsX = twipsPerUnitX();
        m_userUnitTwipsY = twipsPerUnitY();
    } else {
        setScaleOrigin(0, 0);
    }
    m_scaleMode = mode;
}

double Canvas::ScaleWidth() const {
    return clientPixelSize().width() * twipsPerPixel / twipsPerUnitX();
}
double Canvas::ScaleHeight() const {
    return clientPixelSize().height() * twipsPerPixel / twipsPerUnitY();
}

void Canvas::setScaleWidth(double w) {
    if (w == 0) {
        raise(err::invalidPropertyValue, QStringLiteral("ScaleWidth"));
    }
    const double keepY = twipsPerUnitY();
    m_userUnitTwipsX = clientPixelSize().width() * twipsPerPixel / w;
    m_userUnitTwipsY = keepY;
    m_scaleMode = 0;
}

void Canvas::setScaleHeight(double h) {
    if (h == 0) {
        raise(err::invalidPropertyValue, QStringLiteral("ScaleHeight"));
    }
    const double keepX = twipsPerUnitX();
    m_userUnitTwipsY = clientPixelSize().height() * twipsPerPixel / h;
    m_userUnitTwipsX = keepX;
    m_scaleMode = 0;
}

namespace {
double unitTwips(std::int16_t mode) {
    switch (mode) {
    case 3:
        return twipsPerPixel;
    case 2: // points
        return 20.0;
    case 5: // inches
        return 1440.0;
    case 6: // millimetres
        return 1440.0 / 25.4;
    case 7: // centimetres
        return 1440.0 / 2.54;
    default:
        return 1.0;
    }
}
} // namespace

double Canvas::ScaleX(double v, std::int16_t from, std::int16_t to) const {
    const double f = from == 0 ? twipsPerUnitX() : unitTwips(from);
    const double t = to == 0 ? twipsPerUnitX() : unitTwips(to);
    return v * f / t;
}

double Canvas::ScaleY(double v, std::int16_t from, std::int16_t to) const {
    const double f = from == 0 ? twipsPerUnitY() : unitTwips(from);
    const double t = to == 0 ? twipsPerUnitY() : unitTwips(to);
    return v * f / t;
}

QImage Canvas::makeBaseImage(QSize size) const {
    if (size.isEmpty()) {
        return QImage();
    }
    if (!sizeAllowed(size.width(), size.height())) {
        raise(err::cantCreateImage, QStringLiteral("Image"));
    }
    const QImage& pic = m_picture.image();
    // A picture that covers the whole area as it is becomes the image without a copy;
    // the first write then makes the canvas its own copy.
    if (pic.size() == size && pic.format() == QImage::Format_RGB32) {
        return pic;
    }
    QImage image = pooledImage(size);
    image.fill(toRgb(canvasBackColor()));
    if (!pic.isNull()) {
        QPainter p(&image);
        p.drawImage(0, 0, pic);
    }
    return image;
}

QImage& Canvas::persistentImage() {
    const QSize size = clientPixelSize();
    if (m_image.isNull() || m_image.size() != size) {
        m_image = makeBaseImage(size);
    }
    return m_image;
}

void Canvas::makeImageOwn() {
    if (m_image.isNull() || m_image.isDetached()) {
        return;
    }
    // Someone holds this image (a picture taken from Image(), or the picture it was made
    // from): the canvas writes into a copy of its own, in a buffer from the pool. (A
    // write through QImage::bits() would have Qt copy it into fresh memory instead.)
    QImage own = pooledImage(m_image.size());
    const size_t rowBytes = size_t(m_image.width()) * 4;
    for (int y = 0; y < m_image.height(); ++y) {
        std::memcpy(own.scanLine(y), m_image.constScanLine(y), rowBytes);
    }
    m_image = own;
}

QImage& Canvas::writableImage() {
    persistentImage();
    makeImageOwn();
    return m_image;
}

QImage& Canvas::imageForOverwrite() {
    const QSize size = clientPixelSize();
    if (size.isEmpty()) {
        m_image = QImage();
        return m_image;
    }
    if (m_image.size() == size && m_image.isDetached()) {
        return m_image;
    }
    if (!sizeAllowed(size.width(), size.height())) {
        raise(err::cantCreateImage, QStringLiteral("Image"));
    }
    m_image = pooledImage(size);
    return m_image;
}

forms::Picture Canvas::Image() {
    const QImage& image = persistentImage();
    return forms::Picture(image);
}

void Canvas::setPicture(const forms::Picture& p) {
    m_picture = p;
    m_image = QImage();
    canvasChanged();
}

void Canvas::setAutoRedraw(bool v) {
    m_autoRedraw = v;
}

void Canvas::Cls() {
    m_image = QImage();
    m_currentX = 0;
    m_currentY = 0;
    canvasChanged();
}

void Canvas::Refresh() {
    canvasChanged();
}

void Canvas::backColorChanged() {
    // A new background colour wipes what was drawn, as Cls does.
    m_image = QImage();
    canvasChanged();
}

void Canvas::clientResized() {
    if (m_image.isNull()) {
        canvasChanged();
        return;
    }
    const QSize size = clientPixelSize();
    if (size == m_image.size()) {
        return;
    }
    if (size.isEmpty() || !sizeAllowed(size.width(), size.height())) {
        m_image = QImage();
        canvasChanged();
        return;
    }
    const QImage old = m_image;
    // What was drawn stays where the old and new areas overlap; the rest shows the
    // background and the picture, unless the old drawing covers the whole new area.
    const int w = std::min(old.width(), size.width());
    const int h = std::min(old.height(), size.height());
    if (w == size.width() && h == size.height()) {
        m_image = QImage();
        imageForOverwrite();
    } else {
        m_image = makeBaseImage(size);
        makeImageOwn();
    }
    uchar* dst = m_image.bits();
    for (int y = 0; y < h; ++y) {
        std::memcpy(dst + y * m_image.bytesPerLine(), old.constScanLine(y), size_t(w) * 4);
    }
    canvasChanged();
}

QPointF Canvas::toPixels(double x, double y) const {
    return QPointF((x - scaleLeft()) * twipsPerUnitX() / twipsPerPixel,
                   (y - scaleTop()) * twipsPerUnitY() / twipsPerPixel);
}
double Canvas::toPixelsW(double w) const {
    return w * twipsPerUnitX() / twipsPerPixel;
}
double Canvas::toPixelsH(double h) const {
    return h * twipsPerUnitY() / twipsPerPixel;
}

void Canvas::PaintPicture(const forms::Picture& picture, double x1, double y1, double width1,
                          double height1, double x2, double y2, double width2, double height2) {
    if (picture.isNothing()) {
        raise(err::invalidPicture, QStringLiteral("PaintPicture"));
    }
    const QImage& src = picture.image();
    const QPointF d = toPixels(x1, y1);
    const int dx = roundPixel(d.x());
    const int dy = roundPixel(d.y());
    const int dw = std::isnan(width1) ? src.width() : roundPixel(toPixelsW(width1));
    const int dh = std::isnan(height1) ? src.height() : roundPixel(toPixelsH(height1));
    // Source coordinates are in this canvas' units too, measured from the picture's corner.
    const int sx = roundPixel(toPixelsW(x2));
    const int sy = roundPixel(toPixelsH(y2));
    const int sw = std::isnan(width2) ? src.width() : roundPixel(toPixelsW(width2));
    const int sh = std::isnan(height2) ? src.height() : roundPixel(toPixelsH(height2));
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0) {
        return;
    }
    const QSize client = clientPixelSize();
    if (client.isEmpty()) {
        return;
    }
    const bool oneToOne = dw == sw && dh == sh && dw > 0 && dh > 0;
    if (oneToOne) {
        // Clip the source rectangle to the picture, then the destination to the canvas.
        int cx = sx, cy = sy, cw = sw, ch = sh;
        int tx = dx, ty = dy;
        if (cx < 0) {
            tx -= cx;
            cw += cx;
            cx = 0;
        }
        if (cy < 0) {
            ty -= cy;
            ch += cy;
            cy = 0;
        }
        cw = std::min(cw, src.width() - cx);
        ch = std::min(ch, src.height() - cy);
        if (tx < 0) {
            cx -= tx;
            cw += tx;
            tx = 0;
        }
        if (ty < 0) {
            cy -= ty;
            ch += ty;
            ty = 0;
        }
        cw = std::min(cw, client.width() - tx);
        ch = std::min(ch, client.height() - ty);
        if (cw <= 0 || ch <= 0) {
            return;
        }
        const bool opaque = src.format() == QImage::Format_RGB32;
        const bool coversAll = tx == 0 && ty == 0 && cw == client.width() && ch == client.height();
        // When every pixel is about to be written, the image needs neither the background
        // pass nor a copy of what it held.
        QImage& dst = opaque && coversAll ? imageForOverwrite() : writableImage();
        if (opaque) {
            uchar* dbits = dst.bits();
            const qsizetype dstride = dst.bytesPerLine();
            for (int y = 0; y < ch; ++y) {
                std::memcpy(dbits + (ty + y) * dstride + qsizetype(tx) * 4,
                            src.constScanLine(cy + y) + qsizetype(cx) * 4, size_t(cw) * 4);
            }
        } else {
            QPainter p(&dst);
            p.drawImage(QPoint(tx, ty), src, QRect(cx, cy, cw, ch));
        }
        canvasChanged();
        return;
    }
    // Stretched or mirrored copy: map the part of the source inside the picture.
    QRectF source(sx, sy, sw, sh);
    QRectF target(dx, dy, dw, dh);
    const QRectF normSource = source.normalized();
    const QRectF inside = normSource.intersected(QRectF(src.rect()));
    if (inside.isEmpty()) {
        return;
    }
    const double scaleX = double(dw) / sw;
    const double scaleY = double(dh) / sh;
    QImage& dst = writableImage();
    QPainter p(&dst);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QTransform t;
    t.translate(dx, dy);
    t.scale(scaleX, scaleY);
    t.translate(-sx, -sy);
    p.setTransform(t);
    p.drawImage(inside, src, inside);
    p.end();
    canvasChanged();
}

std::int32_t Canvas::Point(double x, double y) {
    const QSize client = clientPixelSize();
    const std::optional<QPoint> at = pixelInside(toPixels(x, y), client);
    if (!at) {
        return -1;
    }
    const int ix = at->x();
    const int iy = at->y();
    if (!m_image.isNull() && m_image.size() == client) {
        return static_cast<std::int32_t>(fromRgb(m_image.pixel(ix, iy)));
    }
    const QImage& pic = m_picture.image();
    if (!pic.isNull() && ix < pic.width() && iy < pic.height()) {
        const QRgb p = pic.pixel(ix, iy);
        if (qAlpha(p) == 255) {
            return static_cast<std::int32_t>(fromRgb(p));
        }
    }
    return static_cast<std::int32_t>(fromRgb(toRgb(canvasBackColor())));
}

void Canvas::PSet(double x, double y, Color color) {
    const QPointF px = toPixels(x, y);
    QImage& img = writableImage();
    m_currentX = x;
    m_currentY = y;
    const std::optional<QPoint> at = pixelInside(px, img.size());
    if (!at) {
        return;
    }
    img.setPixel(*at, toRgb(color));
    canvasChanged();
}

void Canvas::setDrawWidth(std::int16_t w) {
    if (w < 1) {
        raise(err::invalidPropertyValue, QStringLiteral("DrawWidth"));
    }
    m_drawWidth = w;
}

void Canvas::setDrawStyle(std::int16_t s) {
    if (s < 0 || s > 6) {
        raise(err::invalidPropertyValue, QStringLiteral("DrawStyle"));
    }
    m_drawStyle = s;
}

void Canvas::setDrawMode(std::int16_t m) {
    if (m < 1 || m > 16) {
        raise(err::invalidPropertyValue, QStringLiteral("DrawMode"));
    }
    m_drawMode = m;
}

void Canvas::Line(double x1, double y1, double x2, double y2, std::int64_t color, LineBox box) {
    const Color c = color < 0 ? canvasForeColor() : static_cast<Color>(color);
    const QPointF a = toPixels(x1, y1);
    const QPointF b = toPixels(x2, y2);
    m_currentX = x2;
    m_currentY = y2;
    QImage& img = writableImage();
    if (img.isNull()) {
        return;
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(compositionFor(m_drawMode));
    QColor qc = toQColor(c);
    if (m_drawMode == 1) {
        qc = Qt::black;
    } else if (m_drawMode == 16) {
        qc = Qt::white;
    }
    const QPoint pa(floorPixel(a.x()), floorPixel(a.y()));
    const QPoint pb(floorPixel(b.x()), floorPixel(b.y()));
    if (box == LineBox::Filled) {
        p.fillRect(boxBetween(pa, pb), qc);
    } else if (box == LineBox::Box && m_drawStyle == 6 && m_drawWidth > 1) {
        fillOutlineInside(p, boxBetween(pa, pb), m_drawWidth, qc);
    } else {
        QPen pen(qc);
        // Wider pens are always solid, as the toolkit draws them.
        pen.setStyle(m_drawWidth > 1 && m_drawStyle != 5 ? Qt::SolidLine
                                                         : penStyleFor(m_drawStyle));
        pen.setWidth(m_drawWidth > 1 ? m_drawWidth : 0);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        if (box == LineBox::Box) {
            // The cosmetic pen draws the rectangle's right and bottom edges one pixel
            // further out than its last column and row.
            p.drawRect(boxBetween(pa, pb).adjusted(0, 0, -1, -1));
        } else {
            p.drawLine(pa, pb);
        }
    }
    p.end();
    canvasChanged();
}

void Canvas::paintOn(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, toQColor(canvasBackColor()));
    if (!m_image.isNull()) {
        painter.drawImage(area.topLeft(), m_image, area);
    } else if (!m_picture.isNothing()) {
        painter.drawImage(QPoint(0, 0), m_picture.image());
    }
}

int DeviceContext::width() const {
    return m_canvas ? m_canvas->persistentImage().width() : 0;
}
int DeviceContext::height() const {
    return m_canvas ? m_canvas->persistentImage().height() : 0;
}
qsizetype DeviceContext::stride() const {
    return m_canvas ? m_canvas->persistentImage().bytesPerLine() : 0;
}
uchar* DeviceContext::bits() {
    return m_canvas ? m_canvas->writableImage().bits() : nullptr;
}
const uchar* DeviceContext::constBits() const {
    return m_canvas ? m_canvas->persistentImage().constBits() : nullptr;
}

namespace {
pixels::View viewOf(QImage& image) {
    if (image.isNull()) {
        return {};
    }
    return {image.bits(), image.bytesPerLine(), image.width(), image.height()};
}
} // namespace

pixels::ConstView DeviceContext::constView() const {
    if (!m_canvas) {
        return {};
    }
    const QImage& image = m_canvas->persistentImage();
    if (image.isNull()) {
        return {};
    }
    return {image.constBits(), image.bytesPerLine(), image.width(), image.height()};
}
pixels::View DeviceContext::view() {
    return m_canvas ? viewOf(m_canvas->writableImage()) : pixels::View{};
}
pixels::View DeviceContext::overwriteAll() {
    return m_canvas ? viewOf(m_canvas->imageForOverwrite()) : pixels::View{};
}
void DeviceContext::update() {
    if (m_canvas) {
        m_canvas->Refresh();
    }
}

} // namespace forms
