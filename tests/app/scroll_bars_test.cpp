// Scroll bars and the counter's spinner look and act as the classic controls on any
// panel: light grey arrow buttons with arrows in the text colour, a thumb with a raised
// edge on a lighter trough; a right or middle click on a scroll bar does nothing.
#include "app_fixture.h"
#include "forms/user_mouse.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace app {
namespace {

using ScrollBars = WindowTest;

constexpr QRgb buttonFace = 0xC0C0C0;
constexpr QRgb buttonText = 0x000000;
constexpr QRgb greyText = 0x808080;

QRgb colourAt(const QImage& shot, QPoint at) {
    return shot.pixel(at) & 0xFFFFFFu;
}

int lightness(QRgb p) {
    return (qRed(p) + qGreen(p) + qBlue(p)) / 3;
}

enum class Points { Left, Up, Right, Down, Nowhere };

void PrintTo(Points p, std::ostream* os) {
    static const char* const names[] = {"left", "up", "right", "down", "nowhere"};
    *os << names[static_cast<int>(p)];
}

// The arrow drawn in a colour on a button: which way it points (its line at the tip is
// shorter than its line at the base) and the pixel just ahead of its tip. It is looked for
// inside the line of the edge that has its colour: a black arrow inside the outer line, a
// grey one inside the inner line.
struct Arrow {
    Points points = Points::Nowhere;
    QPoint ahead;
};

Arrow arrowOn(const QImage& shot, const QRect& button, QRgb colour) {
    const int edge = colour == buttonText ? 1 : 2;
    const QRect inside = button.adjusted(edge, edge, -edge, -edge);
    std::vector<int> columns(inside.width());
    std::vector<int> rows(inside.height());
    for (int y = 0; y < inside.height(); ++y) {
        for (int x = 0; x < inside.width(); ++x) {
            if (colourAt(shot, inside.topLeft() + QPoint(x, y)) == colour) {
                ++columns[x];
                ++rows[y];
            }
        }
    }
    const auto first = [](const std::vector<int>& v) {
        return int(std::find_if(v.begin(), v.end(), [](int n) { return n > 0; }) - v.begin());
    };
    const auto last = [](const std::vector<int>& v) {
        return int(v.rend() - std::find_if(v.rbegin(), v.rend(), [](int n) { return n > 0; })) - 1;
    };
    const int left = first(columns);
    if (left == inside.width()) {
        return {};
    }
    const int right = last(columns);
    const int top = first(rows);
    const int bottom = last(rows);
    // The middle of the arrow's extent across its direction, where the tip lies.
    const int midX = (left + right) / 2;
    const int midY = (top + bottom) / 2;
    Arrow a;
    if (columns[left] < columns[right]) {
        a = {Points::Left, {left - 1, midY}};
    } else if (columns[left] > columns[right]) {
        a = {Points::Right, {right + 1, midY}};
    } else if (rows[top] < rows[bottom]) {
        a = {Points::Up, {midX, top - 1}};
    } else if (rows[top] > rows[bottom]) {
        a = {Points::Down, {midX, bottom + 1}};
    }
    a.ahead += inside.topLeft();
    return a;
}

void expectArrowButton(const QImage& shot, const QRect& button, Points points,
                       QRgb colour = buttonText) {
    const Arrow arrow = arrowOn(shot, button, colour);
    EXPECT_EQ(arrow.points, points);
    if (arrow.points != Points::Nowhere) {
        EXPECT_EQ(colourAt(shot, arrow.ahead), buttonFace) << "the arrow lies on the button face";
    }
}

// Where a control's widget lies in the grab of its window.
QRect placeInWindow(const QWidget* widget, const QRect& r) {
    return r.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
}

QScrollBar* barOf(forms::Control& c) {
    return qobject_cast<QScrollBar*>(c.widget());
}

void showGradientFx(FrmVodE& w) {
    if (!w.FrameGradFX.Visible()) {
        w.cmdColorDialog(3).userClick();
    }
}

void showImageFx(FrmVodE& w) {
    if (!w.FrameRGBFX.Visible()) {
        w.cmdColorDialog(2).userClick();
    }
}

// The SuperBatch panel, with more rows in its list than the list can show.
void showSuperBatch(FrmVodE& w) {
    if (!w.Frame8.Visible()) {
        w.Command14_Click();
    }
    while (w.List2.ListCount() < 40) {
        w.List2.AddItem(QStringLiteral("/library/Art_%1.jpg").arg(w.List2.ListCount()));
    }
}

QComboBox* dropDownOf(forms::Control& c) {
    return qobject_cast<QComboBox*>(c.widget());
}

// A scroll bar, the control it belongs to and how the user brings its panel into view.
struct Bar {
    const char* name;
    forms::Control& (*control)(FrmVodE&);
    QScrollBar* (*bar)(FrmVodE&);
    void (*show)(FrmVodE&);
};

// On the black panels: a form-gradient slider 5 pixels high, an image-gradient slider, a
// colour-shift slider, the scroll bar of the SuperBatch list and that of the prefix list
// (13 prefixes, more than the drop-down list shows).
const Bar bars[] = {
    {"RS", [](FrmVodE& w) -> forms::Control& { return w.RS; },
     [](FrmVodE& w) { return barOf(w.RS); }, showGradientFx},
    {"hStart", [](FrmVodE& w) -> forms::Control& { return w.hStart; },
     [](FrmVodE& w) { return barOf(w.hStart); }, showGradientFx},
    {"HSColorShift(2)", [](FrmVodE& w) -> forms::Control& { return w.HSColorShift(2); },
     [](FrmVodE& w) { return barOf(w.HSColorShift(2)); }, showImageFx},
    {"List2", [](FrmVodE& w) -> forms::Control& { return w.List2; },
     [](FrmVodE& w) {
         return static_cast<QAbstractScrollArea*>(w.List2.widget())->verticalScrollBar();
     },
     showSuperBatch},
    {"textProfileName's drop-down list",
     [](FrmVodE& w) -> forms::Control& { return w.textProfileName; },
     [](FrmVodE& w) { return dropDownOf(w.textProfileName)->view()->verticalScrollBar(); },
     [](FrmVodE& w) { dropDownOf(w.textProfileName)->showPopup(); }},
};

// Black arrows while the counter is on; greyed with Increment unticked.
TEST_F(ScrollBars, TheCountersSpinnerShowsItsArrowsOnLightButtons) {
    FrmVodE w;
    w.Show();
    ASSERT_EQ(w.UpDown4.container().asControl()->BackColor(), 0x000000u);
    for (const std::int16_t increment : {1, 0}) {
        SCOPED_TRACE("Increment " + std::to_string(increment));
        w.ckIncrement.setValue(increment);
        ASSERT_EQ(w.UpDown4.Enabled(), increment == 1);
        const QRgb arrows = increment == 1 ? buttonText : greyText;
        const QImage shot = w.widget()->grab().toImage();
        const QWidget* spinner = w.UpDown4.widget();
        const QRect whole = placeInWindow(spinner, spinner->rect());
        const int half = whole.height() / 2;
        {
            SCOPED_TRACE("upper button");
            expectArrowButton(shot, QRect(whole.left(), whole.top(), whole.width(), half),
                              Points::Up, arrows);
        }
        {
            SCOPED_TRACE("lower button");
            expectArrowButton(shot, whole.adjusted(0, half, 0, 0), Points::Down, arrows);
        }
    }
}

TEST_F(ScrollBars, BarsOnTheBlackPanelsShowArrowsAndARaisedThumbOnALighterTrough) {
    FrmVodE w;
    w.Show();
    for (const Bar& b : bars) {
        SCOPED_TRACE(b.name);
        b.show(w);
        QCoreApplication::processEvents();
        ASSERT_EQ(b.control(w).container().asControl()->BackColor(), 0x000000u);
        QScrollBar* bar = b.bar(w);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->isVisible());
        const QImage shot = bar->window()->grab().toImage();
        const auto part = [&](QStyle::SubControl sc) {
            return placeInWindow(bar, formsTest::scrollBarPart(bar, sc));
        };
        const bool horizontal = bar->orientation() == Qt::Horizontal;
        {
            SCOPED_TRACE("first arrow");
            expectArrowButton(shot, part(QStyle::SC_ScrollBarSubLine),
                              horizontal ? Points::Left : Points::Up);
        }
        {
            SCOPED_TRACE("second arrow");
            expectArrowButton(shot, part(QStyle::SC_ScrollBarAddLine),
                              horizontal ? Points::Right : Points::Down);
        }
        // Across the middle of the thumb: light grey and white, the face, grey and black.
        const QRect thumb = part(QStyle::SC_ScrollBarSlider);
        const QPoint mid = thumb.center();
        const auto across = [&](int offset) {
            return colourAt(shot, horizontal ? QPoint(mid.x(), thumb.top() + offset)
                                             : QPoint(thumb.left() + offset, mid.y()));
        };
        const int thickness = horizontal ? thumb.height() : thumb.width();
        EXPECT_EQ((std::vector<QRgb>{across(0), across(1), across(thickness / 2),
                                     across(thickness - 2), across(thickness - 1)}),
                  (std::vector<QRgb>{0xC0C0C0, 0xFFFFFF, buttonFace, 0x808080, 0x000000}));
        // The trough beside the thumb is lighter than the thumb's face.
        QRect trough = part(QStyle::SC_ScrollBarAddPage);
        if (trough.isEmpty()) {
            trough = part(QStyle::SC_ScrollBarSubPage);
        }
        ASSERT_FALSE(trough.isEmpty());
        long sum = 0;
        for (int y = trough.top(); y <= trough.bottom(); ++y) {
            for (int x = trough.left(); x <= trough.right(); ++x) {
                sum += lightness(colourAt(shot, {x, y}));
            }
        }
        const long mean = sum / (long(trough.width()) * trough.height());
        EXPECT_GE(mean, lightness(buttonFace) + 16);
    }
}

