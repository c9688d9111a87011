#pragma once

// Manual drag (Control::Drag): while a control is dragged, the form or control under
// the pointer gets DragOver; releasing drops it there (DragDrop), then the source gets
// its MouseUp. These functions let tests move and drop without a real mouse.

#include "forms/form.h"

namespace forms {

// The control being dragged, or nullptr.
Control* draggedControl();
// Moves the dragged control over a point of the form (client pixels).
void dragMoveTo(Form& form, QPointF clientPixel);
// Drops the dragged control at a point of the form (client pixels).
void dragDropAt(Form& form, QPointF clientPixel);

} // namespace forms
