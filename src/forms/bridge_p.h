#pragma once

// Widgets that report the user's mouse actions to their control. They never run a
// handler themselves: the control decides what the input means.

#include "forms/control.h"

#include <QMouseEvent>
#include <QPointer>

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
    explicit Bridge(Control* control, A&&... args)
        : W(std::forward<A>(args)...), m_control(control) {
        this->setMouseTracking(true);
    }
    void detach() { m_control = nullptr; }

protected:
    void showEvent(QShowEvent* e) override {
        // A control that updates its widget lazily shows its state before the first paint.
        if (m_control) {
            m_control->updateWidget();
        }
        W::showEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        W::mousePressEvent(e);
        if (m_control) {
            m_control->userMouseDown(buttonOf(e->button()), shiftOf(e->modifiers()), e->position());
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        W::mouseMoveEvent(e);
        if (dragActive()) {
            dragMove(e->globalPosition());
            return;
        }
        if (m_control) {
            m_control->userMouseMove(buttonsOf(e->buttons()), shiftOf(e->modifiers()),
                                     e->position());
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The toolkit's order: a drop, then MouseUp, then Click (which a button's base
        // release raises through its clicked signal).
        QPointer<QWidget> self(this);
        dragRelease(e->globalPosition());
        if (m_control) {
            m_control->userMouseUp(buttonOf(e->button()), shiftOf(e->modifiers()), e->position());
        }
        if (self) {
            W::mouseReleaseEvent(e);
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        W::mouseDoubleClickEvent(e);
        if (m_control) {
            m_control->userDblClick();
        }
    }

    Control* m_control;
};

// A widget with no click of its own (label, frame, image, picture box): a left-button
// release inside it is a Click, after MouseUp.
template <class W> class ClickBridge : public Bridge<W> {
public:
    using Bridge<W>::Bridge;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        Bridge<W>::mouseReleaseEvent(e);
        if (this->m_control && e->button() == Qt::LeftButton &&
            this->rect().contains(e->position().toPoint())) {
            this->m_control->userClick();
        }
    }
};

} // namespace forms::detail
