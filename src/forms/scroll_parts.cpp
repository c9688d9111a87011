#include "forms/classic_colours_p.h"
#include "forms/scroll_parts_p.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <algorithm>

namespace forms::detail {

namespace {

void fill(QPainter& p, int x, int y, int width, int height, QRgb colour) {
    if (width > 0 && height > 0) {
        p.fillRect(x, y, width, height, QColor::fromRgb(colour));
    }
}

// The face with the raised edge: light grey then white above and to the left, black then
// grey below and to the right; the black lines run the full length.
void drawRaised(QPainter& p, const QRect& r) {
    const int x = r.x();
    const int y = r.y();
    const int w = r.width();
    const int h = r.height();
    fill(p, x, y, w, h, buttonFace);
    fill(p, x, y, w, 1, buttonLight);
    fill(p, x, y, 1, h, buttonLight);
    fill(p, x + 1, y + 1, w - 2, 1, buttonHighlight);
    fill(p, x + 1, y + 1, 1, h - 2, buttonHighlight);
    fill(p, x + 1, y + h - 2, w - 2, 1, buttonShadow);
    fill(p, x + w - 2, y + 1, 1, h - 2, buttonShadow);
    fill(p, x, y + h - 1, w, 1, buttonDarkShadow);
    fill(p, x + w - 1, y, 1, h, buttonDarkShadow);
}

// A solid triangle centred on the button, its lines 1, 3, 5, ... pixels long from the
// tip. Its depth grows with the button's smaller side (4 on a button of 16 pixels) and is
// at least 2, so that the arrows of a bar 5 pixels thin still show which way they point;
// it always leaves the outer line of the edge free.
void drawArrow(QPainter& p, const QRect& r, ArrowDirection direction, QRgb colour) {
    const bool horizontal = direction == ArrowDirection::Left || direction == ArrowDirection::Right;
    const int along = horizontal ? r.width() : r.height();
    const int across = horizontal ? r.height() : r.width();
    const int depth =
        std::min({std::max(2, (std::min(along, across) + 2) / 4), (across - 1) / 2, along - 2});
    const int first = (along - depth) / 2;
    const int centre = (across - 1) / 2;
    const bool tipFirst = direction == ArrowDirection::Left || direction == ArrowDirection::Up;
    for (int i = 0; i < depth; ++i) {
        const int at = tipFirst ? first + i : first + depth - 1 - i;
        if (horizontal) {
            fill(p, r.x() + at, r.y() + centre - i, 1, 2 * i + 1, colour);
        } else {
            fill(p, r.x() + centre - i, r.y() + at, 2 * i + 1, 1, colour);
        }
    }
}

// White and light grey pixels in turn, lighter than the thumb; the part of the trough
// held down by the mouse shows them inverted. The pattern keeps to the widget's pixels.
void drawTrough(QPainter& p, const QRect& r, bool held) {
    if (r.isEmpty()) {
        return;
    }
    const QRgb mask = held ? 0xFFFFFF : 0;
    QImage dots(2, 2, QImage::Format_RGB32);
    dots.setPixel(0, 0, 0xFF000000 | (buttonHighlight ^ mask));
    dots.setPixel(1, 1, 0xFF000000 | (buttonHighlight ^ mask));
    dots.setPixel(1, 0, 0xFF000000 | (buttonFace ^ mask));
    dots.setPixel(0, 1, 0xFF000000 | (buttonFace ^ mask));
    p.setBrushOrigin(0, 0);
    p.fillRect(r, QBrush(dots));
}

// The application's style with scroll bars drawn as the classic control, in the parts
// the style lays out, and without the style's own additions: no context menu, and the
// middle button does not move the thumb to the pointer.
class ClassicScrollBarStyle : public QProxyStyle {
public:
    ClassicScrollBarStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* p,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || bar == nullptr) {
            QProxyStyle::drawComplexControl(control, option, p, widget);
            return;
        }
        const auto part = [&](SubControl sc) {
            return subControlRect(CC_ScrollBar, bar, sc, widget);
        };
        const auto held = [&](SubControl sc) {
            return (bar->activeSubControls & sc) && (bar->state & State_Sunken);
        };
        p->save();
        const bool enabled = bar->state & State_Enabled;
        const bool horizontal = bar->orientation == Qt::Horizontal;
        drawTrough(*p, part(SC_ScrollBarGroove), false);
        for (const SubControl page : {SC_ScrollBarSubPage, SC_ScrollBarAddPage}) {
            if (held(page)) {
                drawTrough(*p, part(page), true);
            }
        }
        drawArrowButton(*p, part(SC_ScrollBarSubLine),
                        horizontal ? ArrowDirection::Left : ArrowDirection::Up,
                        held(SC_ScrollBarSubLine), enabled);
        drawArrowButton(*p, part(SC_ScrollBarAddLine),
                        horizontal ? ArrowDirection::Right : ArrowDirection::Down,
                        held(SC_ScrollBarAddLine), enabled);
        if (enabled) {
            drawRaised(*p, part(SC_ScrollBarSlider));
        }
        p->restore();
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ScrollBar_ContextMenu || hint == SH_ScrollBar_MiddleClickAbsolutePosition) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One style for every scroll bar, made when the first one is; the application owns it.
QStyle* classicScrollBarStyle() {
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new ClassicScrollBarStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void drawArrowButton(QPainter& p, const QRect& r, ArrowDirection direction, bool pressed,
                     bool enabled) {
    if (r.isEmpty()) {
        return;
    }
    if (pressed) {
        fill(p, r.x(), r.y(), r.width(), r.height(), buttonShadow);
        fill(p, r.x() + 1, r.y() + 1, r.width() - 2, r.height() - 2, buttonFace);
        drawArrow(p, r.translated(1, 1), direction, buttonText);
        return;
    }
    drawRaised(p, r);
    if (enabled) {
        drawArrow(p, r, direction, buttonText);
    } else {
        drawArrow(p, r.translated(1, 1), direction, buttonHighlight);
        drawArrow(p, r, direction, buttonShadow);
    }
}

void makeClassic(QScrollBar& bar) {
    bar.setStyle(classicScrollBarStyle());
}

void makeClassicScrollBars(QAbstractScrollArea& area) {
    makeClassic(*area.verticalScrollBar());
    makeClassic(*area.horizontalScrollBar());
}

} // namespace forms::detail
