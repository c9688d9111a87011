#pragma once

// The keystroke protocol of the sends: which blocks are typed, in which order, after
// one activation of the console. Shared by the tool strip's sends, the batch sends and
// the colour send. Qt-free; the caller reads its inputs from the window.

#include "platform/x11/console_typer.h"

#include <optional>
#include <string>
#include <string_view>

namespace sketchup {

// The texture size request: the size box text and the unit options.
struct SizeRequest {
    std::string_view text;
    bool inches = true;
    bool feet = false;
    bool metres = false;
};

// The size block of a request, nothing when none is asked for. A send builds it before
// anything is typed. Throws platform::SendError overflow, whose description is the size
// text as entered, for a size that cannot be sent: the number, the size in inches or its
// text too large for a double.
std::optional<std::string> sizeBlockIfAsked(const std::optional<SizeRequest>& size);

// Builds the size block when asked (a size that cannot be sent: overflow, nothing typed),
// activates the console, then types the opening block and the add block for a new
// material named `nameBoxText` (spaces trimmed) with the texture file `path`, then the
// size block. Throws platform::SendError: consoleNotActivated when the console cannot
// be activated (nothing typed), anything else while typing ends the send where it
// happened (what was typed stays typed).
void sendNewMaterial(platform::ConsoleTyper& console, std::string_view nameBoxText,
                     std::string_view path, const std::optional<SizeRequest>& size);

// The opening block and the add block of one new material, into a console activated
// before (a batch activates once for all its files).
void typeNewMaterial(platform::ConsoleTyper& console, std::string_view nameBoxText,
                     std::string_view path);

// The size block, when one is asked for. A size that cannot be sent throws as
// sizeBlockIfAsked does, typing nothing; the blocks typed before stay typed.
void typeSizeIfAsked(platform::ConsoleTyper& console, const std::optional<SizeRequest>& size);

// As sendNewMaterial, for a new texture of an existing material: the opening
// block, the look-up block, the texture block and, when asked, the size block.
void sendNewTexture(platform::ConsoleTyper& console, std::string_view nameBoxText,
                    std::string_view path, const std::optional<SizeRequest>& size);

// Activates the console and types the coloured face block for a palette slot's text.
void sendColouredFace(platform::ConsoleTyper& console, std::string_view slotText);

} // namespace sketchup
