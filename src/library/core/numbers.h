#pragma once

// The two number rules the library needs without the widget layer: the numeric value
// of a text (the number it starts with) and rounding to a 16-bit counter. They agree
// with the program-wide helpers in forms/runtime.h; this copy keeps the library core
// free of widgets so it can be tested and benchmarked alone.

#include <QStringView>
#include <cstdint>
#include <optional>

namespace library {

// The number a text starts with: leading blanks skipped, optional sign, digits with "."
// as decimal separator, optional exponent (E or D). 0 when the text starts with no
// number. nullopt when the number overflows a double (the toolkit fails there).
std::optional<double> leadingNumber(QStringView text);

// Nearest whole number, an exact half going to the even neighbour, as a 16-bit signed
// integer; nullopt outside -32768..32767 (and for NaN).
std::optional<std::int16_t> toInt16(double value);

} // namespace library
