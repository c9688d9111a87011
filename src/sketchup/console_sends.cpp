#include "sketchup/console_sends.h"

#include "sketchup/ruby_statements.h"

namespace sketchup {

void typeNewMaterial(platform::ConsoleTyper& console, std::string_view nameBoxText,
                     std::string_view path) {
    console.type(openingBlock());
    console.type(addBlock(trimSpaces(nameBoxText), path));
}

void typeSizeIfAsked(platform::ConsoleTyper& console, const std::optional<SizeRequest>& size) {
    if (size) {
        console.type(sizeBlock(textureSize(size->text, size->inches, size->feet, size->metres)));
    }
}

void sendNewMaterial(platform::ConsoleTyper& console, std::string_view nameBoxText,
                     std::string_view path, const std::optional<SizeRequest>& size) {
    console.activate();
    typeNewMaterial(console, nameBoxText, path);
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

void sendColouredFace(platform::ConsoleTyper& console, std::string_view slotText) {
    console.activate();
    console.type(colouredFaceBlock(slotText));
}

} // namespace sketchup
