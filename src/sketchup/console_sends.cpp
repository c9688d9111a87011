/*
 * Types the sends' Ruby blocks into the console in a fixed order: opening block, then the add
 * block or the look-up and texture blocks, then the size block last. The single sends build the
 * size block before activating, so a size that cannot be sent throws with nothing typed. Batches
 * call typeNewMaterial and typeSizeIfAsked on a console they activated once.
 */
#include "sketchup/console_sends.h"

#include "sketchup/ruby_statements.h"

namespace sketchup {

void typeNewMaterial(platform::ConsoleTyper& console, std::string_view nameBoxText,
                     std::string_view path) {
    console.type(openingBlock());
    console.type(addBlock(trimSpaces(nameBoxText), path));
}

std::optional<std::string> sizeBlockIfAsked(const std::optional<SizeRequest>& size) {
    if (!size) {
        return std::nullopt;
    }
    try {
        return sizeBlock(textureSize(size->text, size->inches, size->feet, size->metres));
    } catch (const platform::SendError& e) {
        // The caller names the size as the user entered it.
        throw platform::SendError(e.number, std::string(size->text));
    }
}

void typeSizeIfAsked(platform::ConsoleTyper& console, const std::optional<SizeRequest>& size) {
    if (const std::optional<std::string> block = sizeBlockIfAsked(size)) {
        console.type(*block);
    }
}

void sendNewMaterial(platform::ConsoleTyper& console, std::string_view nameBoxText,
                     std::string_view path, const std::optional<SizeRequest>& size) {
    // Built before activate: an overflowing size throws here, before the console is activated or
    // typed into.
    const std::optional<std::string> sizeLines = sizeBlockIfAsked(size);
    console.activate();
    typeNewMaterial(console, nameBoxText, path);
    if (sizeLines) {
        console.type(*sizeLines);
    }
}

void sendNewTexture(platform::ConsoleTyper& console, std::string_view nameBoxText,
                    std::string_view path, const std::optional<SizeRequest>& size) {
    const std::optional<std::string> sizeLines = sizeBlockIfAsked(size);
    console.activate();
    // Trimmed once; the look-up block finds the existing material by this name.
    std::string_view name = trimSpaces(nameBoxText);
    console.type(openingBlock());
    console.type(lookUpBlock(name));
    console.type(textureBlock(path));
    if (sizeLines) {
        console.type(*sizeLines);
    }
}

void sendColouredFace(platform::ConsoleTyper& console, std::string_view slotText) {
    console.activate();
    console.type(colouredFaceBlock(slotText));
}

} // namespace sketchup
