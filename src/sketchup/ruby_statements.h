#pragma once

// The Ruby statements typed into SketchUp's "Ruby Console". Pure text building: no
// widgets, no X11, no locale. Every line ends with a carriage return alone, which
// is what makes the console run it.
//
// Safety invariant: a name or a path only ever reaches Ruby inside a double-quoted
// literal built by rubyStringLiteral(), so no file or material name can run Ruby
// code, and the text of every block is plain ASCII (each character is typed as
// itself). For ordinary names and paths the literal is just the text between
// double quotes, with any backslash doubled.

#include <string>
#include <string_view>

namespace sketchup {

inline constexpr char lineEnd = '\r';

// "text" as a Ruby double-quoted literal that evaluates to exactly the bytes of
// `text` (UTF-8): backslash, double quote and the "#" that would start an
// interpolation ("#{", "#$", "#@") are escaped; control characters are written as
// escapes; characters outside ASCII as \u{XXXX}; bytes that are not valid UTF-8
// as \xHH.
std::string rubyStringLiteral(std::string_view text);

// model = Sketchup::active_model / model.entities.count / materials = model.materials
std::string openingBlock();
// material = materials.add "<name>" / material.texture = "<path>"
std::string addBlock(std::string_view name, std::string_view path);
// material = Sketchup.active_model.materials[<name>]. The user writes the name in
// double quotes; a name that is enclosed in double quotes is sent as the name
// between them, any other text is sent as a whole, always as a safe literal.
std::string lookUpBlock(std::string_view name);
// material.texture = "<path>"
std::string textureBlock(std::string_view path);
// material.texture.size=<size>
std::string sizeBlock(double size);

// The number a text starts with, as the toolkit reads it: leading blanks and tabs
// skipped, "." as the decimal separator whatever the locale, an optional exponent;
// 0 when the text starts with no number. Throws SendError 6 (overflow) when the
// number is too large for a double.
double leadingNumber(std::string_view text);

// A double in the toolkit's default text form: at most 15 significant digits, no
// trailing zeros, no decimal point for a whole number, "." as the separator; an
// exponent only for very large or very small values (1E+15, 1E-05).
// 5 -> "5", 5 * 39.37 -> "196.85", 0.1 + 0.2 -> "0.3".
std::string numberText(double value);

// The unit factors of the size options, in the order the options are tested:
// inches (as entered), feet, metres.
inline constexpr double unitFactors[3] = {1.0, 12.0, 39.37};

// The texture size of a send: the number `sizeText` starts with times the factor of
// the first selected unit option (0 when none is selected). Throws SendError 6 when
// the product overflows.
double textureSize(std::string_view sizeText, bool inches, bool feet, bool metres);

// The name box text as it is sent: leading and trailing spaces removed.
std::string_view trimSpaces(std::string_view text);

} // namespace sketchup
