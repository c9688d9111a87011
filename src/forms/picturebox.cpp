/*
 * Implements the picture box as a frame holding a child client widget inside its border. The
 * frame's resizes re-place the client, and the client's paint events hand the dirty rectangle to
 * the box's paintOn. Sizes are kept in twips and turned into whole pixels, with a 2-pixel border
 * on each side when the border style is 1 and none otherwise. The destructor cuts both callbacks,
 * so late paint or resize events never reach a destroyed box.
 */
#include "forms/picturebox.h"

#include "forms/bridge_p.h"

#include <QFrame>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace forms {

namespace {

class PictureClient : public detail::ClickBridge<QWidget> {
public:
    PictureClient(PictureBox* owner, QWidget* parent) : ClickBridge(owner), m_owner(owner) {
        setParent(parent);
        // With opaque painting Qt does not erase the background first, so paintOn has to cover the
        // whole rectangle it is given.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // Once the owner is cleared, any later paint draws nothing instead of calling into the box.
    void detach() {
        m_owner = nullptr;
        Bridge::detach();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        fromQtPaint([&] {
            if (m_owner) {
                QPainter p(this);
                m_owner->paintOn(p, e->rect());
            }
        });
    }

private:
    PictureBox* m_owner;
};

class PictureFrame : public QFrame {
public:
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QFrame::resizeEvent(e);
        fromQt([&] {
            if (onResize) {
                onResize();
            }
        });
    }
};

} // namespace

PictureBox::PictureBox(Container& container, QString name, std::int16_t index)
    : Control(container, std::move(name), index, new PictureFrame) {
    // The client must exist before setBorderStyle runs, because that call places the client inside
    // the new border.
    setScaleMode(1);
    auto* frame = static_cast<PictureFrame*>(m_widget.data());
    m_client = new PictureClient(this, frame);
    frame->onResize = [this] { layoutClient(); };
    setBorderStyle(1);
    setBackColor(systemButtonFace);
}

PictureBox::~PictureBox() {
    if (m_client) {
        static_cast<PictureClient*>(m_client.data())->detach();
    }
    if (m_widget) {
        // Clearing the callback stops a later resize of the frame from calling layoutClient on a
        // destroyed box.
        static_cast<PictureFrame*>(m_widget.data())->onResize = nullptr;
    }
}

QWidget* PictureBox::clientWidget() const {
    // Falls back to the frame once the client widget is gone, since the QPointer then reads null.
    return m_client ? m_client.data() : m_widget.data();
}

QSize PictureBox::clientPixelSize() const {
    // Example: a bordered box 100 pixels wide has a client 96 pixels wide; a border wider than the
    // box gives 0, not a negative size.
    const int w = static_cast<int>(wholePixels(widthTwips() / twipsPerPixel)) - 2 * borderPixels();
    const int h = static_cast<int>(wholePixels(heightTwips() / twipsPerPixel)) - 2 * borderPixels();
    return QSize(std::max(0, w), std::max(0, h));
}

void PictureBox::layoutClient() {
    if (m_client && m_widget) {
        const int b = borderPixels();
        m_client->setGeometry(b, b, std::max(0, m_widget->width() - 2 * b),
                              std::max(0, m_widget->height() - 2 * b));
    }
}

void PictureBox::checkSize(double widthTwips, double heightTwips) const {
    // Refuses what is not a size (negative, not a number, infinite).
    Control::checkSize(widthTwips, heightTwips);
    // No box is more than a million pixels across. Far larger sizes are refused as they
    // are, so no size beyond an integer's range is ever rounded.
    constexpr qint64 maxSidePixels = 1000000;
    const bool farTooLarge = widthTwips / twipsPerPixel > 2.0 * maxSidePixels ||
                             heightTwips / twipsPerPixel > 2.0 * maxSidePixels;
    const qint64 w = farTooLarge ? 0
                                 : static_cast<qint64>(wholePixels(widthTwips / twipsPerPixel)) -
                                       2 * borderPixels();
    const qint64 h = farTooLarge ? 0
                                 : static_cast<qint64>(wholePixels(heightTwips / twipsPerPixel)) -
                                       2 * borderPixels();
    // A box that keeps its drawing needs an image of its size: refuse sizes whose image
    // could not be made, before anything changes and without allocating.
    if (AutoRedraw() &&
        (farTooLarge || !sizeAllowed(std::max<qint64>(w, 0), std::max<qint64>(h, 0)))) {
        raise(err::cantCreateImage, Name());
    }
    // The limit applies to the client area, so a bordered box 1,000,004 pixels wide passes with a
    // client of exactly 1,000,000.
    if (farTooLarge || w > maxSidePixels || h > maxSidePixels) {
        raise(err::invalidPropertyValue, Name());
    }
}

void PictureBox::setClientPixelSize(int width, int height) {
    if (width < 0 || height < 0) {
        raise(err::invalidPropertyValue, Name());
    }
    // Example: a 100 x 50 client with a border makes the box 104 x 54 pixels, stored in twips.
    const double b = 2.0 * borderPixels();
    setGeometryTwips(leftTwips(), topTwips(), (width + b) * twipsPerPixel,
                     (height + b) * twipsPerPixel);
}

void PictureBox::sizeChanged() {
    // The client is placed at its new size before the canvas is told and before Resize fires.
    layoutClient();
    clientResized();
    fire(Resize);
}

void PictureBox::setPicture(const forms::Picture& p) {
    if (m_autoSize && !p.isNothing()) {
        // The box is sized before the picture is stored; a picture that is nothing leaves the size
        // unchanged.
        setClientPixelSize(p.pixelWidth(), p.pixelHeight());
    }
    Canvas::setPicture(p);
    fire(Change);
}

void PictureBox::setAutoSize(bool a) {
    // Turning AutoSize off keeps the current size.
    m_autoSize = a;
    if (a && !Picture().isNothing()) {
        setClientPixelSize(Picture().pixelWidth(), Picture().pixelHeight());
    }
}

void PictureBox::setBorderStyle(std::int16_t s) {
    m_borderStyle = s;
    if (auto* frame = static_cast<QFrame*>(m_widget.data())) {
        // Any style other than 1 draws no frame and gives borderPixels 0; the frame's line width
        // of 2 matches the 2 border pixels.
        frame->setFrameStyle(s == 1 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
        frame->setLineWidth(s == 1 ? 2 : 0);
    }
    layoutClient();
    clientResized();
}

void PictureBox::setBackColor(Color c) {
    Control::setBackColor(c);
    backColorChanged();
}

void PictureBox::Refresh() {
    if (m_client) {
        // Only schedules a repaint; paintEvent then draws through paintOn.
        m_client->update();
    }
}

void PictureBox::canvasChanged() {
    if (m_client) {
        m_client->update();
    }
}

QPointF PictureBox::eventUnits(QPointF pixel) const {
    // Pixels go to twips first, then into the box's own scale units.
    return QPointF(fromTwipsX(pixel.x() * twipsPerPixel), fromTwipsY(pixel.y() * twipsPerPixel));
}

} // namespace forms
