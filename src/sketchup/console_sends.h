#pragma once

// The keystroke protocol of the sends: which blocks are typed, in which order, after
// one activation of the console. Shared by the tool strip's sends, the batch sends and
// the colour send. Qt-free; the caller reads its inputs from the window.

#include "platform/x11/console_typer.h"

#include <optional>
#include <string_view>

namespace sketchup {

// The texture size request: the size box text and the unit options.
struct SizeRequest {
    std::string_view text;
    bool inches = true;
    bool feet = false;
    bool metres = false;
};

// Activates the console, then types the opening block and the add block for a new
// material named `nameBoxText` (spaces trimmed) with the texture file `path`, then,
// when asked, the size block. Throws platform::SendError: consoleNotActivated when
// the console cannot be activated (nothing typed), anything else ends the send
// where it happened (what was typed stays typed).
void sendNewMaterial(platform::ConsoleTyper& console, std::string_view nameBoxText,
                     std::string_view path, const std::optional<SizeRequest>& size);

// The opening block and the add block of one new material, into a console activated
// before (a batch activates once for all its files).
void typeNewMaterial(platform::ConsoleTyper& console, std::string_view nameBoxText,
                     std::string_view path);

// The size block, when one is asked for. The size is computed only now: an overflow
// ends the send after the blocks already typed.
void typeSizeIfAsked(platform::ConsoleTyper& console, const std::optional<SizeRequest>& size);

// As sendNewMaterial, for a new texture of an existing material: the opening
// block, the look-up block, the texture block and, when asked, the size block.
void sendNewTexture(platform::ConsoleTyper& console, std::string_view nameBoxText,
                    std::string_view path, const std::optional<SizeRequest>& size);

// Activates the console and types the coloured face block for a palette slot's text.
void sendColouredFace(platform::ConsoleTyper& console, std::string_view slotText);

} // namespace sketchup
