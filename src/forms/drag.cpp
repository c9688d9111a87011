/*
 * Runs one manual drag at a time through the shared g_drag state. Control::Drag(1) records the
 * source and grabs the mouse; detail::dragMove and dragRelease map global points into the source's
 * own form and pass them to dragMoveTo and dragDropAt. Moves fire DragOver at whatever control or
 * form is under the point. A drop, Drag(2) or a cancel clears the state.
 */
#include "forms/drag.h"

#include "forms/bridge_p.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

namespace forms {

namespace {

// A non-null source means a drag is active. The QPointer drops to null if the grabbing widget is
// destroyed, so endDrag never releases a deleted widget.
struct DragState {
    Control* source = nullptr;
    // The last target: a control, or the form when control is nullptr and form is set.
    Control* overControl = nullptr;
    Form* overForm = nullptr;
    QPointer<QWidget> grabbed;
};

DragState g_drag;

struct Target {
    Control* control = nullptr;
    Form* form = nullptr;
    QPointF units;
};

// Climbs from the hit widget to the nearest ancestor that carries a formsControl pointer, stopping
// at the window so it never reaches a control outside that window.
Control* controlOf(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        const QVariant v = w->property("formsControl");
        if (v.isValid()) {
            return static_cast<Control*>(v.value<void*>());
        }
        if (w->isWindow()) {
            break;
        }
    }
    return nullptr;
}

// The control or form under a point of the form's client area. A point outside it is
// over no part of the form: nothing there gets DragOver or DragDrop. The dragged control
// is a target like any other.
Target targetAt(Form& form, QPointF clientPixel) {
    Target t;
    QWidget* root = form.widget();
    // Floor rather than truncation, so a point such as x = -0.5 lands on pixel -1 and counts as
    // outside the client area, not on pixel 0.
    const QPoint pixel(static_cast<int>(std::floor(clientPixel.x())),
                       static_cast<int>(std::floor(clientPixel.y())));
    if (!root || !root->rect().contains(pixel)) {
        return t;
    }
    QWidget* hit = root->childAt(pixel);
    Control* c = hit ? controlOf(hit) : nullptr;
    if (c) {
        t.control = c;
        const QPointF local = c->widget()->mapFrom(root, clientPixel);
        t.units = c->eventUnits(local);
    } else {
        t.form = &form;
        t.units = QPointF(form.fromTwipsX(clientPixel.x() * twipsPerPixel),
                          form.fromTwipsY(clientPixel.y() * twipsPerPixel));
    }
    return t;
}

void fireOver(const Target& t, std::int16_t state) {
    Control& src = *g_drag.source;
    if (t.control) {
        fire(t.control->DragOver, src, float(t.units.x()), float(t.units.y()), state);
    } else if (t.form) {
        fire(t.form->DragOver, src, float(t.units.x()), float(t.units.y()), state);
    }
}

Form* formUnder(QPointF globalPos, QPointF& local) {
    if (!g_drag.source) {
        return nullptr;
    }
    Form& form = g_drag.source->parentForm();
    if (!form.widget()) {
        return nullptr;
    }
    local = form.widget()->mapFromGlobal(globalPos);
    return &form;
}

void endDrag() {
    if (g_drag.grabbed) {
        g_drag.grabbed->releaseMouse();
    }
    g_drag = DragState{};
}

} // namespace

Control* draggedControl() {
    return g_drag.source;
}

void dragMoveTo(Form& form, QPointF clientPixel) {
    if (!g_drag.source) {
        return;
    }
    const Target t = targetAt(form, clientPixel);
    const bool same = t.control == g_drag.overControl && t.form == g_drag.overForm;
    if (!same) {
        if ((g_drag.overControl || g_drag.overForm) && (t.control || t.form)) {
            // The old target gets its leave (state 1) with the new point's units, and only when
            // there is a new target: moving outside the client area resets the target without any
            // leave.
            Target old{g_drag.overControl, g_drag.overForm, t.units};
            fireOver(old, 1);
        }
        g_drag.overControl = t.control;
        g_drag.overForm = t.form;
        // A DragOver handler in the leave may have ended the drag, so the enter fires only if a
        // source remains.
        if (!g_drag.source) {
            return;
        }
        fireOver(t, 0);
    } else {
        fireOver(t, 2);
    }
}

void dragDropAt(Form& form, QPointF clientPixel) {
    if (!g_drag.source) {
        return;
    }
    Control& src = *g_drag.source;
    const Target t = targetAt(form, clientPixel);
    // The state is cleared and the grab released before DragDrop runs; src is taken first because
    // endDrag clears the source.
    endDrag();
    if (t.control) {
        fire(t.control->DragDrop, src, float(t.units.x()), float(t.units.y()));
    } else if (t.form) {
        fire(t.form->DragDrop, src, float(t.units.x()), float(t.units.y()));
    }
}

namespace detail {

bool dragActive() {
    return g_drag.source != nullptr;
}

void dragMove(QPointF globalPos) {
    QPointF local;
    if (Form* f = formUnder(globalPos, local)) {
        dragMoveTo(*f, local);
    }
}

bool dragRelease(QPointF globalPos) {
    QPointF local;
    if (Form* f = formUnder(globalPos, local)) {
        dragDropAt(*f, local);
        return true;
    }
    return false;
}

} // namespace detail

void Control::Drag(std::int16_t action) {
    switch (action) {
    // Starting while another control drags ends that drag with no leave.
    case 1:
        if (g_drag.source && g_drag.source != this) {
            endDrag();
        }
        g_drag.source = this;
        if (m_widget && m_widget->isVisible()) {
            m_widget->grabMouse();
            g_drag.grabbed = m_widget;
        }
        break;
    case 2:
        if (g_drag.source == this) {
            detail::dragRelease(QCursor::pos());
        }
        break;
    // Any other action cancels: the last target gets a leave and nobody gets DragDrop.
    default:
        if (g_drag.source == this) {
            if (g_drag.overControl || g_drag.overForm) {
                Target old{g_drag.overControl, g_drag.overForm, QPointF()};
                fireOver(old, 1);
            }
            endDrag();
        }
        break;
    }
}

} // namespace forms
