#pragma once

// The numbers of the form gradient: slider values to colour components, and the colour
// of each band. No widgets.

#include <cstdint>
#include <optional>

namespace fxpanel {

// A slider value v (4..1020) gives the component [256 - v / 4] ([x]: nearest, a half to
// the even neighbour): the slider's left end is full intensity, its right end almost none.
std::int16_t sliderComponent(std::int16_t value);

// The change of a component from one band to the next: (start - finish) / 1024, the
// difference taken in 16 bits; nothing when it does not fit.
std::optional<double> bandStep(std::int16_t start, std::int16_t finish);

// The component of the band at line index L: [start - L x step] as a 16-bit integer;
// nothing when it does not fit.
std::optional<std::int16_t> bandComponent(std::int16_t start, double line, double step);

// What a band component gives when its colour is composed: above 255 counts as 255, and
// below 0 (reached beyond the finish colour) as 0, never wrapping into another colour.
constexpr int composedComponent(int component) {
    return component < 0 ? 0 : component > 255 ? 255 : component;
}

} // namespace fxpanel
