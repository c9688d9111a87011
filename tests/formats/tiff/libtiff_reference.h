#pragma once

// libtiff's own reading of a file, as the reference the reader is compared with:
// TIFFReadRGBAImageOriented with the top row first, turned into BGRX bytes.

#include "formats/tiff/fixtures.h"

#include <optional>
#include <string>

namespace tifftest {

// Nothing when libtiff cannot read the file.
std::optional<Pixels> readWithLibtiff(const std::string& path);

} // namespace tifftest
