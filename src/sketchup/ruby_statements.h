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
//
// Cut-short invariant: a send cut short in the middle of a line (the console lost the
// focus) leaves the start of that line in the console, and the next send ends it with
// a Return, so that it runs on its own. No start of a line may then act, neither call
// anything ("material = materials.add" calls add with no name) nor bind a variable of
// the console ("model = Sketchup"). So every line is one statement typed between
// parentheses: every proper start of it lacks the closing one (a ")" inside a string
// literal is part of the string, and a start that ends inside the literal leaves the
// literal open too), cannot be parsed, and runs nothing.
//
// Failed-line invariant: a whole line may fail in the console too (a terminal keeps only
// the first 4,095 characters of a line; SketchUp may raise). The lines of a send that act
// on `material` or `new_face` follow a line that sets that variable to nil, so when the
// line that adds, looks up or draws it fails, they fail as well (no method for nil)
// instead of acting on what an earlier send left in the variable. Characters outside
// ASCII that follow one another share one \u{...} escape, which keeps a name in another
// script short.

#include <cstdint>
#include <string>
#include <string_view>

namespace sketchup {

inline constexpr char lineEnd = '\r';

// "text" as a Ruby double-quoted literal that evaluates to exactly the bytes of
// `text` (UTF-8): backslash, double quote and the "#" that would start an
// interpolation ("#{", "#$", "#@") are escaped; control characters are written as
// escapes; characters outside ASCII as \u{XXXX}, several in a row as one escape
// (\u{42f 42f}); bytes that are not valid UTF-8 as \xHH.
std::string rubyStringLiteral(std::string_view text);

// Every line below is typed between parentheses (see above).
// model = Sketchup::active_model / model.entities.count / materials = model.materials
std::string openingBlock();
// material = nil / material = materials.add "<name>" / material.texture = "<path>"
std::string addBlock(std::string_view name, std::string_view path);
// material = nil / material = Sketchup.active_model.materials[<name>]. The user writes
// the name in double quotes; a name that is enclosed in double quotes is sent as the
// name between them, any other text is sent as a whole, always as a safe literal.
std::string lookUpBlock(std::string_view name);
// material.texture = "<path>"
std::string textureBlock(std::string_view path);
// material.texture.size=<size>, the size in the toolkit's default number text with "."
// as the decimal separator (5 -> "5", 5 * 39.37 -> "196.85", 1.5e20 -> "1.5E+20", which
// Ruby reads as it is). Throws SendError 6 for a size that is not a finite number, or
// whose text is too large for a double (a size just below the largest double rounds up
// past it in 15 digits).
std::string sizeBlock(double size);

// The text form of a colour &H00BBGGRR: red, green and blue in decimal joined by ",".
// &H000080FF -> "255,128,0".
std::string colourText(std::uint32_t colour);

// The coloured face: a 1 x 1 square at (1,1)-(2,2) in the ground plane, added again on
// every send (new_face set to nil first, see above), with the slot's colour on both
// sides. A slot text made only of three integers (each
// may carry a sign) separated by commas, with blanks around them, is typed with each
// number in plain decimal, so that Ruby reads the numbers the slot shows ("255,128,0"
// gives Sketchup::Color.new 255,128,0; "010,020,030" gives 10,20,30, not octal); any
// other text, the empty one included, goes in as a string literal and can never run as
// code.
std::string colouredFaceBlock(std::string_view slotText);

// The unit factors of the size options, in the order the options are tested:
// inches (as entered), feet, metres.
inline constexpr double unitFactors[3] = {1.0, 12.0, 39.37};

// The texture size of a send: the number `sizeText` starts with (decimals only, "." as
// the decimal separator, 0 when it starts with none) times the factor of the first
// selected unit option (0 when none is selected). Throws SendError 6 when the number or
// the product is too large for a double.
double textureSize(std::string_view sizeText, bool inches, bool feet, bool metres);

// The name box text as it is sent: leading and trailing spaces removed.
std::string_view trimSpaces(std::string_view text);

} // namespace sketchup
