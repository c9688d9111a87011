/*
 * Turns slider values into colour components and works out each band's per-line step and
 * component, rounding halves to even; a band step or component that does not fit 16 bits gives
 * nothing.
 */
#include "fxpanel/core/form_gradient_rules.h"

#include "core/numbers.h"

namespace fxpanel {

std::int16_t sliderComponent(std::int16_t value) {
    // In range for every 16-bit value: 256 - v / 4 lies within -7935.75..8448.
    return static_cast<std::int16_t>(forms::roundHalfEven(256 - value / 4.0));
}

std::optional<double> bandStep(std::int16_t start, std::int16_t finish) {
    // Taken in int, so 32767 - (-32768) = 65535 is refused rather than wrapped.
    const int difference = start - finish;
    if (difference < INT16_MIN || difference > INT16_MAX) {
        return std::nullopt;
    }
    return difference / 1024.0;
}

std::optional<std::int16_t> bandComponent(std::int16_t start, double line, double step) {
    return forms::toInt16(start - line * step);
}

} // namespace fxpanel
