#pragma once

// Small pieces the panel's handlers share.

#include "forms/form.h"
#include "forms/picture.h"

namespace fxpanel {

// Whether a picture box's picture gives an operation something to read: a picture of at
// least one pixel. (An empty box has only its background, which no operation may put on
// the canvas.)
inline bool hasPicture(const forms::Picture& picture) {
    return !picture.isNothing() && picture.pixelWidth() > 0 && picture.pixelHeight() > 0;
}

// Whether the effects can read the picture: a bitmap of at least one pixel (they draw
// nothing for no picture or an icon).
inline bool effectCanRead(const forms::Picture& picture) {
    return picture.pictureType() == forms::Picture::Bitmap && hasPicture(picture);
}

// The hourglass for a scope; the default pointer again when the scope ends, however it
// ends.
class BusyPointer {
public:
    explicit BusyPointer(forms::Form& form) : m_form(form) {
        m_form.setMousePointer(forms::vbHourglass);
    }
    ~BusyPointer() { m_form.setMousePointer(forms::vbDefault); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    forms::Form& m_form;
};

} // namespace fxpanel