// A click of the right button anywhere on a colour-shift slider opens no menu and scrolls
// nothing: the slider keeps its value and the canvas stays as it was. Nor does the middle
// button move the thumb.
TEST_F(ScrollBars, ARightOrMiddleClickOnASliderDoesNothing) {
    FrmVodE w;
    w.Show();
    QImage picture(6, 5, QImage::Format_RGB32);
    picture.fill(QColor(10, 120, 200));
    m_services.clipboard.setData(forms::Picture(picture));
    w.Command5_Click();
    showImageFx(w);
    w.HSColorShift(2).setValue(7);
    const QImage canvas = w.PicImage.Picture().image();
    ASSERT_EQ(canvas.pixel(0, 0) & 0xFFFFFFu, qRgb(17, 120, 200) & 0xFFFFFFu);
    QScrollBar* bar = barOf(w.HSColorShift(2));
    ASSERT_TRUE(bar->isVisible());

    bool menuOpened = false;
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        for (const QStyle::SubControl part :
             {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarSlider,
              QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarAddLine}) {
            SCOPED_TRACE("button " + std::to_string(button) + ", part " + std::to_string(part));
            menuOpened = false;
            // A menu runs its own event loop until it closes: look for it from there.
            QTimer::singleShot(0, [&] {
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    menuOpened = true;
                    popup->close();
                }
            });
            formsTest::clickThroughWindow(bar, QRectF(formsTest::scrollBarPart(bar, part)).center(),
                                          button);
            QCoreApplication::processEvents();
            EXPECT_FALSE(menuOpened);
            EXPECT_EQ(w.HSColorShift(2).Value(), 7);
            EXPECT_TRUE(w.PicImage.Picture().image() == canvas) << "the canvas changed";
        }
    }
}

} // namespace
} // namespace app
