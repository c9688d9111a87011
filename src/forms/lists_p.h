#pragma once

// The widget of the list controls, and the widget updates and user picks they share.

#include "forms/bridge_p.h"
#include "forms/events.h"
#include "forms/focus_rect_p.h"
#include "forms/sunken_edge_p.h"

#include <QFocusEvent>
#include <QListWidget>
#include <QPainter>
#include <QStringList>

namespace forms {
class ListControl;
}

namespace forms::detail {

// A list that, holding the keyboard focus, shows the dotted focus rectangle around its
// current row, or where its first row goes when it has none (an empty list).
template <class W> class FocusRow : public W {
protected:
    void paintEvent(QPaintEvent* e) override {
        W::paintEvent(e);
        if (!this->hasFocus()) {
            return;
        }
        fromQtPaint([&] {
            QPainter p(this->viewport());
            drawFocusRect(p, focusedRow());
        });
    }
    void focusInEvent(QFocusEvent* e) override {
        W::focusInEvent(e);
        this->viewport()->update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        W::focusOutEvent(e);
        this->viewport()->update();
    }

private:
    QRect focusedRow() const {
        const QModelIndex current = this->currentIndex();
        if (current.isValid()) {
            return this->visualRect(current);
        }
        return QRect(0, 0, this->viewport()->width(), this->fontMetrics().height());
    }
};

// The widget of the list box, the folder list and the file list.
using ListWidget = SunkenEdge<Bridge<FocusRow<QListWidget>>>;

// A row the user picks, with the keys or the mouse, selects that entry (Click); clicking
// the selected row again clicks again. The view's own cursor move (to the first row when
// it gets the focus) selects nothing.
void followUserPicks(ListControl& control, QListWidget* list);

// Makes the rows of a list widget read `rows`. Rows that already match from the top are
// kept, so entries added at the end only add their own rows.
void showRows(QListWidget* list, const QStringList& rows);

// showRows, then the current row: `selected`, or none when it is -1.
void showRowsAndSelection(QListWidget* list, const QStringList& rows, int selected);

} // namespace forms::detail
