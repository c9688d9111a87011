#pragma once

// Material names end in a numeric suffix after the last "_" (Art_12). The library
// reads those suffixes back from file names to continue the increment counter.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace library {

// The suffix value of a file name: the text after its last "_" (the whole name when it
// has none), extension included, taken as the number it starts with. Art_12.jpg -> 12,
// Bio_007.jpg -> 7, Art_12.5.jpg -> 12.5, wall.jpg -> 0. nullopt when the number
// overflows (that name contributes nothing).
std::optional<double> suffixValue(QStringView fileName);

// Suffixes from 20000 on are never written to the counter, and no smaller suffix after
// them can replace them (the running maximum already passed them).
inline constexpr std::int16_t counterWriteLimit = 20000;

// The highest-suffix scan over the suffix values in list order. hi starts at 0; a value
// above hi becomes hi rounded half to even (a value beyond 16 bits leaves hi as it is),
// and after each value above hi, hi is reported to writeCounter while it is below
// counterWriteLimit; the caller sets the counter text from it. Returns the final hi.
std::int16_t scanHighestSuffix(std::span<const double> values,
                               const std::function<void(std::int16_t)>& writeCounter);

// The counter candidate of an opened file: when the name holds "_", the last
// "_"-separated piece of its part before the first ".", trimmed of spaces; nullopt
// when the name holds no "_". Whether the piece is a number is the caller's test.
// Art_0007.jpg -> "0007"; my_file.v_2.jpg -> "file".
std::optional<QString> counterPieceOfName(QStringView fileName);

} // namespace library
