#pragma once

// Scroll bars and the up-down spinner as the classic controls draw them, in the system's
// 3D colours whatever the colours of the panel they lie on: light grey arrow buttons and
// thumb with raised edges, black arrows, a lighter dithered trough. The style still lays
// out the parts, so a part is hit where it is drawn.

#include "forms/events.h"
#include "forms/focus_rect_p.h"

#include <QAbstractButton>
#include <QPainter>

class QAbstractScrollArea;
class QScrollBar;

namespace forms::detail {

enum class ArrowDirection { Left, Up, Right, Down };

// A button with an arrow: raised, or flat with the arrow one pixel down and to the right
// while held; a disabled one shows its arrow engraved in grey.
void drawArrowButton(QPainter& p, const QRect& r, ArrowDirection direction, bool pressed,
                     bool enabled);

// Draws the bar as the classic control and takes away what the style adds to it: a right
// click opens no context menu and a middle click does not move the thumb.
void makeClassic(QScrollBar& bar);
// The same for both bars of a list or of a combo box's drop-down list.
void makeClassicScrollBars(QAbstractScrollArea& area);

// One arrow button of the up-down spinner. Holding the keyboard focus, it shows the
// dotted focus rectangle inside its face.
class ArrowButton : public QAbstractButton {
public:
    ArrowButton(ArrowDirection direction, QWidget* parent)
        : QAbstractButton(parent), m_direction(direction) {}

protected:
    void paintEvent(QPaintEvent*) override {
        fromQtPaint([&] {
            QPainter p(this);
            drawArrowButton(p, rect(), m_direction, isDown(), isEnabled());
            if (hasFocus()) {
                drawFocusRect(p, faceFocusRect(rect()));
            }
        });
    }

private:
    ArrowDirection m_direction;
};

} // namespace forms::detail
