#pragma once

// The design pictures of the program's forms (button faces, hidden buffer pictures,
// the gradient pictures, the splash image, the window icon), generated at build time
// and compiled into the program. Each is a whole image file of the kind and size its
// design names (JPEG, GIF, 24-bit BMP, ICO).

#include <cstddef>
#include <span>
#include <string_view>

namespace resources {

struct EmbeddedFile {
    const char* name; // "cmdMatDirs_8.jpg"
    const unsigned char* data;
    std::size_t size;
};

std::span<const EmbeddedFile> designPictures();
// nullptr when no picture has that name.
const EmbeddedFile* findDesignPicture(std::string_view name);

} // namespace resources
