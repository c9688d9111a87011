#pragma once

// Widgets that report the user's mouse actions to their control or form. They never run a
// handler themselves: the target decides what the input means. Every report runs at the
// event boundary (events.h), so nothing the program throws reaches Qt.

#include "forms/control.h"

#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <utility>

namespace forms::detail {

std::int16_t buttonOf(Qt::MouseButton b);
std::int16_t buttonsOf(Qt::MouseButtons b);
std::int16_t shiftOf(Qt::KeyboardModifiers m);

// Manual drag in progress (Control::Drag), driven by the source widget's mouse events.
bool dragActive();
void dragMove(QPointF globalPos);
// Drops where the pointer is; returns whether a drag was active.
bool dragRelease(QPointF globalPos);

template <class W> class Bridge : public W {
public:
    template <class... A>
    explicit Bridge(UserInput* target, A&&... args)
        : W(std::forward<A>(args)...), m_target(target) {
        this->setMouseTracking(true);
    }
    void detach() { m_target = nullptr; }

protected:
    void showEvent(QShowEvent* e) override {
        // A control that updates its widget lazily shows its state before the first paint.
        fromQt([&] {
            if (m_target) {
                m_target->updateWidget();
            }
        });
        W::showEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        W::mousePressEvent(e);
        if (m_secondPress) {
            return; // the widget's own double click presses again: no MouseDown
        }
        m_releaseEndsDoubleClick = false;
        fromQt([&] {
            if (m_target) {
                m_target->userMouseDown(buttonOf(e->button()), shiftOf(e->modifiers()),
                                        e->position());
            }
        });
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        W::mouseMoveEvent(e);
        fromQt([&] {
            if (dragActive()) {
                dragMove(e->globalPosition());
            } else if (m_target) {
                m_target->userMouseMove(buttonsOf(e->buttons()), shiftOf(e->modifiers()),
                                        e->position());
            }
        });
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The toolkit's order: a drop, then MouseUp, then Click (a button's clicked signal
        // from the base release, or the click of a widget that has none). The release that
        // ends a double click raises MouseUp alone.
        const bool endsDoubleClick = std::exchange(m_releaseEndsDoubleClick, false);
        QPointer<QWidget> self(this);
        fromQt([&] {
            dragRelease(e->globalPosition());
            if (m_target) {
                m_target->userMouseUp(buttonOf(e->button()), shiftOf(e->modifiers()),
                                      e->position());
            }
        });
        if (!self) {
            return;
        }
        {
            const QSignalBlocker noClick(endsDoubleClick ? this : nullptr);
            W::mouseReleaseEvent(e);
        }
        if (self && m_clickOnRelease && !endsDoubleClick && e->button() == Qt::LeftButton &&
            this->rect().contains(e->position().toPoint())) {
            fromQt([&] {
                if (m_target) {
                    m_target->userClick();
                }
            });
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (!m_target || !m_target->raisesDblClick()) {
            // Qt's default takes the second press as a press: MouseDown, then on release
            // MouseUp and Click.
            W::mouseDoubleClickEvent(e);
            return;
        }
        // MouseDown, MouseUp and Click came with the first click; the second press is the
        // DblClick, and its release raises MouseUp alone. The widget's own double click
        // (a text box selects a word) runs without a MouseDown.
        QPointer<QWidget> self(this);
        m_releaseEndsDoubleClick = true;
        m_secondPress = true;
        W::mouseDoubleClickEvent(e);
        if (!self) {
            return;
        }
        m_secondPress = false;
        fromQt([&] {
            if (m_target) {
                m_target->userDblClick();
            }
        });
    }

    UserInput* m_target;
    // A left-button release inside the widget is a Click, after MouseUp.
    bool m_clickOnRelease = false;

private:
    bool m_secondPress = false;
    bool m_releaseEndsDoubleClick = false;
};

// A widget with no click of its own (label, frame, image, picture box, form): a left-
// button release inside it is a Click, after MouseUp.
template <class W> class ClickBridge : public Bridge<W> {
public:
    template <class... A>
    explicit ClickBridge(UserInput* target, A&&... args)
        : Bridge<W>(target, std::forward<A>(args)...) {
        this->m_clickOnRelease = true;
    }
};

} // namespace forms::detail
