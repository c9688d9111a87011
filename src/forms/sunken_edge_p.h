#pragma once

// The classic sunken edge of check boxes and of text, combo and list boxes: two pixels
// in the system's 3D colours whatever the control's own colours, so a box shows where it
// is even on a panel of its own back colour.

#include "forms/classic_colours_p.h"
#include "forms/events.h"
#include "forms/focus_rect_p.h"
#include "forms/scroll_parts_p.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <type_traits>

namespace forms::detail {

inline constexpr int sunkenEdgeWidth = 2;

// Grey then black above and to the left, white then light grey below and to the right;
// the two corners where they meet take the colour of the top and left lines. Only the
// edge is drawn: what lies inside stays.
inline void drawSunkenEdge(QPainter& p, const QRect& r) {
    const int w = r.width();
    const int h = r.height();
    const auto line = [&](int x, int y, int width, int height, QRgb colour) {
        p.fillRect(r.x() + x, r.y() + y, width, height, QColor::fromRgb(colour));
    };
    line(0, 0, w, 1, buttonShadow);
    line(0, 0, 1, h, buttonShadow);
    line(1, h - 1, w - 1, 1, buttonHighlight);
    line(w - 1, 1, 1, h - 1, buttonHighlight);
    line(1, 1, w - 2, 1, buttonDarkShadow);
    line(1, 1, 1, h - 2, buttonDarkShadow);
    line(2, h - 2, w - 3, 1, buttonLight);
    line(w - 2, 2, 1, h - 3, buttonLight);
}

// A text, combo or list box widget that paints the sunken edge over its outer two pixels
// once it has painted itself. Its text and items keep inside the edge: a line edit
// writes within text margins of the edge's width, and a list's frame is made as wide as
// the edge (a combo box's own frame already is). A list's scroll bars, and those of a
// combo box's drop-down list, are the classic ones. A combo box that holds the keyboard
// focus with no edit field of its own (a drop-down list) shows the dotted focus
// rectangle around the entry it shows; an edit field shows the focus by its cursor.
template <class W> class SunkenEdge : public W {
public:
    template <class... A> explicit SunkenEdge(A&&... args) : W(std::forward<A>(args)...) {
        if constexpr (std::is_base_of_v<QLineEdit, W>) {
            this->setFrame(false);
            this->setTextMargins(sunkenEdgeWidth, sunkenEdgeWidth, sunkenEdgeWidth,
                                 sunkenEdgeWidth);
        } else if constexpr (std::is_base_of_v<QAbstractScrollArea, W>) {
            this->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
            makeClassicScrollBars(*this);
        } else if constexpr (std::is_base_of_v<QComboBox, W>) {
            makeClassicScrollBars(*this->view());
        }
    }

protected:
    bool event(QEvent* e) override {
        const bool handled = W::event(e);
        if (e->type() == QEvent::Paint) {
            fromQtPaint([&] {
                QPainter p(this);
                drawSunkenEdge(p, this->rect());
                if constexpr (std::is_base_of_v<QComboBox, W>) {
                    if (this->hasFocus() && !this->isEditable()) {
                        drawFocusRect(p, shownEntryRect());
                    }
                }
            });
        }
        return handled;
    }

private:
    // Where a combo box writes the entry it shows: its field, left of the arrow button,
    // inside the edge and a pixel clear of it.
    QRect shownEntryRect() const {
        QStyleOptionComboBox opt;
        this->initStyleOption(&opt);
        const QRect field = this->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                          QStyle::SC_ComboBoxEditField, this);
        const int clear = sunkenEdgeWidth + 1;
        return field & this->rect().adjusted(clear, clear, -clear, -clear);
    }
};

} // namespace forms::detail
