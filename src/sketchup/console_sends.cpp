#include "sketchup/console_sends.h"

#include "sketchup/ruby_statements.h"

namespace sketchup {

namespace {

void typeSizeIfAsked(platform::ConsoleTyper& console, const std::optional<SizeRequest>& size) {
    if (size) {
        // Computed only now: an overflow ends the send after the blocks already typed.
        console.type(sizeBlock(textureSize(size->text, size->inches, size->feet, size->metres)));
    }
}

} // namespace

void sendNewMaterial(platform::ConsoleTyper& console, std::string_view nameBoxText,
                     std::string_view path, const std::optional<SizeRequest>& size) {
    console.activate();
    std::string_view name = trimSpaces(nameBoxText);
    console.type(openingBlock());
    console.type(addBlock(name, path));
    typeSizeIfAsked(console, size);
}

void sendNewTexture(platform::ConsoleTyper& console, std::string_view nameBoxText,
                    std::string_view path, const std::optional<SizeRequest>& size) {
    console.activate();
    std::string_view name = trimSpaces(nameBoxText);
    console.type(openingBlock());
    console.type(lookUpBlock(name));
    console.type(textureBlock(path));
    typeSizeIfAsked(console, size);
}

} // namespace sketchup
